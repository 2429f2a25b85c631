// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntryFixture.h"
#include "entry/EntryCommands.h"
#include "resources/EntryDialogs.h"

#include <QLineEdit>
#include <QTest>

#include <gmock/gmock.h>

#include <functional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

const QString mileageMessage = u"Ending Mileage must be greater than Starting Mileage"_s;
const QString noCategory = u"Expenses must have categories!"_s;

// The user meets a refusal: the message, the focus on the field, its text kept and selected.
void ExpectHeld(DialogUser& user, MessageRecorder& messages, const QString& message, int nID,
                const QString& text) {
    EXPECT_FALSE(user.Ended());
    EXPECT_THAT(messages.Texts(), ElementsAre(message));
    EXPECT_EQ(user.FocusID(), nID);
    EXPECT_EQ(user.Text(nID), text);
    if (!text.isEmpty()) {
        EXPECT_TRUE(user.AllSelected(nID));
    }
    messages.Clear();
}

// A message box that takes the activation and, closed, leaves the dialog to get it back later,
// as a desktop's window manager does.
void LeavingTheDialogInactive(const QString&) {
    QWidget box(nullptr, Qt::Dialog);
    box.setWindowModality(Qt::ApplicationModal);
    auto* pEdit = new QLineEdit(&box);
    box.show();
    box.activateWindow();
    pEdit->setFocus();
    (void)QTest::qWaitForWindowActive(&box);
    box.close();
}

using EntryRules = EntryTest;

// Each rule as the user meets it: what is typed, the refusal that keeps it, the mend, and what
// the log then holds.
TEST_F(EntryRules, WhatIsTypedIsKeptUntilItCanBeStored) {
    const struct {
        const char* rule;
        bool (*command)(CTresslinDoc&, QWidget*);
        std::function<void(DialogUser&, MessageRecorder& shown)> steps;
        std::function<void(const CTresslinDoc&)> stored;
    } cases[] = {
        {"a trip dated a day no month has", EnterTrip,
         [](DialogUser& user, MessageRecorder& shown) {
             user.Fill(IDC_DATE, u"02/30/01"_s);
             shown.WhileShown(LeavingTheDialogInactive);
             user.Tab();
             shown.WhileShown({});
             user.Dialog().activateWindow();
             (void)QTest::qWaitForWindowActive(&user.Dialog());
             ExpectHeld(user, shown, u"There is no such day: 02/30/01."_s, IDC_DATE, u"02/30/01"_s);
             user.Type(u"02/28/01"_s);
             user.Fill(IDC_STARTING, u"100"_s);
             user.Fill(IDC_ENDING, u"150"_s);
             user.Click(IDC_ENTRY_OK);
         },
         [](const CTresslinDoc& log) { EXPECT_EQ(log.m_lastTrip.m_strDate, "02/28/01"); }},
        {"a trip dated in letters, refused at OK", EnterTrip,
         [](DialogUser& user, MessageRecorder& shown) {
             user.Fill(IDC_DATE, u"ab/cd/ef"_s);
             user.Click(IDC_ENTRY_OK);
             ExpectHeld(user, shown, u"There is no such day: ab/cd/ef."_s, IDC_DATE, u"ab/cd/ef"_s);
             user.Type(u"13/01/94"_s);
             user.Click(IDC_ENTRY_OK);
             ExpectHeld(user, shown, u"There is no such day: 13/01/94."_s, IDC_DATE, u"13/01/94"_s);
             user.Esc();
         },
         [](const CTresslinDoc& log) { EXPECT_TRUE(log.m_tripList.IsEmpty()); }},
        {"an expense dated April 31", EnterExpenses,
         [](DialogUser& user, MessageRecorder& shown) {
             user.Fill(IDC_AMOUNT, u"12.5"_s);
             user.Fill(IDC_EXPDATE, u"04/31/26"_s);
             user.Tab();
             ExpectHeld(user, shown, u"There is no such day: 04/31/26."_s, IDC_EXPDATE,
                        u"04/31/26"_s);
             user.Type(u"04/30/26"_s);
             user.Choose(IDC_CATEGORY, u"Tolls"_s);
             user.Click(IDC_DONE);
         },
         [](const CTresslinDoc& log) {
             ASSERT_EQ(log.m_expenseList.GetCount(), 1);
             EXPECT_EQ(Tail<CExpense>(log.m_expenseList).m_strDate, "04/30/26");
         }},
        {"maintenance on February 29 of a year with none, then of a leap year", EnterMaintenance,
         [](DialogUser& user, MessageRecorder& shown) {
             user.Fill(IDC_MAINTDATE, u"02/29/95"_s);
             user.Click(IDC_ENTRY_OK);
             ExpectHeld(user, shown, u"There is no such day: 02/29/95."_s, IDC_MAINTDATE,
                        u"02/29/95"_s);
             user.Type(u"02/29/96"_s);
             user.Click(IDC_ENTRY_OK);
         },
         [](const CTresslinDoc& log) {
             ASSERT_EQ(log.m_maintList.GetCount(), 1);
             EXPECT_EQ(Tail<CMaintenance>(log.m_maintList).m_strDate, "02/29/96");
         }},
        {"a starting mileage changed after the total was shown", EnterTrip,
         [](DialogUser& user, MessageRecorder&) {
             user.Fill(IDC_STARTING, u"5000"_s);
             user.Fill(IDC_ENDING, u"5100"_s);
             user.Tab();
             EXPECT_EQ(user.Text(IDC_TOTAL), u"100"_s);
             user.Fill(IDC_STARTING, u"5050"_s);
             EXPECT_EQ(user.Text(IDC_TOTAL), u"50"_s);
             user.Click(IDC_ENTRY_OK);
         },
         [](const CTresslinDoc& log) {
             EXPECT_EQ(log.m_lastTrip.m_lStartMileage, 5050);
             EXPECT_EQ(log.m_lastTrip.m_lTotalMileage, 50);
             EXPECT_EQ(Tail<CTrip>(log.m_tripList).m_lTotalMileage, 50);
             EXPECT_EQ(log.m_lBusinessMileage, 50);
         }},
        {"a starting mileage raised above the ending", EnterTrip,
         [](DialogUser& user, MessageRecorder& shown) {
             user.Fill(IDC_STARTING, u"100"_s);
             user.Fill(IDC_ENDING, u"250"_s);
             user.Fill(IDC_STARTING, u"300"_s);
             EXPECT_EQ(user.Text(IDC_TOTAL), u"0"_s);
             user.Click(IDC_ENTRY_OK);
             ExpectHeld(user, shown, mileageMessage, IDC_ENDING, u"250"_s);
             user.Type(u"350"_s);
             EXPECT_EQ(user.Text(IDC_TOTAL), u"50"_s);
             user.Click(IDC_ENTRY_OK);
         },
         [](const CTresslinDoc& log) {
             EXPECT_EQ(log.m_lastTrip.m_lEndMileage, 350);
             EXPECT_EQ(log.m_lastTrip.m_lTotalMileage, 50);
         }},
        {"Done with no category", EnterExpenses,
         [](DialogUser& user, MessageRecorder& shown) {
             user.Fill(IDC_AMOUNT, u"7.25"_s);
             user.Fill(IDC_NOTES, u"bridge"_s);
             user.Click(IDC_DONE);
             ExpectHeld(user, shown, noCategory, IDC_CATEGORY, u""_s);
             EXPECT_EQ(user.Text(IDC_AMOUNT), u"7.25"_s);
             EXPECT_EQ(user.Text(IDC_NOTES), u"bridge"_s);
             user.Choose(IDC_CATEGORY, u"Tolls"_s);
             user.Click(IDC_DONE);
         },
         [](const CTresslinDoc& log) {
             ASSERT_EQ(log.m_expenseList.GetCount(), 1);
             const CExpense& stored = Tail<CExpense>(log.m_expenseList);
             EXPECT_EQ(stored.m_strCategory, "Tolls");
             EXPECT_EQ(stored.m_fAmount, 7.25f);
             EXPECT_EQ(stored.m_strNotes, "bridge");
         }},
        {"Add with no category, then Cancel", EnterExpenses,
         [](DialogUser& user, MessageRecorder& shown) {
             user.Fill(IDC_AMOUNT, u"3"_s);
             user.Click(IDC_ADD);
             ExpectHeld(user, shown, noCategory, IDC_CATEGORY, u""_s);
             EXPECT_EQ(user.Text(IDC_AMOUNT), u"3"_s);
             user.Click(IDCANCEL);
         },
         [](const CTresslinDoc& log) { EXPECT_TRUE(log.m_expenseList.IsEmpty()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        doc.DeleteContents();
        messages.Clear();
        script.Then([&](DialogUser& user) { c.steps(user, messages); });
        c.command(doc, nullptr);
        EXPECT_THAT(messages.Texts(), IsEmpty());
        c.stored(doc);
    }
}

// The first trip of a year after a year of the log offers the odometer reading at the year's
// start as a maintenance entry, prefilled with the last reading before it. Trips of every kind
// are readings.
TEST_F(EntryRules, TheFirstTripOfANewYearOffersTheReadingAtItsStart) {
    constexpr TripKind business = TripKind::business;
    const struct {
        const char* what;
        // Each listed trip takes the odometer on by 125 miles from 1000, in this order.
        std::vector<std::pair<const char*, TripKind>> listed;
        bool bReadingKept;
        const char* entered;
        TripKind enteredKind;
        const char* ending;
        int nOfferAnswer; // 0: no offer
        std::vector<std::string> maintenance;
    } cases[] = {
        {"taken",
         {{"12/20/94", business}, {"12/30/94", business}},
         false,
         "01/03/95",
         business,
         "1400",
         IDOK,
         {"Odometer at start of 1995"}},
        {"cancelled",
         {{"12/20/94", business}, {"12/30/94", business}},
         false,
         "01/03/95",
         business,
         "1400",
         IDCANCEL,
         {}},
        {"the year has a trip",
         {{"12/30/94", business}, {"01/02/95", business}},
         false,
         "01/03/95",
         business,
         "1400",
         0,
         {}},
        {"the reading is kept",
         {{"12/30/94", business}},
         true,
         "01/03/95",
         business,
         "1400",
         0,
         {"Odometer at start of 1995"}},
        {"no year before", {}, false, "01/03/95", business, "1400", 0, {}},
        {"an open trip", {{"12/30/94", business}}, false, "01/03/95", business, "0", 0, {}},
        {"the year before ends with a personal trip",
         {{"12/20/94", business}, {"12/30/94", TripKind::personal}},
         false,
         "01/03/95",
         business,
         "1400",
         IDOK,
         {"Odometer at start of 1995"}},
        {"the highest ending of the last day, whatever its kind",
         {{"12/30/94", TripKind::commute}, {"12/30/94", business}},
         false,
         "01/03/95",
         business,
         "1400",
         IDOK,
         {"Odometer at start of 1995"}},
        {"the year has a charity trip",
         {{"12/30/94", business}, {"01/02/95", TripKind::charity}},
         false,
         "01/03/95",
         business,
         "1400",
         0,
         {}},
        {"the first trip of the year is a commute",
         {{"12/30/94", TripKind::medical}},
         false,
         "01/03/95",
         TripKind::commute,
         "1400",
         IDOK,
         {"Odometer at start of 1995"}},
        {"only trips of other kinds before the year",
         {{"12/30/94", TripKind::moving}},
         false,
         "01/03/95",
         TripKind::personal,
         "1400",
         IDCANCEL,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        doc.DeleteContents();
        std::int32_t lMileage = 1000;
        for (const auto& [date, kind] : c.listed) {
            auto* pTrip = new CTrip(date, lMileage, lMileage + 125, 125, "");
            pTrip->m_kind = kind;
            (kind == business ? doc.m_tripList : doc.m_otherTripList).AddTail(pTrip);
            lMileage += 125;
        }
        if (c.bReadingKept)
            AddMaintenance("01/01/95", 1100, "Odometer at start of 1995");
        script.Then([&](DialogUser& user) {
            user.Fill(IDC_DATE, QString::fromLatin1(c.entered));
            user.Choose(IDC_KIND, QString::fromLatin1(TripKindText(c.enteredKind)));
            user.Fill(IDC_STARTING, u"1300"_s);
            user.Fill(IDC_ENDING, QString::fromLatin1(c.ending));
            user.Click(IDC_ENTRY_OK);
        });
        if (c.nOfferAnswer) {
            script.Then([&](DialogUser& user) {
                EXPECT_EQ(user.Text(IDC_MAINTDATE), u"01/01/95"_s);
                EXPECT_EQ(user.Text(IDC_MILEAGE), QString::number(lMileage));
                EXPECT_EQ(user.Text(IDC_DESCRIPTION), u"Odometer at start of 1995"_s);
                user.Click(c.nOfferAnswer == IDOK ? int(IDC_ENTRY_OK) : int(IDCANCEL));
            });
        }
        EXPECT_TRUE(EnterTrip(doc));
        std::vector<std::string> descriptions;
        for (POSITION pos = doc.m_maintList.GetHeadPosition(); pos;)
            descriptions.push_back(static_cast<const CMaintenance*>(doc.m_maintList.GetNext(pos))
                                       ->m_strDescription.str());
        EXPECT_THAT(descriptions, ElementsAreArray(c.maintenance));
        if (c.nOfferAnswer == IDOK) {
            const CMaintenance& reading = At<CMaintenance>(doc.m_maintList, 0);
            EXPECT_EQ(reading.m_strDate, "01/01/95");
            EXPECT_EQ(reading.m_lMileage, lMileage);
        }
    }
}

} // namespace
