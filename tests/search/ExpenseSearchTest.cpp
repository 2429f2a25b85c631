// SPDX-License-Identifier: GPL-3.0-or-later
#include "SearchFixture.h"
#include "resources/EntryDialogs.h"
#include "resources/SearchDialogs.h"
#include "search/SearchCommands.h"

#include <QComboBox>
#include <QPushButton>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const QString numberMessage = u"Please enter a number."_s;

// Starts each test with three expenses in date order at indexes 0 to 2, which the tests count on
// when they name a position. Their amounts add up to 62.50.
class ExpenseSearch : public SearchTest<SearchExpenses> {
protected:
    ExpenseSearch() {
        AddExpense("01/05/94", 10.0f, "Tolls", "bridge");
        AddExpense("01/12/94", 12.5f, "Gas & Oil", "fill up");
        AddExpense("02/01/94", 40.0f, "Tires", "front");
    }
};

TEST_F(ExpenseSearch, DialogCategoriesAndNotesLines) {
    Run([&](DialogUser& user) {
        EXPECT_EQ(user.Dialog().windowTitle(), u"Search and Edit Expenses"_s);
        EXPECT_TRUE(qobject_cast<QPushButton*>(user.Item(IDC_SEARCH))->isDefault());
        auto* pList = qobject_cast<QComboBox*>(user.Item(IDC_CATEGORY));
        ASSERT_NE(pList, nullptr);
        QStringList items;
        for (int i = 0; i < pList->count(); ++i)
            items << pList->itemText(i);
        EXPECT_EQ(items, (QStringList{u"Gas & Oil"_s, u"Inspection"_s, u"Insurance"_s,
                                      u"License/Registration"_s, u"Other"_s, u"Parking"_s,
                                      u"Parts"_s, u"Repairs"_s, u"Tires"_s, u"Tolls"_s}));
        EXPECT_EQ(pList->currentIndex(), -1);
        EXPECT_EQ(user.Text(IDC_AMOUNT), u"0."_s);

        user.Type(u"01/12/94"_s);
        user.Enter();
        EXPECT_EQ(user.Text(IDC_NOTES), u"fill up"_s);
        user.Click(IDC_NOTES);
        user.Key(Qt::Key_End, Qt::ControlModifier);
        user.Enter();
        EXPECT_EQ(user.Text(IDC_NOTES), u"fill up\n"_s);
        EXPECT_FALSE(user.Ended());
        messages.Answer(IDNO);
        user.Click(IDCANCEL);
    });
    EXPECT_THAT(messages.Texts(), ElementsAre(askUpdate));
}

TEST_F(ExpenseSearch, SearchFillsBothDatesAndClearingKeepsTheCategory) {
    Run([&](DialogUser& user) {
        // No expense is dated 01/20/94, so the search stops at the last one on or before it,
        // 01/12/94, and shows that date in both date fields.
        Search(user, u"01/20/94"_s);
        EXPECT_EQ(user.Text(IDC_SEARCHDATE), u"01/12/94"_s);
        EXPECT_EQ(user.Text(IDC_EXPDATE), u"01/12/94"_s);
        EXPECT_EQ(user.Text(IDC_AMOUNT), u"12.5"_s);
        EXPECT_EQ(user.Text(IDC_CATEGORY), u"Gas & Oil"_s);

        // This date is before the first expense, so nothing is found and no expense is current.
        // The amount goes back to "0.", but the category stays as it was.
        Search(user, u"01/01/94"_s);
        EXPECT_EQ(Current(user), -1);
        for (int nID : {int(IDC_SEARCHDATE), int(IDC_EXPDATE), int(IDC_NOTES)})
            EXPECT_EQ(user.Text(nID), u""_s);
        EXPECT_EQ(user.Text(IDC_AMOUNT), u"0."_s);
        EXPECT_EQ(user.Text(IDC_CATEGORY), u"Gas & Oil"_s);
        user.Click(IDCANCEL);
    });
    EXPECT_THAT(messages.Texts(), IsEmpty());
}

// A refused amount stops the reading before the search date: the search runs on the date the
// dialog held, which is empty until one has been read or shown.
TEST_F(ExpenseSearch, BadAmountSearchesWithTheDateHeldBefore) {
    Run([&](DialogUser& user) {
        user.Fill(IDC_AMOUNT, u"abc"_s);
        Search(user, u"02/01/94"_s);
        EXPECT_THAT(messages.Texts(), ElementsAre(numberMessage, dateMessage));
        EXPECT_EQ(user.Text(IDC_NOTES), u""_s);
        // Only the date field is emptied: the amount stays as typed.
        EXPECT_EQ(user.Text(IDC_AMOUNT), u"abc"_s);

        // With an expense shown, the amount typed is a change: No drops it and the search
        // reads the date typed.
        user.Fill(IDC_AMOUNT, u"0"_s);
        Search(user, u"01/05/94"_s);
        user.Fill(IDC_AMOUNT, u"abc"_s);
        messages.Answer(IDNO);
        Search(user, u"02/01/94"_s);
        EXPECT_THAT(messages.Texts(), ElementsAre(numberMessage, dateMessage, askUpdate));
        EXPECT_EQ(user.Text(IDC_NOTES), u"front"_s);
        EXPECT_EQ(user.Text(IDC_AMOUNT), u"40."_s);

        // Yes at OK updates, and a refused amount keeps the dialog open.
        messages.Clear();
        user.Fill(IDC_AMOUNT, u"abc"_s);
        user.Click(IDC_UPDATE);
        messages.Answer(IDYES);
        user.Click(IDOK);
        EXPECT_THAT(messages.Texts(), ElementsAre(numberMessage, askUpdate, numberMessage));
        EXPECT_FALSE(user.Ended());
        messages.Answer(IDNO);
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(At<CExpense>(doc.m_expenseList, 0).m_fAmount, 10.0f);
}

TEST_F(ExpenseSearch, UpdateStoresTheExpenseDateInDateOrder) {
    Run([&](DialogUser& user) {
        Search(user, u"01/05/94"_s);
        user.Fill(IDC_SEARCHDATE, u"zz"_s); // not used by Update
        user.Fill(IDC_EXPDATE, u"06/01/94"_s);
        user.Fill(IDC_AMOUNT, u"11.25"_s);
        user.Choose(IDC_CATEGORY, u"Parts"_s);
        user.Click(IDC_UPDATE);
        // The new date is the latest of the three, so the expense moves from index 0 to 2 and
        // stays the current one. Previous then leads to index 1, the expense of 02/01/94.
        EXPECT_EQ(Current(user), 2);
        user.Click(IDC_PREVIOUS);
        EXPECT_EQ(user.Text(IDC_NOTES), u"front"_s);
        user.Click(IDOK);
    });
    EXPECT_THAT(messages.Texts(), IsEmpty());
    EXPECT_THAT(Dates<CExpense>(doc.m_expenseList),
                ElementsAre("01/12/94", "02/01/94", "06/01/94"));
    const CExpense& moved = At<CExpense>(doc.m_expenseList, 2);
    EXPECT_EQ(moved.m_fAmount, 11.25f);
    EXPECT_EQ(moved.m_strCategory, "Parts");
    EXPECT_EQ(moved.m_strNotes, "bridge");
    // 12.50 + 40.00 + 11.25: the total has followed the changed amount.
    EXPECT_EQ(doc.m_strExpenseTotal, "$     63.75");
}

TEST_F(ExpenseSearch, SearchAndUpdateGoInCalendarOrderOverAYearEnd) {
    doc.DeleteContents();
    // Compared as text, 01/03/95 would come before both December dates. The searches and the move
    // from index 1 to 2 come out right only if the year is compared first.
    AddExpense("12/20/94", 10.0f, "Tolls", "a");
    AddExpense("12/28/94", 20.0f, "Tolls", "b");
    AddExpense("01/03/95", 30.0f, "Tolls", "c");
    Run([&](DialogUser& user) {
        Search(user, u"01/03/95"_s);
        EXPECT_EQ(user.Text(IDC_NOTES), u"c"_s);
        Search(user, u"12/31/94"_s);
        EXPECT_EQ(user.Text(IDC_NOTES), u"b"_s);
        user.Fill(IDC_EXPDATE, u"01/05/95"_s);
        user.Click(IDC_UPDATE);
        EXPECT_EQ(Current(user), 2);
        user.Click(IDOK);
    });
    EXPECT_THAT(Dates<CExpense>(doc.m_expenseList),
                ElementsAre("12/20/94", "01/03/95", "01/05/95"));
    EXPECT_THAT(messages.Texts(), IsEmpty());
}

// What the fields show reads back as what is stored, so an Update of the notes alone changes
// the notes alone.
TEST_F(ExpenseSearch, UpdateOfTheNotesAloneKeepsTheAmount) {
    // The constructor takes category, date, notes and amount, an order unlike that of AddExpense.
    // The date is the latest, so adding at the tail keeps the list in date order, at index 3.
    doc.m_expenseList.AddTail(new CExpense("Repairs", "03/01/94", "brakes", 12345.67f));
    Run([&](DialogUser& user) {
        Search(user, u"03/01/94"_s);
        EXPECT_EQ(user.Text(IDC_AMOUNT), u"12345.67"_s);
        user.Fill(IDC_NOTES, u"brakes, front"_s);
        user.Click(IDC_UPDATE);
        user.Click(IDOK);
    });
    const CExpense& updated = At<CExpense>(doc.m_expenseList, 3);
    EXPECT_EQ(updated.m_strNotes, "brakes, front");
    EXPECT_EQ(updated.m_fAmount, 12345.67f);
    EXPECT_EQ(updated.m_strCategory, "Repairs");
}

// An expense of no category, or of one that is none of the list's (though it begins like one),
// shows no choice rather than the one shown before, and Update refuses it.
TEST_F(ExpenseSearch, UpdateRefusesABadDateAndAnExpenseOfNoKnownCategory) {
    doc.m_expenseList.AddTail(new CExpense("", "03/01/94", "none", 5.0f));
    doc.m_expenseList.AddTail(new CExpense("toll", "04/01/94", "odd", 6.0f));
    const QString categoryMessage = u"Expenses must have categories!"_s;
    Run([&](DialogUser& user) {
        for (const QString& date : {u"03/01/94"_s, u"04/01/94"_s}) {
            messages.Answer(IDNO); // the refused notes of the round before are dropped
            Search(user, u"01/05/94"_s);
            messages.Clear();
            EXPECT_EQ(user.Text(IDC_CATEGORY), u"Tolls"_s);
            Search(user, date);
            EXPECT_EQ(user.Text(IDC_CATEGORY), u""_s) << date.toStdString();
            user.Fill(IDC_NOTES, u"changed"_s);
            user.Click(IDC_UPDATE);
            EXPECT_THAT(messages.Texts(), ElementsAre(categoryMessage));
            EXPECT_EQ(user.FocusID(), IDC_CATEGORY);
            messages.Clear();
        }

        messages.Answer(IDNO);
        Search(user, u"01/05/94"_s);
        messages.Clear();
        user.Fill(IDC_EXPDATE, u"6/1/94"_s);
        user.Click(IDC_UPDATE);
        EXPECT_THAT(messages.Texts(), ElementsAre(dateMessage));
        EXPECT_EQ(user.FocusID(), IDC_EXPDATE);
        messages.Answer(IDNO);
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(At<CExpense>(doc.m_expenseList, 0).m_strDate, "01/05/94");
    EXPECT_EQ(At<CExpense>(doc.m_expenseList, 3).m_strNotes, "none");
    EXPECT_EQ(At<CExpense>(doc.m_expenseList, 4).m_strCategory, "toll");
    EXPECT_EQ(At<CExpense>(doc.m_expenseList, 4).m_strNotes, "odd");
}

} // namespace
