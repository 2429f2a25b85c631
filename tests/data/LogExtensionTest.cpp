// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/LogExtension.h"
#include "OpenSaveFixture.h"
#include "data/TripKinds.h"

#include <QCryptographicHash>

#include <functional>

namespace {

QByteArray Magic() {
    return {extensionMagic, sizeof extensionMagic - 1};
}

// A block as the layout says, with its own checksum, around any payload and version.
QByteArray Block(const QByteArray& payload, std::uint16_t version) {
    LogBytes b;
    b.Text(Magic().toStdString()).U16(version).I32(static_cast<std::int32_t>(payload.size()));
    b.Raw(payload);
    return b.bytes() + QCryptographicHash::hash(b.bytes(), QCryptographicHash::Sha256);
}

CTrip* OtherTrip(TripKind kind, const char* date, std::int32_t start, std::int32_t end,
                 const char* memo, const char* destination) {
    auto* trip = new CTrip(date, start, end, end - start, memo);
    trip->m_kind = kind;
    trip->m_strDestination = destination;
    return trip;
}

// Each field the block keeps, given to the worked example, and what must come back.
// `listed`: what a reader of the format sees of it, added to the example's lists.
struct ExtraCase {
    const char* name;
    std::function<void(CTresslinDoc&)> give;
    std::function<void(const CTresslinDoc&)> expect;
    std::function<void(CTresslinDoc&)> listed = [](CTresslinDoc&) {};
};

const ExtraCase extraCases[] = {
    {"destination of a listed trip",
     [](CTresslinDoc& doc) {
         static_cast<CTrip*>(doc.m_tripList.GetTail())->m_strDestination = "Leeds \xE9";
     },
     [](const CTresslinDoc& doc) {
         EXPECT_EQ(At<CTrip>(doc.m_tripList, 0).m_strDestination, "");
         EXPECT_EQ(At<CTrip>(doc.m_tripList, 1).m_strDestination, "Leeds \xE9");
     }},
    {"trips of other kinds",
     [](CTresslinDoc& doc) {
         doc.m_otherTripList.AddTail(
             OtherTrip(TripKind::personal, "04/19/94", 730, 760, "Shop", ""));
         doc.m_otherTripList.AddTail(
             OtherTrip(TripKind::charity, "04/21/94", 760, 800, "Food bank", "Hull"));
     },
     [](const CTresslinDoc& doc) {
         ASSERT_EQ(doc.m_otherTripList.GetCount(), 2);
         const CTrip& charity = At<CTrip>(doc.m_otherTripList, 1);
         EXPECT_EQ(charity.m_kind, TripKind::charity);
         EXPECT_EQ(charity.m_strDestination, "Hull");
         EXPECT_EQ(charity.m_strMemo, "Food bank");
         EXPECT_EQ(charity.m_lTotalMileage, 40);
         EXPECT_EQ(At<CTrip>(doc.m_otherTripList, 0).m_kind, TripKind::personal);
         EXPECT_EQ(doc.m_tripList.GetCount(), 2);
     }},
    {"kind and destination of the most recent trip",
     [](CTresslinDoc& doc) {
         doc.m_lastTrip.m_kind = TripKind::moving;
         doc.m_lastTrip.m_strDestination = "New flat";
     },
     [](const CTresslinDoc& doc) {
         EXPECT_EQ(doc.m_lastTrip.m_kind, TripKind::moving);
         EXPECT_EQ(doc.m_lastTrip.m_strDestination, "New flat");
     }},
    {"parking",
     [](CTresslinDoc& doc) {
         doc.m_expenseList.AddTail(new CExpense(CExpense::parking, "04/19/94", "Car park", 4.5f));
     },
     [](const CTresslinDoc& doc) {
         EXPECT_EQ(At<CExpense>(doc.m_expenseList, 0).m_strCategory, "Gas & Oil");
         EXPECT_EQ(At<CExpense>(doc.m_expenseList, 1).m_strCategory, "Parking");
     },
     [](CTresslinDoc& doc) {
         doc.m_expenseList.AddTail(new CExpense("Other", "04/19/94", "Car park", 4.5f));
     }},
    {"kilometres", [](CTresslinDoc& doc) { doc.m_extension.unit = DistanceUnit::kilometres; },
     [](const CTresslinDoc& doc) { EXPECT_EQ(doc.m_extension.unit, DistanceUnit::kilometres); }},
};

TEST(LogExtension, EachFieldIsReadBackAfterListsAReaderSeesAsBefore) {
    for (const ExtraCase& c : extraCases) {
        SCOPED_TRACE(c.name);
        CTresslinDoc doc;
        FillExample(doc);
        c.give(doc);
        const QByteArray bytes = Save(doc);
        CTresslinDoc plain;
        FillExample(plain);
        c.listed(plain);
        const QByteArray lists = Save(plain);
        ASSERT_TRUE(bytes.startsWith(lists));
        EXPECT_TRUE(bytes.mid(lists.size()).startsWith(Magic()));

        CTresslinDoc read;
        Load(read, bytes);
        EXPECT_FALSE(read.m_bDamaged);
        EXPECT_EQ(read.m_extension.reading, LogExtension::Reading::read);
        c.expect(read);
        EXPECT_EQ(ExtensionMessage(read, QStringLiteral("van.log")), QString());
        EXPECT_EQ(Save(read), bytes);
    }
}

// The example with a destination on its second trip and a parking expense.
QByteArray WithExtras() {
    CTresslinDoc doc;
    FillExample(doc);
    static_cast<CTrip*>(doc.m_tripList.GetTail())->m_strDestination = "Leeds";
    doc.m_expenseList.AddTail(new CExpense(CExpense::parking, "04/19/94", "Car park", 4.5f));
    doc.m_otherTripList.AddTail(OtherTrip(TripKind::commute, "04/20/94", 730, 750, "Work", ""));
    return Save(doc);
}

// A block that cannot be read: the lists open as they are, the user is told, and the block goes
// back byte for byte, on its own or inside a new block when there is new extended data.
TEST(LogExtension, ABlockThatCannotBeReadIsToldAndKeptByteForByte) {
    QByteArray flipped = WithExtras();
    flipped[flipped.size() - 40] = static_cast<char>(flipped[flipped.size() - 40] ^ 0x01);
    const QByteArray later = Block(QByteArray("whatever layout 2 has"), 2);
    const QByteArray notCbor = Block(QByteArray("\xFF\xFF"), extensionVersion);
    const QByteArray cut = WithExtras().left(WithExtras().size() - 1);
    struct Case {
        const char* name;
        QByteArray bytes;
        LogExtension::Reading reading;
        const char* told;
    } cases[] = {
        {"checksum", flipped, LogExtension::Reading::damaged, "could not be read: it is damaged"},
        {"cut short", cut, LogExtension::Reading::damaged, "could not be read: it is damaged"},
        {"not CBOR", ExampleBytes() + notCbor, LogExtension::Reading::damaged, "it is damaged"},
        {"later version", ExampleBytes() + later, LogExtension::Reading::unknownVersion,
         "later version of TRESSLIN (layout 2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTresslinDoc doc;
        Load(doc, c.bytes);
        EXPECT_FALSE(doc.m_bDamaged);
        EXPECT_EQ(doc.m_extension.reading, c.reading);
        EXPECT_EQ(doc.m_tripList.GetCount(), 2);
        EXPECT_TRUE(doc.m_otherTripList.IsEmpty());
        EXPECT_EQ(At<CTrip>(doc.m_tripList, 1).m_strDestination, "");
        EXPECT_TRUE(
            ExtensionMessage(doc, QStringLiteral("van.log")).contains(QLatin1StringView(c.told)))
            << ExtensionMessage(doc, QStringLiteral("van.log")).toStdString();
        EXPECT_EQ(Save(doc), c.bytes);

        // New extended data: a new block that carries the old one whole.
        doc.m_extension.unit = DistanceUnit::kilometres;
        CTresslinDoc again;
        Load(again, Save(doc));
        EXPECT_EQ(again.m_extension.unit, DistanceUnit::kilometres);
        again.m_extension.unit = DistanceUnit::miles;
        EXPECT_EQ(Save(again), c.bytes);
    }
}

// Bytes after the lists that are no block stay ignored, as the format's readers ignore them.
TEST(LogExtension, OtherBytesAfterTheListsAreNoBlock) {
    CTresslinDoc doc;
    Load(doc, ExampleBytes() + "TRSLNEX");
    EXPECT_FALSE(doc.m_bDamaged);
    EXPECT_EQ(doc.m_extension.reading, LogExtension::Reading::none);
    EXPECT_EQ(Save(doc), ExampleBytes());
}

// Lists changed by another program since the block was written: what still fits its entry by
// date and mileages is taken, the rest is set aside, listed, and written again.
TEST(LogExtension, ListsChangedOutsideAreMatchedAndTheRestSetAside) {
    const QByteArray bytes = WithExtras();
    CTresslinDoc doc;
    Load(doc, bytes);
    const QByteArray block = bytes.mid(bytes.indexOf(Magic()));

    // Another program adds a trip before the others, changes the parking expense's amount and
    // writes the lists without knowing of the block, which it leaves where it was.
    CTresslinDoc other;
    Load(other, bytes.left(bytes.indexOf(Magic())));
    other.m_tripList.InsertBefore(other.m_tripList.GetHeadPosition(),
                                  new CTrip("04/01/94", 400, 500, 100, "Earlier"));
    static_cast<CExpense*>(other.m_expenseList.GetTail())->m_fAmount = 5.0f;
    const QByteArray changed = Save(other) + block;

    CTresslinDoc read;
    Load(read, changed);
    EXPECT_EQ(read.m_extension.reading, LogExtension::Reading::listsChanged);
    ASSERT_EQ(read.m_tripList.GetCount(), 3);
    EXPECT_EQ(At<CTrip>(read.m_tripList, 2).m_strDestination, "Leeds");
    EXPECT_EQ(At<CExpense>(read.m_expenseList, 1).m_strCategory, "Other");
    EXPECT_EQ(read.m_otherTripList.GetCount(), 1);
    EXPECT_EQ(AsideLines(read.m_extension),
              QStringList{QStringLiteral("expense 04/19/94, Parking 4.50")});
    const QString told = ExtensionMessage(read, QStringLiteral("van.log"));
    EXPECT_TRUE(told.startsWith(QStringLiteral("van.log was changed by another program")));
    EXPECT_TRUE(told.endsWith(QStringLiteral("1 of it fit no entry any more and are kept "
                                             "aside:\nexpense 04/19/94, Parking 4.50")));

    // Saved, the block belongs to the lists again and still holds what was set aside.
    CTresslinDoc saved;
    Load(saved, Save(read));
    EXPECT_EQ(saved.m_extension.reading, LogExtension::Reading::read);
    EXPECT_EQ(AsideLines(saved.m_extension), AsideLines(read.m_extension));
    EXPECT_EQ(ExtensionMessage(saved, QStringLiteral("van.log")), QString());
}

// Opening a log with a damaged block tells the user once; the log is no damaged log.
TEST_F(OpenSaveTest, ADamagedBlockIsToldOnceAtOpen) {
    const QString path = Path(QStringLiteral("van.log"));
    const QByteArray bytes = ExampleBytes() + Block(QByteArray("x"), extensionVersion);
    WriteAll(path, bytes);
    CTresslinDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages().first().startsWith(
        QStringLiteral("The extended data of %1 (trip kinds").arg(path)));
    EXPECT_FALSE(doc.m_bDamaged);
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.OnSaveDocument(path));
    EXPECT_EQ(ReadAll(path), bytes);
}

// Every trip in date order, a date's trips by their readings, each list's own order kept, and
// the miles of each kind.
TEST(TripKinds, EveryKindInDateOrderAndMilesByKind) {
    CTresslinDoc doc;
    FillExample(doc);
    doc.m_otherTripList.AddTail(OtherTrip(TripKind::personal, "04/17/94", 480, 490, "Shop", ""));
    doc.m_otherTripList.AddTail(OtherTrip(TripKind::commute, "04/18/94", 490, 500, "Depot", ""));
    doc.m_otherTripList.AddTail(OtherTrip(TripKind::medical, "04/19/94", 730, 745, "GP", ""));
    doc.m_otherTripList.AddTail(OtherTrip(TripKind::personal, "04/19/94", 745, 750, "Home", ""));
    QStringList memos;
    for (const CTrip* trip : TripsOfEveryKind(doc))
        memos.append(QString::fromLatin1(trip->m_strMemo.GetString()));
    EXPECT_EQ(memos, QStringList({QStringLiteral("Shop"), QStringLiteral("Depot"),
                                  QStringLiteral("Client visit"), QStringLiteral("Supplier"),
                                  QStringLiteral("GP"), QStringLiteral("Home")}));
    const auto miles = MilesByKind(doc);
    EXPECT_EQ(miles[static_cast<int>(TripKind::business)], 230);
    EXPECT_EQ(miles[static_cast<int>(TripKind::personal)], 15);
    EXPECT_EQ(miles[static_cast<int>(TripKind::commute)], 10);
    EXPECT_EQ(miles[static_cast<int>(TripKind::medical)], 15);
    EXPECT_EQ(miles[static_cast<int>(TripKind::charity)], 0);
}

} // namespace
