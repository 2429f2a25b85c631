// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/TripKinds.h"
#include "SearchFixture.h"
#include "data/CsvExport.h"
#include "data/CsvImport.h"
#include "entry/EntryCommands.h"
#include "resources/EntryDialogs.h"
#include "search/SearchCommands.h"

#include <QComboBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using TripKinds = SearchTest<SearchTrips>;

// The kinds and destinations of the trips of every kind, in the order the log walks them.
std::vector<std::pair<TripKind, CString>> Walk(const CTresslinDoc& doc) {
    std::vector<std::pair<TripKind, CString>> walk;
    for (const CTrip* pTrip : TripsOfEveryKind(doc))
        walk.emplace_back(pTrip->m_kind, pTrip->m_strDestination);
    return walk;
}

// Log Entry offers the six kinds, Business first and chosen; a trip of each kind goes to the list
// of its kind with its destination, and only business trips count as business miles.
TEST_F(TripKinds, LogEntryStoresEachKindInItsList) {
    const struct {
        const char* date;
        const char* kind;
        const char* destination;
        std::int32_t lEnd;
    } trips[] = {
        {"04/18/94", nullptr, "Depot", 1100}, // the kind left as offered
        {"04/19/94", "Personal", "", 1150},
        {"04/20/94", "Medical", "Clinic", 1170},
        {"04/21/94", "Moving", "New house", 1200},
    };
    std::int32_t lStart = 1000;
    for (const auto& trip : trips) {
        script.Then([&](DialogUser& user) {
            const auto& box = *qobject_cast<QComboBox*>(user.Item(IDC_KIND));
            ASSERT_EQ(box.count(), 6);
            EXPECT_EQ(box.itemText(5), u"Moving"_s);
            EXPECT_EQ(box.currentText(), u"Business"_s);
            user.Fill(IDC_DATE, QString::fromLatin1(trip.date));
            user.Fill(IDC_STARTING, QString::number(lStart));
            user.Fill(IDC_ENDING, QString::number(trip.lEnd));
            if (trip.kind)
                user.Choose(IDC_KIND, QString::fromLatin1(trip.kind));
            user.Fill(IDC_DESTINATION, QString::fromLatin1(trip.destination));
            user.Click(IDC_ENTRY_OK);
        });
        ASSERT_TRUE(EnterTrip(doc));
        lStart = trip.lEnd;
    }
    EXPECT_EQ(Walk(doc),
              (std::vector<std::pair<TripKind, CString>>{{TripKind::business, "Depot"},
                                                         {TripKind::personal, ""},
                                                         {TripKind::medical, "Clinic"},
                                                         {TripKind::moving, "New house"}}));
    EXPECT_EQ(doc.m_tripList.GetCount(), 1);
    EXPECT_EQ(doc.m_otherTripList.GetCount(), 3);
    EXPECT_EQ(doc.m_lBusinessMileage, 100);
    EXPECT_EQ(doc.m_lastTrip.m_kind, TripKind::moving);
}

// Search walks the trips of every kind in date order, and an Update that changes a trip's kind
// moves it to the list of its new kind, in its place by date.
TEST_F(TripKinds, SearchWalksEveryKindAndUpdateMovesAKind) {
    AddTrip("04/18/94", 100, 200, "visit");
    AddTrip("04/20/94", 250, 300, "supplier");
    auto* pPersonal = new CTrip("04/19/94", 200, 250, 50, "shop");
    pPersonal->m_kind = TripKind::personal;
    pPersonal->m_strDestination = "Market";
    doc.m_otherTripList.AddTail(pPersonal);
    EXPECT_TRUE(Run([&](DialogUser& user) {
        Search(user, u"04/18/94"_s);
        user.Click(IDC_NEXT);
        EXPECT_EQ(user.Text(IDC_MEMO), u"shop"_s);
        EXPECT_EQ(user.Text(IDC_DESTINATION), u"Market"_s);
        EXPECT_EQ(qobject_cast<QComboBox*>(user.Item(IDC_KIND))->currentText(), u"Personal"_s);
        user.Click(IDC_NEXT);
        EXPECT_EQ(user.Text(IDC_MEMO), u"supplier"_s);
        user.Choose(IDC_KIND, u"Charity"_s);
        user.Fill(IDC_DESTINATION, u"Food bank"_s);
        user.Click(IDC_UPDATE);
        user.Click(IDOK);
    }));
    EXPECT_EQ(Walk(doc),
              (std::vector<std::pair<TripKind, CString>>{{TripKind::business, ""},
                                                         {TripKind::personal, "Market"},
                                                         {TripKind::charity, "Food bank"}}));
    EXPECT_EQ(doc.m_tripList.GetCount(), 1);
    EXPECT_EQ(doc.m_lBusinessMileage, 100);
}

// The export lists every trip in date order with its kind and destination after the columns
// before; an import takes those headings and the usual other names for them.
TEST_F(TripKinds, CsvWritesAndReadsKindAndDestination) {
    AddTrip("04/18/94", 100, 200, "visit");
    auto* pMedical = new CTrip("04/19/94", 200, 230, 30, "checkup");
    pMedical->m_kind = TripKind::medical;
    pMedical->m_strDestination = "Clinic";
    doc.m_otherTripList.AddTail(pMedical);
    EXPECT_EQ(ListCsv<CTrip>(doc), "\xEF\xBB\xBF"
                                   "Date,Memo,Starting,Ending,Total,Complete,Kind,Destination\r\n"
                                   "1994-04-18,visit,100,200,100,Yes,Business,\r\n"
                                   "1994-04-19,checkup,200,230,30,Yes,Medical,Clinic\r\n");

    const struct {
        QByteArray header;
        QByteArray row;
        TripKind kind;
        const char* destination;
    } cases[] = {
        {"Date,Starting,Ending,Kind,Destination", "1994-04-19,200,230,Medical,Clinic",
         TripKind::medical, "Clinic"},
        {"date,start,end,Type,To", "1994-04-19,200,230,charity,Shelter", TripKind::charity,
         "Shelter"},
        {"date,start,end,category,location", "1994-04-19,200,230,COMMUTE,Office", TripKind::commute,
         "Office"},
        {"date,start,end,classification,destination", "1994-04-19,200,230,,Depot",
         TripKind::business, "Depot"},
        {"date,start,end", "1994-04-19,200,230", TripKind::business, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header.constData());
        const CCsvImport<CTrip> read = ReadTripsCsv(c.header + "\r\n" + c.row + "\r\n");
        ASSERT_EQ(read.entries.size(), 1u);
        EXPECT_EQ(read.entries[0].m_kind, c.kind);
        EXPECT_EQ(read.entries[0].m_strDestination, c.destination);
    }
    const CCsvImport<CTrip> refused =
        ReadTripsCsv("date,start,end,kind\r\n1994-04-19,1,2,Leisure\r\n");
    EXPECT_TRUE(refused.entries.empty());
    EXPECT_EQ(refused.nRefused, 1u);
}

} // namespace
