// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/LogExtension.h"

#include "data/Expense.h"
#include "data/MessageNumbers.h"
#include "data/RecordTraits.h"
#include "data/TresslinDoc.h"
#include "data/Trip.h"
#include "platform/core/Sha256.h"
#include "platform/core/StringTable.h"
#include "platform/core/Windows1252.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>

#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {

// magic, version (16 bits), payload length (32 bits), payload, SHA-256 of all before it.
constexpr qsizetype kMagicSize = sizeof extensionMagic - 1;
constexpr qsizetype kHeaderSize = kMagicSize + 2 + 4;
constexpr qsizetype kChecksumSize = 32;

void PutLittleEndian(QByteArray& out, std::uint32_t value, int nBytes) {
    for (int i = 0; i < nBytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint32_t GetLittleEndian(const QByteArray& in, qsizetype at, int nBytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < nBytes; ++i)
        value |= std::uint32_t{static_cast<unsigned char>(in[at + i])} << (8 * i);
    return value;
}

QCborValue Bytes(const CString& text) {
    return QByteArray(text.GetString(), text.GetLength());
}

CString Text(const QCborValue& value) {
    const QByteArray bytes = value.toByteArray();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// A whole number of the block as a 32-bit mileage; false when it is none.
bool Mileage(const QCborValue& value, std::int32_t& mileage) {
    if (!value.isInteger())
        return false;
    const qint64 n = value.toInteger();
    if (n < std::numeric_limits<std::int32_t>::min() ||
        n > std::numeric_limits<std::int32_t>::max())
        return false;
    mileage = static_cast<std::int32_t>(n);
    return true;
}

// What ties a block entry to a list entry: the fields it must still match.
QCborMap TripTie(const CTrip& trip) {
    return {{QStringLiteral("date"), Bytes(trip.m_strDate)},
            {QStringLiteral("start"), trip.m_lStartMileage},
            {QStringLiteral("end"), trip.m_lEndMileage}};
}

bool FitsTrip(const QCborMap& tie, const CTrip& trip) {
    return tie.value(QStringLiteral("date")).toByteArray() ==
               QByteArray(trip.m_strDate.GetString(), trip.m_strDate.GetLength()) &&
           tie.value(QStringLiteral("start")).toInteger(-1LL << 40) == trip.m_lStartMileage &&
           tie.value(QStringLiteral("end")).toInteger(-1LL << 40) == trip.m_lEndMileage;
}

// An amount as the bits of its float, so that every amount the list can hold ties exactly.
qint64 AmountBits(float amount) {
    return std::bit_cast<std::uint32_t>(amount);
}

QCborMap ExpenseTie(const CExpense& expense) {
    return {{QStringLiteral("date"), Bytes(expense.m_strDate)},
            {QStringLiteral("amount"), AmountBits(expense.m_fAmount)}};
}

bool FitsExpense(const QCborMap& tie, const CExpense& expense) {
    return tie.value(QStringLiteral("date")).toByteArray() ==
               QByteArray(expense.m_strDate.GetString(), expense.m_strDate.GetLength()) &&
           tie.value(QStringLiteral("amount")).toInteger(-1) == AmountBits(expense.m_fAmount) &&
           expense.m_strCategory == CExpense::listedAsOther;
}

// A trip of another kind whole, as the block keeps it.
QCborMap OtherTrip(const CTrip& trip) {
    QCborMap map = TripTie(trip);
    map.insert(QStringLiteral("kind"), QString::fromLatin1(TripKindKey(trip.m_kind)));
    map.insert(QStringLiteral("complete"), trip.m_bComplete);
    map.insert(QStringLiteral("memo"), Bytes(trip.m_strMemo));
    map.insert(QStringLiteral("total"), trip.m_lTotalMileage);
    if (!trip.m_strDestination.IsEmpty())
        map.insert(QStringLiteral("destination"), Bytes(trip.m_strDestination));
    return map;
}

// Reads a trip of another kind; null when the entry is none.
std::unique_ptr<CTrip> ReadOtherTrip(const QCborMap& map) {
    auto trip = std::make_unique<CTrip>();
    const std::optional<TripKind> kind =
        TripKindFromKey(map.value(QStringLiteral("kind")).toString());
    const qint64 complete = map.value(QStringLiteral("complete")).toInteger(-1);
    if (!kind || *kind == TripKind::business || complete < 0 || complete > 0xFFFF ||
        !map.value(QStringLiteral("date")).isByteArray() ||
        !Mileage(map.value(QStringLiteral("start")), trip->m_lStartMileage) ||
        !Mileage(map.value(QStringLiteral("end")), trip->m_lEndMileage) ||
        !Mileage(map.value(QStringLiteral("total")), trip->m_lTotalMileage))
        return nullptr;
    trip->m_kind = *kind;
    trip->m_bComplete = static_cast<std::uint16_t>(complete);
    trip->m_strDate = Text(map.value(QStringLiteral("date")));
    trip->m_strMemo = Text(map.value(QStringLiteral("memo")));
    trip->m_strDestination = Text(map.value(QStringLiteral("destination")));
    return trip;
}

QCborValue Encoded(const QByteArray& cbor) {
    return QCborValue::fromCbor(cbor);
}

QCborMap Payload(const CTresslinDoc& doc, const QByteArray& lists, bool bHistory) {
    QCborMap payload;
    payload.insert(QStringLiteral("lists"), Sha256(lists));
    if (doc.m_extension.unit == DistanceUnit::kilometres)
        payload.insert(QStringLiteral("unit"), QStringLiteral("km"));
    if (!doc.m_extension.closedThrough.IsEmpty())
        payload.insert(QStringLiteral("closed"), Bytes(doc.m_extension.closedThrough));

    QCborArray trips;
    qint64 nAt = 0;
    for (const CTrip& trip : Records<CTrip>(doc)) {
        if (!trip.m_strDestination.IsEmpty()) {
            QCborMap tie = TripTie(trip);
            tie.insert(QStringLiteral("at"), nAt);
            tie.insert(QStringLiteral("destination"), Bytes(trip.m_strDestination));
            trips.append(tie);
        }
        ++nAt;
    }
    if (!trips.isEmpty())
        payload.insert(QStringLiteral("trips"), trips);

    QCborArray others;
    for (POSITION pos = doc.m_otherTripList.GetHeadPosition(); pos;)
        others.append(OtherTrip(*static_cast<const CTrip*>(doc.m_otherTripList.GetNext(pos))));
    if (!others.isEmpty())
        payload.insert(QStringLiteral("other"), others);

    const CTrip& last = doc.m_lastTrip;
    if (last.m_kind != TripKind::business || !last.m_strDestination.IsEmpty()) {
        QCborMap map = TripTie(last);
        map.insert(QStringLiteral("kind"), QString::fromLatin1(TripKindKey(last.m_kind)));
        map.insert(QStringLiteral("destination"), Bytes(last.m_strDestination));
        payload.insert(QStringLiteral("last"), map);
    }

    QCborArray expenses;
    nAt = 0;
    for (const CExpense& expense : Records<CExpense>(doc)) {
        if (expense.m_strCategory == CExpense::parking) {
            QCborMap tie = ExpenseTie(expense);
            tie.insert(QStringLiteral("at"), nAt);
            tie.insert(QStringLiteral("category"), Bytes(expense.m_strCategory));
            expenses.append(tie);
        }
        ++nAt;
    }
    if (!expenses.isEmpty())
        payload.insert(QStringLiteral("expenses"), expenses);

    if (!doc.m_extension.aside.isEmpty())
        payload.insert(QStringLiteral("aside"), Encoded(doc.m_extension.aside));
    if (!doc.m_extension.kept.isEmpty())
        payload.insert(QStringLiteral("kept"), doc.m_extension.kept);
    if (HasEnteredTimes(doc))
        payload.insert(QStringLiteral("entered"), EnteredTies(doc));
    if (bHistory && !doc.m_extension.history.IsEmpty()) {
        payload.insert(QStringLiteral("history"), HistoryCbor(doc.m_extension.history));
        payload.insert(QStringLiteral("digests"), EntryDigests(doc));
    }
    return payload;
}

// The entry of `list` that `tie` fits and no earlier tie took: the one at its "at" first.
template <class Record, class Fits>
Record* FindTied(CObList& list, std::vector<bool>& taken, const QCborMap& tie, Fits fits) {
    std::vector<Record*> records;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        records.push_back(static_cast<Record*>(list.GetNext(pos)));
    const qint64 nAt = tie.value(QStringLiteral("at")).toInteger(-1);
    if (nAt >= 0 && nAt < static_cast<qint64>(records.size()) &&
        !taken[static_cast<std::size_t>(nAt)] &&
        fits(tie, *records[static_cast<std::size_t>(nAt)])) {
        taken[static_cast<std::size_t>(nAt)] = true;
        return records[static_cast<std::size_t>(nAt)];
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (!taken[i] && fits(tie, *records[i])) {
            taken[i] = true;
            return records[i];
        }
    }
    return nullptr;
}

void Aside(QCborArray& aside, const char* list, QCborMap entry) {
    entry.insert(QStringLiteral("list"), QString::fromLatin1(list));
    aside.append(entry);
}

// Takes the payload into the document; false when it is not a block of this version.
bool TakePayload(CTresslinDoc& doc, const QCborMap& payload) {
    LogExtension& extension = doc.m_extension;
    const QCborValue unit = payload.value(QStringLiteral("unit"));
    if (!unit.isUndefined() && unit.toString() != QStringLiteral("km"))
        return false;
    extension.unit = unit.isUndefined() ? DistanceUnit::miles : DistanceUnit::kilometres;

    const QCborValue closed = payload.value(QStringLiteral("closed"));
    if (!closed.isUndefined() && !closed.isByteArray())
        return false;
    extension.closedThrough = Text(closed);

    QCborArray aside = payload.value(QStringLiteral("aside")).toArray();

    std::vector<bool> tripsTaken(
        static_cast<std::size_t>(RecordTraits<CTrip>::List(doc).GetCount()));
    for (const auto& value : payload.value(QStringLiteral("trips")).toArray()) {
        const QCborMap tie = value.toMap();
        if (CTrip* trip =
                FindTied<CTrip>(RecordTraits<CTrip>::List(doc), tripsTaken, tie, FitsTrip))
            trip->m_strDestination = Text(tie.value(QStringLiteral("destination")));
        else
            Aside(aside, "trips", tie);
    }

    for (const auto& value : payload.value(QStringLiteral("other")).toArray()) {
        std::unique_ptr<CTrip> trip = ReadOtherTrip(value.toMap());
        if (!trip)
            return false;
        doc.m_otherTripList.AddTail(trip.get());
        static_cast<void>(trip.release());
    }

    if (const QCborValue last = payload.value(QStringLiteral("last")); last.isMap()) {
        const std::optional<TripKind> kind =
            TripKindFromKey(last.toMap().value(QStringLiteral("kind")).toString());
        if (!kind)
            return false;
        if (FitsTrip(last.toMap(), doc.m_lastTrip)) {
            doc.m_lastTrip.m_kind = *kind;
            doc.m_lastTrip.m_strDestination =
                Text(last.toMap().value(QStringLiteral("destination")));
        } else {
            Aside(aside, "last", last.toMap());
        }
    }

    std::vector<bool> expensesTaken(
        static_cast<std::size_t>(RecordTraits<CExpense>::List(doc).GetCount()));
    for (const auto& value : payload.value(QStringLiteral("expenses")).toArray()) {
        const QCborMap tie = value.toMap();
        if (CExpense* expense = FindTied<CExpense>(RecordTraits<CExpense>::List(doc), expensesTaken,
                                                   tie, FitsExpense))
            expense->m_strCategory = Text(tie.value(QStringLiteral("category")));
        else
            Aside(aside, "expenses", tie);
    }

    if (!aside.isEmpty())
        extension.aside = aside.toCborValue().toCbor();
    extension.kept = payload.value(QStringLiteral("kept")).toByteArray();
    const QCborValue entered = payload.value(QStringLiteral("entered"));
    const QCborValue history = payload.value(QStringLiteral("history"));
    return (entered.isUndefined() || TakeEnteredTies(doc, entered)) &&
           (history.isUndefined() || ReadHistory(history, extension.history));
}

void Keep(CTresslinDoc& doc, const QByteArray& block, LogExtension::Reading reading) {
    doc.m_extension = LogExtension{};
    doc.m_extension.kept = block;
    doc.m_extension.reading = reading;
}

template <class Record> void ForgetEntered(CObList& list) {
    for (POSITION pos = list.GetHeadPosition(); pos;)
        static_cast<Record*>(list.GetNext(pos))->m_entered = QDateTime();
}

void DropExtendedData(CTresslinDoc& doc) {
    ForgetEntered<CTrip>(RecordTraits<CTrip>::List(doc));
    ForgetEntered<CMaintenance>(RecordTraits<CMaintenance>::List(doc));
    ForgetEntered<CExpense>(RecordTraits<CExpense>::List(doc));
    for (POSITION pos = doc.m_otherTripList.GetHeadPosition(); pos;)
        delete doc.m_otherTripList.GetNext(pos);
    doc.m_otherTripList.RemoveAll();
    for (CTrip& trip : Records<CTrip>(doc))
        trip.m_strDestination.Empty();
    doc.m_lastTrip.m_kind = TripKind::business;
    doc.m_lastTrip.m_strDestination.Empty();
    for (CExpense& expense : Records<CExpense>(doc)) {
        if (expense.m_strCategory == CExpense::parking)
            expense.m_strCategory = CExpense::listedAsOther;
    }
}

QString Quoted(const QCborMap& entry, const char* key) {
    return DecodeWindows1252(Text(entry.value(QLatin1StringView(key))));
}

// Whether the log has data of its own for the block, apart from a block kept as it was.
bool HasOwnData(const CTresslinDoc& doc, bool bHistory) {
    const LogExtension& extension = doc.m_extension;
    if ((bHistory && !extension.history.IsEmpty()) || extension.unit != DistanceUnit::miles ||
        !extension.aside.isEmpty() || !extension.closedThrough.IsEmpty() ||
        !doc.m_otherTripList.IsEmpty() || doc.m_lastTrip.m_kind != TripKind::business ||
        !doc.m_lastTrip.m_strDestination.IsEmpty())
        return true;
    // One walk of each list for all a record may bring: a time of entry (as HasEnteredTimes),
    // a destination, business parking.
    for (const CTrip& trip : Records<CTrip>(doc)) {
        if (!trip.m_strDestination.IsEmpty() || trip.m_entered.isValid())
            return true;
    }
    for (const CExpense& expense : Records<CExpense>(doc)) {
        if (expense.m_strCategory == CExpense::parking || expense.m_entered.isValid())
            return true;
    }
    for (const CMaintenance& maintenance : Records<CMaintenance>(doc)) {
        if (maintenance.m_entered.isValid())
            return true;
    }
    return false;
}

} // namespace

bool HasExtendedData(const CTresslinDoc& doc, bool bHistory) {
    return !doc.m_extension.kept.isEmpty() || HasOwnData(doc, bHistory);
}

QByteArray WriteExtensionBlock(const CTresslinDoc& doc, const QByteArray& lists, bool bHistory) {
    // A block that could not be read and nothing new: it goes back as it came. With new data it
    // goes inside the new block, still whole.
    if (!HasOwnData(doc, bHistory))
        return doc.m_extension.kept;
    const QByteArray payload = Payload(doc, lists, bHistory).toCborValue().toCbor();
    QByteArray block(extensionMagic, kMagicSize);
    PutLittleEndian(block, extensionVersion, 2);
    PutLittleEndian(block, static_cast<std::uint32_t>(payload.size()), 4);
    block += payload;
    return block + Sha256(block);
}

void ReadExtensionBlock(CTresslinDoc& doc, const QByteArray& lists, const QByteArray& block) {
    if (block.size() < kHeaderSize + kChecksumSize) {
        Keep(doc, block, LogExtension::Reading::damaged);
        return;
    }
    const auto nVersion = static_cast<std::uint16_t>(GetLittleEndian(block, kMagicSize, 2));
    const std::uint32_t nLength = GetLittleEndian(block, kMagicSize + 2, 4);
    if (nLength > static_cast<std::uint64_t>(block.size() - kHeaderSize - kChecksumSize)) {
        Keep(doc, block, LogExtension::Reading::damaged);
        return;
    }
    const qsizetype nChecked = kHeaderSize + static_cast<qsizetype>(nLength);
    if (Sha256(block.first(nChecked)) != block.sliced(nChecked, kChecksumSize)) {
        Keep(doc, block, LogExtension::Reading::damaged);
        return;
    }
    // Bytes after the checksum belong to no block and are left, as after the lists.
    const QByteArray whole = block.first(nChecked + kChecksumSize);
    if (nVersion != extensionVersion) {
        Keep(doc, whole, LogExtension::Reading::unknownVersion);
        doc.m_extension.nVersion = nVersion;
        return;
    }
    QCborParserError error;
    const QCborValue payload = QCborValue::fromCbor(block.sliced(kHeaderSize, nLength), &error);
    if (error.error != QCborError::NoError || !payload.isMap() ||
        !TakePayload(doc, payload.toMap())) {
        DropExtendedData(doc);
        Keep(doc, whole, LogExtension::Reading::damaged);
        return;
    }
    const QByteArray listsHash = Sha256(lists);
    doc.m_extension.reading =
        payload.toMap().value(QStringLiteral("lists")).toByteArray() == listsHash
            ? LogExtension::Reading::read
            : LogExtension::Reading::listsChanged;
    FindChangesOutside(doc, payload.toMap().value(QStringLiteral("digests")), listsHash);
}

QString ExtensionMessage(const CTresslinDoc& doc, const QString& name) {
    const LogExtension& extension = doc.m_extension;
    switch (extension.reading) {
    case LogExtension::Reading::damaged:
        return LoadResourceString(IDP_EXTENSION_DAMAGED).arg(name);
    case LogExtension::Reading::unknownVersion:
        return LoadResourceString(IDP_EXTENSION_UNKNOWN_VERSION).arg(name).arg(extension.nVersion);
    case LogExtension::Reading::listsChanged: {
        const QStringList lines = AsideLines(extension);
        // The history's message says it, with what differs.
        if (lines.isEmpty() && extension.history.outside)
            return {};
        if (lines.isEmpty())
            return LoadResourceString(IDP_EXTENSION_LISTS_CHANGED).arg(name);
        return LoadResourceString(IDP_EXTENSION_SET_ASIDE)
            .arg(name)
            .arg(lines.size())
            .arg(lines.join(u'\n'));
    }
    default:
        return {};
    }
}

QStringList AsideLines(const LogExtension& extension) {
    QStringList lines;
    for (const auto& value : QCborValue::fromCbor(extension.aside).toArray()) {
        const QCborMap entry = value.toMap();
        const QString date = Quoted(entry, "date");
        if (entry.value(QStringLiteral("list")).toString() == QStringLiteral("expenses")) {
            lines.append(LoadResourceString(IDS_EXTENSION_ASIDE_EXPENSE)
                             .arg(date, Quoted(entry, "category"))
                             .arg(MessageAmount(std::bit_cast<float>(static_cast<std::uint32_t>(
                                 entry.value(QStringLiteral("amount")).toInteger())))));
        } else {
            lines.append(
                LoadResourceString(IDS_EXTENSION_ASIDE_TRIP)
                    .arg(date)
                    .arg(entry.value(QStringLiteral("start")).toInteger())
                    .arg(entry.value(QStringLiteral("end")).toInteger())
                    .arg(entry.value(QStringLiteral("kind")).toString(QStringLiteral("business")),
                         Quoted(entry, "destination")));
        }
    }
    return lines;
}
