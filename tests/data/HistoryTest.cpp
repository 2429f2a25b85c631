// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/History.h"
#include "LogFixtures.h"
#include "OpenSaveFixture.h"
#include "data/ChangeScope.h"
#include "data/LogExtension.h"
#include "data/TripKinds.h"
#include "platform/core/StringIds.h"
#include "support/FixedToday.h"

#include <QCborArray>
#include <QCborMap>
#include <QCryptographicHash>
#include <QTimeZone>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

QByteArray Sha256(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QString FieldOf(const HistoryEntry::Fields& fields, const char* name) {
    for (const auto& [key, text] : fields) {
        if (key == QLatin1StringView(name))
            return text;
    }
    return QStringLiteral("(none)");
}

// The lists' part of a saved log: everything before its block.
QByteArray ListsOf(const QByteArray& bytes) {
    return bytes.left(bytes.indexOf(QByteArrayView(extensionMagic, sizeof extensionMagic - 1)));
}

// One change made through a command's scope, and the record it must leave.
struct ChangeCase {
    const char* name;
    unsigned nNameId;
    std::function<void(CTresslinDoc&)> change;
    HistoryWhat what;
    // The entries' lists, and for the first one a field before and after ("(none)": no such
    // side).
    QStringList lists;
    const char* field;
    QString before;
    QString after;
};

const ChangeCase changeCases[] = {
    {"add a trip",
     IDS_CHANGE_LOG_ENTRY,
     [](CTresslinDoc& doc) {
         doc.m_tripList.AddTail(new CTrip("04/21/94", 730, 760, 30, "Bank"));
         doc.RecalcTotals();
     },
     HistoryWhat::add,
     {u"trips"_s},
     "memo",
     u"(none)"_s,
     u"Bank"_s},
    {"update a memo",
     IDS_CHANGE_UPDATE,
     [](CTresslinDoc& doc) {
         static_cast<CTrip*>(doc.m_tripList.GetHead())->m_strMemo = "Client lunch";
     },
     HistoryWhat::update,
     {u"trips"_s},
     "memo",
     u"Client visit"_s,
     u"Client lunch"_s},
    {"a trip's kind changed moves it to the block",
     IDS_CHANGE_UPDATE,
     [](CTresslinDoc& doc) {
         auto* trip = static_cast<CTrip*>(doc.m_tripList.RemoveTail());
         trip->m_kind = TripKind::personal;
         doc.m_otherTripList.AddTail(trip);
         doc.RecalcTotals();
     },
     HistoryWhat::update,
     {u"trips"_s},
     "kind",
     u"business"_s,
     u"personal"_s},
    {"delete",
     IDS_CHANGE_DELETE,
     [](CTresslinDoc& doc) { delete static_cast<CMaintenance*>(doc.m_maintList.RemoveTail()); },
     HistoryWhat::deletion,
     {u"maintenance"_s},
     "description",
     u"Oil change"_s,
     u"(none)"_s},
    {"import",
     IDS_CHANGE_IMPORT,
     [](CTresslinDoc& doc) {
         doc.m_expenseList.AddTail(new CExpense("Tolls", "04/19/94", "Bridge", 2.5f));
         doc.m_expenseList.AddTail(new CExpense("Parking", "04/20/94", "Station", 4.0f));
         doc.RecountExpenseTotal();
     },
     HistoryWhat::import,
     {u"expenses"_s, u"expenses"_s},
     "amount",
     u"(none)"_s,
     u"2.50"_s},
    {"Delete Last Entry",
     IDS_CHANGE_DELETE_LAST,
     [](CTresslinDoc& doc) {
         delete static_cast<CTrip*>(doc.m_tripList.RemoveTail());
         doc.RecalcTotals();
     },
     HistoryWhat::deleteLast,
     {u"trips"_s},
     "end",
     u"730"_s,
     u"(none)"_s},
    {"vehicle information",
     IDS_CHANGE_VEHICLE,
     [](CTresslinDoc& doc) {
         doc.m_strModel = "Vester GT";
         doc.m_extension.unit = DistanceUnit::kilometres;
     },
     HistoryWhat::vehicle,
     {u"vehicle"_s},
     "unit",
     u"miles"_s,
     u"km"_s},
};

TEST(History, EachChangeLeavesItsRecordTiedToTheOneBeforeAndReadsBack) {
    const FixedToday today;
    for (const ChangeCase& c : changeCases) {
        SCOPED_TRACE(c.name);
        CTresslinDoc doc;
        FillExample(doc);
        {
            const CChangeScope first(doc, IDS_CHANGE_UPDATE);
            doc.m_strMake = "Lumo Motors";
        }
        {
            const CChangeScope scope(doc, c.nNameId);
            c.change(doc);
        }
        // A scope that changes nothing leaves no record.
        { const CChangeScope idle(doc, IDS_CHANGE_UPDATE); }
        ASSERT_EQ(doc.History().records.size(), 2u);
        const HistoryRecord& record = doc.History().records.back();
        EXPECT_EQ(record.what, c.what);
        EXPECT_EQ(record.when.toString(Qt::ISODate), u"1994-04-18T12:00:00Z"_s);
        QStringList lists;
        for (const HistoryEntry& entry : record.entries)
            lists.append(entry.list);
        EXPECT_EQ(lists, c.lists);
        ASSERT_FALSE(record.entries.empty());
        EXPECT_EQ(FieldOf(record.entries[0].before, c.field), c.before);
        EXPECT_EQ(FieldOf(record.entries[0].after, c.field), c.after);
        EXPECT_EQ(record.previous, HistoryRecordHash(doc.History().records.front()));

        const QByteArray saved = Save(doc);
        EXPECT_EQ(record.lists, Sha256(ListsOf(saved)));
        CTresslinDoc read;
        Load(read, saved);
        EXPECT_EQ(read.m_extension.reading, LogExtension::Reading::read);
        ASSERT_EQ(read.History().records.size(), 2u);
        EXPECT_FALSE(read.History().brokenAt);
        EXPECT_EQ(HistoryLine(read.History().records.back()), HistoryLine(record));
        EXPECT_EQ(HistoryShortHash(read), HistoryShortHash(doc));
        EXPECT_EQ(HistoryShortHash(read).size(), 12);
        EXPECT_EQ(Save(read), saved);
        // The lists before the block are what they are without a history; a log with nothing
        // else for the block is then the lists alone.
        read.m_extension.history = {};
        const QByteArray without = Save(read);
        EXPECT_EQ(HasExtendedData(read) ? ListsOf(without) : without, ListsOf(saved));
    }
}

// Reopening closed entries keeps the reason typed; a recovery copy taken is a record with no
// entries, tied to the lists as they are.
TEST(History, AReasonGoesWithItsRecordAndARecoveryTakenIsOnRecord) {
    const FixedToday today;
    CTresslinDoc doc;
    FillExample(doc);
    {
        CChangeScope scope(doc, IDS_CHANGE_REOPEN_PERIOD);
        scope.SetNote(u"receipt found"_s);
        doc.m_strModel = "Vester GT";
    }
    doc.OnRecoveryTaken();
    const std::vector<HistoryRecord>& records = doc.History().records;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].what, HistoryWhat::periodReopened);
    EXPECT_EQ(records[0].note, u"receipt found"_s);
    EXPECT_TRUE(HistoryLine(records[0]).contains(u"period reopened (receipt found)"_s));
    EXPECT_EQ(records[1].what, HistoryWhat::recovery);
    EXPECT_TRUE(records[1].entries.empty());
    EXPECT_EQ(records[1].lists, records[0].lists);
}

TEST(History, UndoAndRedoAreRecordsOfTheirOwnAndNeverTakeRecordsBack) {
    const FixedToday today;
    CTresslinDoc doc;
    FillExample(doc);
    {
        const CChangeScope scope(doc, IDS_CHANGE_DELETE_LAST);
        delete static_cast<CTrip*>(doc.m_tripList.RemoveTail());
        doc.RecalcTotals();
    }
    ASSERT_TRUE(doc.Undo());
    ASSERT_TRUE(doc.Redo());
    const std::vector<HistoryRecord>& records = doc.History().records;
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1].what, HistoryWhat::undo);
    EXPECT_EQ(records[1].note, u"Delete Last Entry"_s);
    ASSERT_EQ(records[1].entries.size(), 1u);
    EXPECT_TRUE(records[1].entries[0].before.empty());
    EXPECT_EQ(FieldOf(records[1].entries[0].after, "memo"), u"Supplier"_s);
    EXPECT_EQ(records[2].what, HistoryWhat::redo);
    EXPECT_EQ(FieldOf(records[2].entries[0].before, "memo"), u"Supplier"_s);
    EXPECT_FALSE(FirstBrokenLink(records));
    EXPECT_EQ(records[2].lists, records[0].lists);
    EXPECT_NE(records[1].lists, records[0].lists);
}

TEST(History, ANewLogStartsWithItsCreationAndAnOldOneWhereItIsFirstChanged) {
    const FixedToday today;
    const auto prompt = CTresslinDoc::VehiclePromptSeam().Replace([](CNewVehicleInfo& info) {
        info.m_strMake = "Lumo";
        info.m_lBeginMileage = 100;
        return true;
    });
    CTresslinDoc fresh;
    ASSERT_TRUE(fresh.OnNewDocument());
    ASSERT_EQ(fresh.History().records.size(), 1u);
    EXPECT_EQ(fresh.History().records[0].what, HistoryWhat::created);
    EXPECT_EQ(FieldOf(fresh.History().records[0].entries.at(0).after, "begin"), u"100"_s);
    EXPECT_EQ(HistoryBeginsLine(fresh.History()), QString());

    CTresslinDoc old;
    FillExample(old);
    EXPECT_TRUE(old.History().IsEmpty());
    {
        const CChangeScope scope(old, IDS_CHANGE_UPDATE);
        old.m_strMake = "Lumo Motors";
    }
    EXPECT_EQ(HistoryBeginsLine(old.History()),
              u"history begins 04/18/94; earlier entries have no history"_s);
}

// The saved log with its history's payload changed by `edit` and the block sealed again, as a
// program that knows the layout would write it.
QByteArray Rewritten(const QByteArray& saved, const std::function<void(QCborArray&)>& edit) {
    const QByteArray lists = ListsOf(saved);
    constexpr qsizetype nHeader = sizeof extensionMagic - 1 + 2 + 4;
    const QByteArray block = saved.mid(lists.size());
    QCborMap payload =
        QCborValue::fromCbor(block.mid(nHeader, block.size() - nHeader - 32)).toMap();
    QCborArray history = payload.value(u"history"_s).toArray();
    edit(history);
    payload.insert(u"history"_s, history);
    const QByteArray cbor = payload.toCborValue().toCbor();
    QByteArray rewritten = block.left(sizeof extensionMagic - 1 + 2);
    for (int i = 0; i < 4; ++i)
        rewritten.append(static_cast<char>((cbor.size() >> (8 * i)) & 0xFF));
    rewritten += cbor;
    return lists + rewritten + Sha256(rewritten);
}

TEST(History, ARecordRemovedOrAlteredBreaksTheChainWhereItWas) {
    const FixedToday today;
    CTresslinDoc doc;
    FillExample(doc);
    for (const char* make : {"A", "B", "C"}) {
        const CChangeScope scope(doc, IDS_CHANGE_UPDATE);
        doc.m_strMake = make;
    }
    const QByteArray saved = Save(doc);
    const struct {
        const char* name;
        std::function<void(QCborArray&)> edit;
        std::optional<std::size_t> brokenAt;
    } cases[] = {
        {"untouched", [](QCborArray&) {}, std::nullopt},
        {"the second removed", [](QCborArray& h) { h.removeAt(1); }, 1},
        {"the first removed", [](QCborArray& h) { h.removeAt(0); }, 0},
        {"the first's time altered",
         [](QCborArray& h) {
             QCborMap first = h.at(0).toMap();
             first.insert(u"when"_s, u"1994-04-17T12:00:00Z"_s);
             h[0] = first;
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTresslinDoc read;
        Load(read, Rewritten(saved, c.edit));
        EXPECT_EQ(read.m_extension.reading, LogExtension::Reading::read);
        EXPECT_EQ(read.History().brokenAt, c.brokenAt);
    }
}

// A byte of a trip changed by another program: opening says so once, names the trip, and the
// history marks it with a record of its own, so that the next opening is quiet.
TEST_F(OpenSaveTest, AChangeMadeOutsideIsToldOnceAndGoesOnRecord) {
    const FixedToday today;
    CTresslinDoc doc;
    FillExample(doc);
    {
        const CChangeScope scope(doc, IDS_CHANGE_UPDATE);
        doc.m_strModel = "Vester GT";
    }
    QByteArray bytes = Save(doc);
    // The second "Supplier": the trip's, not the most recent trip's before the lists.
    const qsizetype nMemo = bytes.indexOf("Supplier", bytes.indexOf("Supplier") + 1);
    ASSERT_GT(nMemo, 0);
    bytes[nMemo] = 's';
    const QString path = Path(u"van.log"_s);
    WriteAll(path, bytes);

    CTresslinDoc read;
    ASSERT_TRUE(read.OnOpenDocument(path));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages().first(), u"%1 was changed outside TRESSLIN after 04/18/94 12:00: 1 trip "
                                  u"differs from its history."_s.arg(path));
    ASSERT_TRUE(read.History().outside);
    ASSERT_EQ(read.History().records.size(), 2u);
    const HistoryRecord& marked = read.History().records.back();
    EXPECT_EQ(marked.what, HistoryWhat::changedOutside);
    ASSERT_EQ(marked.entries.size(), 1u);
    EXPECT_EQ(FieldOf(marked.entries[0].after, "memo"), u"supplier"_s);
    EXPECT_EQ(marked.lists, Sha256(ListsOf(bytes)));

    read.SetModifiedFlag();
    ASSERT_TRUE(read.OnSaveDocument(path));
    CTresslinDoc again;
    ASSERT_TRUE(again.OnOpenDocument(path));
    EXPECT_EQ(Messages().size(), 1);
    EXPECT_FALSE(again.History().outside);
    EXPECT_EQ(again.History().records.size(), 2u);
}

// Each entry keeps the time it was entered through the block; a trip entered more than a week
// after its date is late on record, one of six days is not.
TEST(History, EntriesKeepTheirTimeOfEntryAndATripAWeekOldIsLate) {
    const FixedToday today(QDate(1994, 4, 28));
    CTresslinDoc doc;
    FillExample(doc);
    {
        const CChangeScope scope(doc, IDS_CHANGE_IMPORT);
        doc.m_tripList.AddTail(new CTrip("04/20/94", 730, 740, 10, "Eight days ago"));
        doc.m_tripList.AddTail(new CTrip("04/22/94", 740, 750, 10, "Six days ago"));
        doc.m_maintList.AddTail(new CMaintenance("04/27/94", "Tyres", 750));
        doc.RecalcTotals();
    }
    const HistoryRecord& record = doc.History().records.back();
    ASSERT_EQ(record.entries.size(), 3u);
    EXPECT_TRUE(record.entries[0].bLate);
    EXPECT_FALSE(record.entries[1].bLate);
    EXPECT_FALSE(record.entries[2].bLate);
    EXPECT_EQ(HistoryLine(record).count(u"(late)"_s), 1);

    CTresslinDoc read;
    Load(read, Save(doc));
    const QDateTime entered = QDateTime(QDate(1994, 4, 28), QTime(12, 0), QTimeZone::utc());
    EXPECT_FALSE(At<CTrip>(read.m_tripList, 0).m_entered.isValid());
    EXPECT_EQ(At<CTrip>(read.m_tripList, 2).m_entered, entered);
    EXPECT_EQ(At<CTrip>(read.m_tripList, 3).m_entered, entered);
    EXPECT_EQ(At<CMaintenance>(read.m_maintList, 1).m_entered, entered);
    // An undo and redo bring the entries back with their times.
    ASSERT_TRUE(doc.Undo());
    ASSERT_TRUE(doc.Redo());
    EXPECT_EQ(At<CTrip>(doc.m_tripList, 3).m_entered, entered);
}

} // namespace
