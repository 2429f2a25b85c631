// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntryFixture.h"
#include "entry/EntryCommands.h"
#include "resources/EntryDialogs.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;

namespace {

QString Full(int nEntries) {
    return u"This log is full: it holds %1 entries, as many as a log file can. Start a new log for "
           "the new year."_s.arg(nEntries);
}

// A log file gives out 32765 indexes: one for each entry and one for each kind of entry.
class FullLog : public EntryTest {
protected:
    void Fill(int n) {
        for (int i = 0; i < n; ++i)
            AddTrip("01/01/94", i, i + 1);
    }
};

TEST_F(FullLog, MaintenanceIsRefusedBeforeItsDialog) {
    // The trips and their class record use 32764 of the 32765 indexes, which leaves one where two
    // are needed.
    Fill(32763); // a maintenance entry needs its kind's class record too
    EXPECT_FALSE(EnterMaintenance(doc));
    EXPECT_EQ(script.Shown(), 0);
    EXPECT_THAT(messages.Texts(), ElementsAre(Full(32763)));
    EXPECT_TRUE(doc.m_maintList.IsEmpty());
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(FullLog, ExpensesStopWhenTheLastOneFits) {
    Fill(32762); // room for the class record and one expense
    script.Then([](DialogUser& user) {
        user.Fill(IDC_AMOUNT, u"5"_s);
        user.Choose(IDC_CATEGORY, u"Tolls"_s);
        user.Click(IDC_ADD);
    });
    EXPECT_TRUE(EnterExpenses(doc));
    EXPECT_EQ(script.Shown(), 1);
    EXPECT_EQ(doc.m_expenseList.GetCount(), 1);
    EXPECT_EQ(doc.m_strExpenseTotal, "$      5.00");
    // The expense is stored first and the message follows, so its count is 32762 trips plus one
    // expense.
    EXPECT_THAT(messages.Texts(), ElementsAre(Full(32763)));

    messages.Clear();
    EXPECT_FALSE(EnterExpenses(doc));
    // Still 1: the second call is refused before a dialog opens.
    EXPECT_EQ(script.Shown(), 1);
    EXPECT_THAT(messages.Texts(), ElementsAre(Full(32763)));
}

TEST_F(FullLog, ACompleteTripIsRefusedAnOpenOneIsNot) {
    // With the class record this uses all 32765 indexes.
    Fill(32764);
    doc.m_lastTrip.Set("01/01/94", 32763, 32764, 1, "");
    script.Then([](DialogUser& user) {
        user.Fill(IDC_STARTING, u"40000"_s);
        user.Fill(IDC_ENDING, u"40010"_s);
        user.Click(IDC_ENTRY_OK);
    });
    EXPECT_FALSE(EnterTrip(doc));
    EXPECT_THAT(messages.Texts(), ElementsAre(Full(32764)));
    EXPECT_EQ(doc.m_tripList.GetCount(), 32764);
    EXPECT_EQ(doc.m_lastTrip.m_lStartMileage, 32763);

    messages.Clear();
    script.Then([](DialogUser& user) {
        user.Fill(IDC_STARTING, u"40000"_s);
        user.Click(IDC_ENTRY_OK);
    });
    // An open trip stays in m_lastTrip and adds nothing to the list, so it needs no index.
    EXPECT_TRUE(EnterTrip(doc));
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_EQ(doc.m_tripList.GetCount(), 32764);
    EXPECT_EQ(doc.m_lastTrip.m_lStartMileage, 40000);
    EXPECT_EQ(doc.m_lastTrip.m_bComplete, 0);
}

} // namespace
