// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchCommands.h"
#include "SearchFixture.h"
#include "resources/EntryDialogs.h"
#include "resources/SearchDialogs.h"

#include <gmock/gmock.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Steps = std::function<void(DialogUser&)>;

// The ways a dialog can be closed; none of them undoes what Update and Delete did.
const Steps closings[] = {
    [](DialogUser& user) { user.Click(IDOK); },
    [](DialogUser& user) { user.Click(IDCANCEL); },
    [](DialogUser& user) { user.Esc(); },
    [](DialogUser& user) { user.CloseBox(); },
};

// Needs no search first: the head entry is current when the dialog opens, and another becomes
// current after each deletion. A count below the list's length leaves the tail, so 1 of 3 trips
// keeps the last two.
void DeleteAll(DialogUser& user, int nCount) {
    for (int i = 0; i < nCount; ++i)
        user.Click(IDC_DELETE);
}

class SearchCommands : public LogTest {
protected:
    // A log whose totals are what the recalculation gives, saved.
    void Settled() {
        // Without this, totals not yet worked out for the added entries would be corrected by the
        // command and count as a change. The flag is cleared last so that the recalculation can't
        // leave it set.
        doc.RecalcTotals();
        doc.SetModifiedFlag(false);
    }
};

TEST_F(SearchCommands, DeletingEveryTripLeavesNoMiles) {
    for (const Steps& close : closings) {
        // The same log serves all four closings, so each pass starts by emptying it.
        doc.DeleteContents();
        doc.m_lBeginMileage = 50;
        AddTrip("01/05/94", 100, 200);
        AddTrip("02/01/94", 200, 350);
        Settled();
        // Capturing the loop's variables by reference is sound because the steps run inside the
        // SearchTrips call below, within the same pass.
        script.Then([&](DialogUser& user) {
            DeleteAll(user, 2);
            close(user);
        });
        EXPECT_TRUE(SearchTrips(doc));
        EXPECT_TRUE(doc.m_tripList.IsEmpty());
        EXPECT_EQ(doc.m_lBusinessMileage, 0);
        // 100 is where the first trip started, not the 50 set above, nor the 200 of the trip that
        // was alone after the first deletion. The last mileage equals it, so the miles to date are
        // 100 - 100 = 0.
        EXPECT_EQ(doc.m_lBeginMileage, 100);
        EXPECT_EQ(doc.m_lLastMileage, 100);
        EXPECT_EQ(doc.m_lMilesToDate, 0);
        // Zero miles to date read as zero percent, padded on the left to five characters.
        EXPECT_EQ(doc.m_strBusinessPct, " 0.00");
        EXPECT_TRUE(doc.IsModified());
    }
}

TEST_F(SearchCommands, TripsLeftAreRecalculated) {
    AddTrip("01/05/94", 100, 200);
    AddTrip("02/01/94", 200, 350);
    AddTrip("03/01/94", 350, 400);
    Settled();
    script.Then([](DialogUser& user) {
        DeleteAll(user, 1);
        user.Click(IDCANCEL);
    });
    EXPECT_TRUE(SearchTrips(doc));
    // The trips left run 200-350 and 350-400: 150 + 50 = 200 business miles out of 400 - 200 =
    // 200, hence 100 percent.
    EXPECT_EQ(doc.m_lBeginMileage, 200);
    EXPECT_EQ(doc.m_lLastMileage, 400);
    EXPECT_EQ(doc.m_lBusinessMileage, 200);
    EXPECT_EQ(doc.m_lMilesToDate, 200);
    EXPECT_EQ(doc.m_strBusinessPct, "100.00");
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(SearchCommands, DeletingEveryExpenseLeavesNoExpenses) {
    AddExpense("01/05/94", 10.0f);
    AddExpense("02/01/94", 15.0f);
    Settled();
    script.Then([](DialogUser& user) {
        DeleteAll(user, 2);
        user.Click(IDOK);
    });
    EXPECT_TRUE(SearchExpenses(doc));
    EXPECT_EQ(doc.m_fExpenseTotal, 0.0f);
    // The number is right-aligned in ten characters after the dollar sign.
    EXPECT_EQ(doc.m_strExpenseTotal, "$      0.00");
    EXPECT_TRUE(doc.IsModified());
}

// Opening a dialog and leaving it, or updating an entry to what it holds, is no change; a
// recalculation that corrects a stored total, or a deleted entry, is.
TEST_F(SearchCommands, ModifiedOnlyWhenSomethingChanged) {
    using Command = bool (*)(CTresslinDoc&, QWidget*);
    const struct {
        Command command;
        Steps steps;
        bool bChanged;
    } cases[] = {
        {SearchTrips, [](DialogUser& user) { user.Click(IDCANCEL); }, false},
        {SearchExpenses, [](DialogUser& user) { user.Click(IDOK); }, false},
        {SearchMaintenance, [](DialogUser& user) { user.Esc(); }, false},
        {SearchTrips,
         [](DialogUser& user) {
             user.Click(IDC_NEXT);
             user.Click(IDC_UPDATE);
             user.Click(IDOK);
         },
         false},
        {SearchExpenses,
         [](DialogUser& user) {
             user.Fill(IDC_SEARCHDATE, u"01/05/94"_s);
             user.Click(IDC_SEARCH);
             user.Click(IDC_UPDATE);
             user.Click(IDOK);
         },
         false},
        {SearchMaintenance,
         [](DialogUser& user) {
             user.Click(IDC_DELETE);
             user.Click(IDCANCEL);
         },
         true},
        {SearchTrips,
         [](DialogUser& user) {
             user.Click(IDC_NEXT);
             user.Fill(IDC_MEMO, u"changed"_s);
             user.Click(IDC_UPDATE);
             user.Click(IDCANCEL);
         },
         true},
    };
    for (const auto& c : cases) {
        doc.DeleteContents();
        AddTrip("01/05/94", 100, 200, "a");
        AddTrip("02/01/94", 200, 350, "b");
        AddExpense("01/05/94", 10.0f);
        AddMaintenance("01/05/94", 100);
        Settled();
        script.Then(c.steps);
        EXPECT_EQ(c.command(doc, nullptr), c.bChanged);
        EXPECT_EQ(doc.IsModified(), c.bChanged);
    }

    // The expense text follows its total: whatever form a log stored it in, the same total is
    // no change.
    for (const char* stored : {"10.00", "$     10.00", "ten"}) {
        doc.m_strExpenseTotal = stored;
        doc.SetModifiedFlag(false);
        script.Then([](DialogUser& user) { user.Click(IDCANCEL); });
        EXPECT_FALSE(SearchExpenses(doc)) << stored;
        EXPECT_FALSE(doc.IsModified()) << stored;
    }

    // A stored total that the recalculation corrects is a change, whichever list was searched.
    for (const Command command : {SearchTrips, SearchExpenses, SearchMaintenance}) {
        Settled();
        doc.m_lMilesToDate += 1;
        script.Then([](DialogUser& user) { user.Click(IDCANCEL); });
        EXPECT_TRUE(command(doc, nullptr));
        EXPECT_TRUE(doc.IsModified());
    }
}

} // namespace
