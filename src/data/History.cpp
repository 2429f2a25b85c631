// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/History.h"

#include "data/DateText.h"
#include "data/RecordFields.h"
#include "data/RecordTraits.h"
#include "data/TresslinDoc.h"
#include "data/TripKinds.h"
#include "platform/core/Clock.h"
#include "platform/core/Sha256.h"
#include "platform/core/Windows1252.h"

#include <QCborArray>
#include <QCborMap>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace {

struct WhatName {
    HistoryWhat what;
    const char* key;
    const char* text;
};

constexpr std::array whatNames{
    WhatName{HistoryWhat::created, "created", "log created"},
    WhatName{HistoryWhat::add, "add", "add"},
    WhatName{HistoryWhat::update, "update", "update"},
    WhatName{HistoryWhat::deletion, "delete", "delete"},
    WhatName{HistoryWhat::import, "import", "import"},
    WhatName{HistoryWhat::deleteLast, "delete-last", "Delete Last Entry"},
    WhatName{HistoryWhat::vehicle, "vehicle", "vehicle information"},
    WhatName{HistoryWhat::recovery, "recovery", "recovery taken"},
    WhatName{HistoryWhat::periodClosed, "closed", "period closed"},
    WhatName{HistoryWhat::periodReopened, "reopened", "period reopened"},
    WhatName{HistoryWhat::undo, "undo", "undo"},
    WhatName{HistoryWhat::redo, "redo", "redo"},
    WhatName{HistoryWhat::built, "built", "built from JSON"},
    WhatName{HistoryWhat::changedOutside, "outside", "changed outside"},
};

QString Key(const char* key) {
    return QString::fromLatin1(key);
}

QCborValue FieldsCbor(const HistoryEntry::Fields& fields) {
    QCborArray array;
    for (const auto& [name, text] : fields)
        array.append(QCborArray{name, text});
    return array;
}

bool ReadFields(const QCborValue& value, HistoryEntry::Fields& fields) {
    if (value.isUndefined())
        return true;
    if (!value.isArray())
        return false;
    for (const auto& pair : value.toArray()) {
        const QCborArray field = pair.toArray();
        if (!pair.isArray() || field.size() != 2 || !field.at(0).isString() ||
            !field.at(1).isString())
            return false;
        fields.emplace_back(field.at(0).toString(), field.at(1).toString());
    }
    return true;
}

// A field's text as a history shows it.
QString FieldText(const CString& text) {
    return DecodeWindows1252(text);
}
QString FieldText(float amount) {
    return QString::number(static_cast<double>(amount), 'f', 2);
}
QString FieldText(std::integral auto n) {
    return QString::number(n);
}
QString FieldText(TripKind kind) {
    return Key(TripKindKey(kind));
}

template <class Record> HistoryEntry::Fields FieldsOf(const Record& record) {
    HistoryEntry::Fields fields;
    ForEachField<Record>([&](const auto& field) {
        fields.emplace_back(Key(field.name), FieldText(record.*field.member));
    });
    return fields;
}

// Whether two values of a field read the same in a history, their texts built only when the
// values differ (two amounts may differ and still read the same).
template <class Value> bool SameText(const Value& a, const Value& b) {
    if constexpr (std::is_same_v<Value, float>) {
        if (std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b))
            return true;
    } else if (a == b) {
        return true;
    }
    return FieldText(a) == FieldText(b);
}

// FieldsOf(a) == FieldsOf(b), without building either.
template <class Record> bool SameTexts(const Record& a, const Record& b) {
    bool bSame = true;
    ForEachField<Record>(
        [&](const auto& field) { bSame = bSame && SameText(a.*field.member, b.*field.member); });
    return bSame;
}

template <class Record>
std::vector<HistoryEntry::Fields> FieldsOfEach(const std::vector<const Record*>& records,
                                               std::size_t nFrom, std::size_t nTo) {
    std::vector<HistoryEntry::Fields> fields;
    fields.reserve(nTo - nFrom);
    for (std::size_t i = nFrom; i < nTo; ++i)
        fields.push_back(FieldsOf(*records[i]));
    return fields;
}

QString FieldsKey(const HistoryEntry::Fields& fields) {
    QString key;
    for (const auto& field : fields)
        key += field.second + u'\x1f';
    return key;
}

// The entries of one list that differ: the common start and end are passed over, then what is
// left on both sides unchanged, in whatever order; the rest pair up as updates in order, and
// what is left over was added or removed. Only the entries between the common start and end get
// their texts built.
template <class Record>
void DiffList(const QString& list, const std::vector<const Record*>& beforeRecords,
              const std::vector<const Record*>& afterRecords, std::vector<HistoryEntry>& out) {
    std::size_t nCommon = 0;
    while (nCommon < beforeRecords.size() && nCommon < afterRecords.size() &&
           SameTexts(*beforeRecords[nCommon], *afterRecords[nCommon]))
        ++nCommon;
    std::size_t nEndB = beforeRecords.size();
    std::size_t nEndA = afterRecords.size();
    while (nEndB > nCommon && nEndA > nCommon &&
           SameTexts(*beforeRecords[nEndB - 1], *afterRecords[nEndA - 1])) {
        --nEndB;
        --nEndA;
    }
    const std::vector<HistoryEntry::Fields> before = FieldsOfEach(beforeRecords, nCommon, nEndB);
    const std::vector<HistoryEntry::Fields> after = FieldsOfEach(afterRecords, nCommon, nEndA);
    QHash<QString, int> left;
    for (const HistoryEntry::Fields& fields : before)
        ++left[FieldsKey(fields)];
    QHash<QString, int> kept;
    std::vector<const HistoryEntry::Fields*> added;
    for (const HistoryEntry::Fields& fields : after) {
        const QString key = FieldsKey(fields);
        if (int& n = left[key]; n > 0) {
            --n;
            ++kept[key];
        } else {
            added.push_back(&fields);
        }
    }
    std::vector<const HistoryEntry::Fields*> removed;
    for (const HistoryEntry::Fields& fields : before) {
        if (int& n = kept[FieldsKey(fields)]; n > 0)
            --n;
        else
            removed.push_back(&fields);
    }
    for (std::size_t i = 0; i < std::max(added.size(), removed.size()); ++i) {
        HistoryEntry entry{list, {}, {}, false};
        if (i < removed.size())
            entry.before = *removed[i];
        if (i < added.size())
            entry.after = *added[i];
        out.push_back(std::move(entry));
    }
}

QString FieldsText(const HistoryEntry::Fields& fields) {
    QStringList parts;
    for (const auto& [name, text] : fields)
        parts.append(name + u'=' +
                     (text.contains(u' ') || text.isEmpty() ? u'"' + text + u'"' : text));
    return parts.join(u' ');
}

QString EntryText(const HistoryEntry& entry) {
    QString text = entry.list + u':';
    if (!entry.before.empty())
        text += QStringLiteral(" was ") + FieldsText(entry.before);
    if (!entry.after.empty())
        text += (entry.before.empty() ? QStringLiteral(" ") : QStringLiteral("; now ")) +
                FieldsText(entry.after);
    else
        text += QStringLiteral("; removed");
    if (entry.bLate)
        text += QStringLiteral(" (late)");
    return text;
}

} // namespace

QString HistoryWhatKey(HistoryWhat what) {
    for (const WhatName& name : whatNames) {
        if (name.what == what)
            return Key(name.key);
    }
    return {};
}

std::optional<HistoryWhat> HistoryWhatFromKey(const QString& key) {
    for (const WhatName& name : whatNames) {
        if (key == QLatin1StringView(name.key))
            return name.what;
    }
    return std::nullopt;
}

QString HistoryWhatText(HistoryWhat what) {
    for (const WhatName& name : whatNames) {
        if (name.what == what)
            return Key(name.text);
    }
    return {};
}

QCborValue HistoryRecordCbor(const HistoryRecord& record) {
    QCborMap map;
    map.insert(QStringLiteral("when"), record.when.toString(Qt::ISODate));
    map.insert(QStringLiteral("what"), HistoryWhatKey(record.what));
    if (!record.note.isEmpty())
        map.insert(QStringLiteral("note"), record.note);
    QCborArray entries;
    for (const HistoryEntry& entry : record.entries) {
        QCborMap item;
        item.insert(QStringLiteral("list"), entry.list);
        if (!entry.before.empty())
            item.insert(QStringLiteral("before"), FieldsCbor(entry.before));
        if (!entry.after.empty())
            item.insert(QStringLiteral("after"), FieldsCbor(entry.after));
        if (entry.bLate)
            item.insert(QStringLiteral("late"), true);
        entries.append(item);
    }
    if (!entries.isEmpty())
        map.insert(QStringLiteral("entries"), entries);
    if (!record.previous.isEmpty())
        map.insert(QStringLiteral("previous"), record.previous);
    map.insert(QStringLiteral("lists"), record.lists);
    return map;
}

QByteArray HistoryRecordHash(const HistoryRecord& record) {
    return Sha256(HistoryRecordCbor(record).toCbor());
}

bool ReadHistoryRecord(const QCborValue& value, HistoryRecord& record) {
    if (!value.isMap())
        return false;
    const QCborMap map = value.toMap();
    const QCborValue when = map.value(QStringLiteral("when"));
    const std::optional<HistoryWhat> what =
        HistoryWhatFromKey(map.value(QStringLiteral("what")).toString());
    const QCborValue note = map.value(QStringLiteral("note"));
    const QCborValue previous = map.value(QStringLiteral("previous"));
    const QCborValue lists = map.value(QStringLiteral("lists"));
    const QCborValue entries = map.value(QStringLiteral("entries"));
    if (!when.isString() || !what || !(note.isUndefined() || note.isString()) ||
        !(previous.isUndefined() || previous.isByteArray()) || !lists.isByteArray() ||
        !(entries.isUndefined() || entries.isArray()))
        return false;
    record.when = QDateTime::fromString(when.toString(), Qt::ISODate);
    if (!record.when.isValid())
        return false;
    record.what = *what;
    record.note = note.toString();
    record.previous = previous.toByteArray();
    record.lists = lists.toByteArray();
    for (const auto& item : entries.toArray()) {
        const QCborMap entryMap = item.toMap();
        HistoryEntry entry;
        const QCborValue list = entryMap.value(QStringLiteral("list"));
        const QCborValue late = entryMap.value(QStringLiteral("late"));
        if (!item.isMap() || !list.isString() || !(late.isUndefined() || late.isBool()) ||
            !ReadFields(entryMap.value(QStringLiteral("before")), entry.before) ||
            !ReadFields(entryMap.value(QStringLiteral("after")), entry.after))
            return false;
        entry.list = list.toString();
        entry.bLate = late.toBool();
        record.entries.push_back(std::move(entry));
    }
    return true;
}

QCborValue HistoryCbor(const LogHistory& history) {
    QCborArray records;
    for (const HistoryRecord& record : history.records)
        records.append(HistoryRecordCbor(record));
    return records;
}

bool ReadHistory(const QCborValue& value, LogHistory& history) {
    if (!value.isArray())
        return false;
    std::vector<HistoryRecord> records;
    for (const auto& item : value.toArray()) {
        HistoryRecord record;
        if (!ReadHistoryRecord(item, record))
            return false;
        records.push_back(std::move(record));
    }
    history.records = std::move(records);
    history.brokenAt = FirstBrokenLink(history.records);
    return true;
}

std::optional<std::size_t> FirstBrokenLink(const std::vector<HistoryRecord>& records) {
    QByteArray expected;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].previous != expected)
            return i;
        expected = HistoryRecordHash(records[i]);
    }
    return std::nullopt;
}

void AppendHistoryRecord(LogHistory& history, HistoryRecord record) {
    record.previous =
        history.records.empty() ? QByteArray() : HistoryRecordHash(history.records.back());
    history.records.push_back(std::move(record));
}

QDateTime HistoryNow() {
    return Now();
}

QString HistoryTimeText(const QDateTime& when) {
    return when.toString(QStringLiteral("MM/dd/yy HH:mm"));
}

QString HistoryLine(const HistoryRecord& record) {
    QString line = record.when.toString(Qt::ISODate) + u' ' + HistoryWhatText(record.what);
    if (!record.note.isEmpty())
        line += QStringLiteral(" (") + record.note + u')';
    for (const HistoryEntry& entry : record.entries)
        line += QStringLiteral(" | ") + EntryText(entry);
    return line;
}

QString HistoryBeginsLine(const LogHistory& history) {
    if (history.records.empty() || history.records.front().what == HistoryWhat::created)
        return {};
    return QStringLiteral("history begins %1; earlier entries have no history")
        .arg(history.records.front().when.toString(QStringLiteral("MM/dd/yy")));
}

QString HistoryLastHash(const CTresslinDoc& doc) {
    if (doc.History().IsEmpty())
        return {};
    return QString::fromLatin1(HistoryRecordHash(doc.History().records.back()).toHex());
}

QString HistoryShortHash(const CTresslinDoc& doc) {
    return HistoryLastHash(doc).left(12);
}

HistoryEntry::Fields TripHistoryFields(const CTrip& trip) {
    return FieldsOf(trip);
}

HistoryEntry::Fields VehicleFields(const CTresslinDoc& doc) {
    return {{QStringLiteral("year"), FieldText(doc.m_strYear)},
            {QStringLiteral("make"), FieldText(doc.m_strMake)},
            {QStringLiteral("model"), FieldText(doc.m_strModel)},
            {QStringLiteral("begin"), FieldText(doc.m_lBeginMileage)},
            {QStringLiteral("unit"), doc.m_extension.unit == DistanceUnit::kilometres
                                         ? QStringLiteral("km")
                                         : QStringLiteral("miles")}};
}

QStringList HistoryFieldNames(const QString& list) {
    QStringList names;
    if (list == u"vehicle") {
        for (const auto& field : VehicleFields(CTresslinDoc()))
            names.append(field.first);
    }
    ForEachRecordKind([&]<class Record>() {
        if (list == QLatin1StringView(RecordTraits<Record>::name))
            ForEachField<Record>([&](const auto& field) { names.append(Key(field.name)); });
    });
    return names;
}

std::vector<HistoryEntry> DiffLogs(const CTresslinDoc& before, const CTresslinDoc& after,
                                   bool bVehicle) {
    std::vector<HistoryEntry> entries;
    const HistoryEntry::Fields vehicleBefore = VehicleFields(before);
    const HistoryEntry::Fields vehicleAfter = VehicleFields(after);
    // Fields 0-2 and 4: year, make, model and unit; a trip added may move the beginning.
    bool bNamed = bVehicle && vehicleBefore != vehicleAfter;
    for (std::size_t i : {0U, 1U, 2U, 4U})
        bNamed = bNamed || vehicleBefore[i] != vehicleAfter[i];
    if (bNamed)
        entries.push_back({QStringLiteral("vehicle"), vehicleBefore, vehicleAfter, false});
    ForEachRecordKind([&]<class Record>() {
        DiffList(Key(RecordTraits<Record>::name), EntriesOf<Record>(before),
                 EntriesOf<Record>(after), entries);
    });
    return entries;
}

namespace {

constexpr qsizetype kDigestSize = 4;

QByteArray Digest(const HistoryEntry::Fields& fields) {
    return Sha256(FieldsKey(fields).toUtf8()).first(kDigestSize);
}

// The lists the block ties times of entry to, with their names.
template <class F> void ForEachTiedList(const CTresslinDoc& doc, F&& f) {
    f.template operator()<CTrip>("trips", RecordTraits<CTrip>::List(doc));
    f.template operator()<CTrip>("other", doc.m_otherTripList);
    f.template operator()<CMaintenance>("maintenance", RecordTraits<CMaintenance>::List(doc));
    f.template operator()<CExpense>("expenses", RecordTraits<CExpense>::List(doc));
}

template <class Record> std::vector<Record*> RecordsOf(const CObList& list) {
    std::vector<Record*> records;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        records.push_back(static_cast<Record*>(list.GetNext(pos)));
    return records;
}

QString Count(int n, const char* one, const char* many) {
    return QString::number(n) + u' ' + Key(n == 1 ? one : many);
}

} // namespace

QCborValue EntryDigests(const CTresslinDoc& doc) {
    QCborMap digests;
    ForEachRecordKind([&]<class Record>() {
        QByteArray bytes;
        for (const Record& record : Records<Record>(doc))
            bytes += Digest(FieldsOf(record));
        digests.insert(Key(RecordTraits<Record>::name), bytes);
    });
    return digests;
}

void FindChangesOutside(CTresslinDoc& doc, const QCborValue& digests, const QByteArray& listsHash) {
    LogHistory& history = doc.m_extension.history;
    history.outside.reset();
    if (history.records.empty() || history.records.back().lists == listsHash)
        return;
    HistoryOutside outside;
    QStringList counts;
    int nDiffering = 0;
    ForEachRecordKind([&]<class Record>() {
        const QString list = Key(RecordTraits<Record>::name);
        const QByteArray known = digests.toMap().value(list).toByteArray();
        QHash<QByteArray, int> left;
        for (qsizetype at = 0; at + kDigestSize <= known.size(); at += kDigestSize)
            ++left[known.sliced(at, kDigestSize)];
        int nNew = 0;
        for (const Record& record : Records<Record>(doc)) {
            HistoryEntry::Fields fields = FieldsOf(record);
            if (int& n = left[Digest(fields)]; n > 0) {
                --n;
                continue;
            }
            ++nNew;
            HistoryEntry entry{list, {}, std::move(fields), false};
            outside.lines.append(EntryText(entry));
            outside.entries.push_back(std::move(entry));
        }
        int nGone = 0;
        for (const int n : std::as_const(left))
            nGone += n;
        if (nGone > nNew)
            outside.lines.append(
                QStringLiteral("%1: %2 no longer in the log").arg(list).arg(nGone - nNew));
        const int n = std::max(nNew, nGone);
        nDiffering += n;
        if (n > 0) {
            if constexpr (std::is_same_v<Record, CTrip>)
                counts.append(Count(n, "trip", "trips"));
            else if constexpr (std::is_same_v<Record, CExpense>)
                counts.append(Count(n, "expense", "expenses"));
            else
                counts.append(Count(n, "maintenance entry", "maintenance entries"));
        }
    });
    if (counts.isEmpty()) {
        outside.summary = QStringLiteral("the vehicle or the totals differ from its history");
        outside.lines.append(outside.summary);
    } else {
        const QString last = counts.takeLast();
        outside.summary = (counts.isEmpty() ? last
                                            : counts.join(QStringLiteral(", ")) +
                                                  QStringLiteral(" and ") + last) +
                          (nDiffering == 1 ? QStringLiteral(" differs from its history")
                                           : QStringLiteral(" differ from their history"));
    }
    history.outside = std::move(outside);
}

bool HasEnteredTimes(const CTresslinDoc& doc) {
    bool bAny = false;
    ForEachTiedList(doc, [&]<class Record>(const char*, const CObList& list) {
        for (POSITION pos = list.GetHeadPosition(); pos && !bAny;)
            bAny = static_cast<const Record*>(list.GetNext(pos))->m_entered.isValid();
    });
    return bAny;
}

QCborValue EnteredTies(const CTresslinDoc& doc) {
    QCborArray ties;
    ForEachTiedList(doc, [&]<class Record>(const char* name, const CObList& list) {
        qint64 nAt = 0;
        for (const Record* record : RecordsOf<Record>(list)) {
            if (record->m_entered.isValid()) {
                ties.append(
                    QCborMap{{QStringLiteral("list"), Key(name)},
                             {QStringLiteral("at"), nAt},
                             {QStringLiteral("digest"), Digest(FieldsOf(*record))},
                             {QStringLiteral("when"), record->m_entered.toString(Qt::ISODate)}});
            }
            ++nAt;
        }
    });
    return ties;
}

bool TakeEnteredTies(CTresslinDoc& doc, const QCborValue& ties) {
    if (!ties.isArray())
        return false;
    bool bRead = true;
    ForEachTiedList(doc, [&]<class Record>(const char* name, const CObList& list) {
        const std::vector<Record*> records = RecordsOf<Record>(list);
        std::vector<QByteArray> digests;
        digests.reserve(records.size());
        for (const Record* record : records)
            digests.push_back(Digest(FieldsOf(*record)));
        std::vector<bool> taken(records.size());
        for (const auto& value : ties.toArray()) {
            const QCborMap tie = value.toMap();
            if (tie.value(QStringLiteral("list")).toString() != QLatin1StringView(name))
                continue;
            const QDateTime when =
                QDateTime::fromString(tie.value(QStringLiteral("when")).toString(), Qt::ISODate);
            const QByteArray digest = tie.value(QStringLiteral("digest")).toByteArray();
            if (!when.isValid()) {
                bRead = false;
                return;
            }
            const qint64 nAt = tie.value(QStringLiteral("at")).toInteger(-1);
            std::optional<std::size_t> fit;
            if (nAt >= 0 && static_cast<std::size_t>(nAt) < records.size() &&
                !taken[static_cast<std::size_t>(nAt)] &&
                digests[static_cast<std::size_t>(nAt)] == digest)
                fit = static_cast<std::size_t>(nAt);
            for (std::size_t i = 0; !fit && i < records.size(); ++i) {
                if (!taken[i] && digests[i] == digest)
                    fit = i;
            }
            if (fit) {
                taken[*fit] = true;
                records[*fit]->m_entered = when;
            }
        }
    });
    return bRead;
}

namespace {

template <class Record, class Field>
using FieldValue =
    std::remove_cvref_t<decltype(std::declval<Record&>().*std::declval<Field>().member)>;

// A hash of a record's texts (its CString fields' bytes), the same for the fields a history gives
// it, so that a walk over a long list builds the fields only of the records that may have been
// added. None when a text holds the separator of FieldsKey, which may then join texts otherwise.
template <class Record> std::optional<std::size_t> TextsHash(const Record& record) {
    std::size_t hash = 0;
    bool bPlain = true;
    ForEachField<Record>([&](const auto& field) {
        if constexpr (std::is_same_v<FieldValue<Record, decltype(field)>, CString>) {
            const std::string_view bytes = (record.*field.member).view();
            bPlain = bPlain && bytes.find('\x1f') == std::string_view::npos;
            hash = qHashMulti(hash, QByteArrayView(bytes.data(), std::ssize(bytes)));
        }
    });
    return bPlain ? std::optional(hash) : std::nullopt;
}

// The same of an entry's fields; none when no record can have them (a text the code page cannot
// hold, or fields of another kind).
template <class Record> std::optional<std::size_t> TextsHash(const HistoryEntry::Fields& fields) {
    std::size_t hash = 0;
    std::size_t nAt = 0;
    bool bFits = true;
    ForEachField<Record>([&]([[maybe_unused]] const auto& field) {
        bFits = bFits && nAt < fields.size();
        if constexpr (std::is_same_v<FieldValue<Record, decltype(field)>, CString>) {
            CString bytes;
            bFits = bFits && EncodeWindows1252(fields[nAt].second, bytes);
            hash = qHashMulti(hash, QByteArrayView(bytes.view().data(), bytes.GetLength()));
        }
        ++nAt;
    });
    return bFits && nAt == fields.size() ? std::optional(hash) : std::nullopt;
}

} // namespace

bool MarkEntered(CTresslinDoc& doc, HistoryRecord& record) {
    if (record.what != HistoryWhat::add && record.what != HistoryWhat::import)
        return false;
    // The entries the record added, by their fields, each taken once.
    QHash<QString, std::vector<HistoryEntry*>> added;
    // The hashes of their texts, by list; a walk without them when a text holds the separator.
    QHash<QString, QSet<std::size_t>> addedTexts;
    bool bByTexts = true;
    for (HistoryEntry& entry : record.entries) {
        if (!entry.before.empty() || entry.after.empty())
            continue;
        added[entry.list + u'\x1e' + FieldsKey(entry.after)].push_back(&entry);
        for (const auto& field : entry.after)
            bByTexts = bByTexts && !field.second.contains(u'\x1f');
        ForEachRecordKind([&]<class Record>() {
            if (entry.list != QLatin1StringView(RecordTraits<Record>::name))
                return;
            if (const std::optional<std::size_t> hash = TextsHash<Record>(entry.after))
                addedTexts[entry.list].insert(*hash);
        });
    }
    if (added.isEmpty())
        return false;
    bool bMarked = false;
    const auto take = [&]<class Record>(const QString& list, Record& entered) {
        if (entered.m_entered.isValid())
            return;
        if (const std::optional<std::size_t> hash = TextsHash(entered);
            bByTexts && hash && !addedTexts.value(list).contains(*hash))
            return;
        const auto it = added.find(list + u'\x1e' + FieldsKey(FieldsOf(entered)));
        if (it == added.end() || it->empty())
            return;
        HistoryEntry& entry = *it->back();
        it->pop_back();
        entered.m_entered = record.when;
        bMarked = true;
        if constexpr (std::is_same_v<Record, CTrip>) {
            const std::optional<CalendarDate> date = ReadCalendarDate(entered.m_strDate);
            const QDate day = date ? QDate(date->nYear, date->nMonth, date->nDay) : QDate();
            entry.bLate = day.isValid() && day.daysTo(record.when.date()) > 7;
        }
    };
    ForEachTiedList(doc, [&]<class Record>(const char* name, const CObList& list) {
        // Trips of every kind are one list to a history.
        const QString key = Key(name) == u"other" ? QStringLiteral("trips") : Key(name);
        for (Record* entered : RecordsOf<Record>(list))
            take.template operator()<Record>(key, *entered);
    });
    return bMarked;
}
