// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntryFixture.h"
#include "entry/EntryCommands.h"
#include "resources/EntryDialogs.h"
#include "support/TakingFocus.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;

namespace {

const QString noCategory = u"Expenses must have categories!"_s;

// One expense typed in and closed with `button`.
ModalScript::Script Expense(const QString& category, const QString& amount, int nButton) {
    // Everything is captured by value, because the script runs only when the dialog is shown,
    // after this function has returned.
    return [=](DialogUser& user) {
        user.Fill(IDC_AMOUNT, amount);
        // An empty category leaves the list without a choice, which is how the missing-category
        // test gets there.
        if (!category.isEmpty())
            user.Choose(IDC_CATEGORY, category);
        user.Click(nButton);
    };
}

void ExpectEmptyDialog(DialogUser& user) {
    // The amount field starts with 0. and the date with the day the fixture holds as today.
    EXPECT_EQ(user.Text(IDC_AMOUNT), u"0."_s);
    EXPECT_EQ(qobject_cast<QComboBox*>(user.Item(IDC_CATEGORY))->currentIndex(), -1);
    EXPECT_EQ(user.Text(IDC_EXPDATE), u"04/18/94"_s);
    EXPECT_EQ(user.Text(IDC_NOTES), u""_s);
}

using Expenses = EntryTest;

TEST_F(Expenses, OpensWithSortedCategoriesNoneChosen) {
    script.Then([](DialogUser& user) {
        EXPECT_EQ(user.Dialog().windowTitle(), u"Expenses"_s);
        auto* pList = qobject_cast<QComboBox*>(user.Item(IDC_CATEGORY));
        QStringList items;
        for (int i = 0; i < pList->count(); ++i)
            items << pList->itemText(i);
        EXPECT_EQ(items, QStringList({u"Gas & Oil"_s, u"Inspection"_s, u"Insurance"_s,
                                      u"License/Registration"_s, u"Other"_s, u"Parking"_s,
                                      u"Parts"_s, u"Repairs"_s, u"Tires"_s, u"Tolls"_s}));
        ExpectEmptyDialog(user);
        EXPECT_EQ(user.FocusID(), IDC_AMOUNT);
        EXPECT_TRUE(user.AllSelected(IDC_AMOUNT));
        user.Enter();
        EXPECT_EQ(user.FocusID(), IDC_CATEGORY);
        user.Enter();
        EXPECT_EQ(user.FocusID(), IDC_NOTES);
        user.Esc();
    });
    EXPECT_FALSE(EnterExpenses(doc));
}

// The rows of a dropped list that the user sees whole.
int RowsShown(QComboBox& box) {
    QAbstractItemView* pView = box.view();
    int nRows = 0;
    for (int i = 0; i < box.count(); ++i) {
        // Both rectangles are in viewport coordinates; contains wants the whole row inside, so a
        // row cut off at the edge is not counted.
        if (pView->viewport()->rect().contains(pView->visualRect(pView->model()->index(i, 0))))
            ++nRows;
    }
    return nRows;
}

TEST_F(Expenses, TheCategoryListDropsSixRowsWithAScrollBar) {
    script.Then([](DialogUser& user) {
        auto* pList = qobject_cast<QComboBox*>(user.Item(IDC_CATEGORY));
        user.Click(IDC_CATEGORY);
        ASSERT_TRUE(pList->view()->isVisible());
        EXPECT_EQ(RowsShown(*pList), 6);
        EXPECT_TRUE(pList->view()->verticalScrollBar()->isVisible());
        pList->hidePopup();
        user.Esc();
    });
    EXPECT_FALSE(EnterExpenses(doc));
}

TEST_F(Expenses, AFailedDateCheckLeavesTheCategoryListClosed) {
    messages.WhileShown(TakingFocus());
    script.Then([&](DialogUser& user) {
        auto* pList = qobject_cast<QComboBox*>(user.Item(IDC_CATEGORY));
        user.Fill(IDC_EXPDATE, u"4/18/94"_s);
        // The click takes the focus from the bad date, so the check runs first; its refusal must
        // send the focus back and keep the click from opening the list.
        user.Click(IDC_CATEGORY);
        EXPECT_EQ(messages.Texts().size(), 1u);
        EXPECT_EQ(user.FocusID(), IDC_EXPDATE);
        EXPECT_FALSE(pList->view()->isVisible());
        pList->hidePopup();
        user.Esc();
    });
    EXPECT_FALSE(EnterExpenses(doc));
}

TEST_F(Expenses, DoneStoresOneExpenseAtTheEnd) {
    doc.m_expenseList.AddTail(new CExpense("Tolls", "12/01/94", "", 1.0f));
    script.Then([](DialogUser& user) {
        user.Fill(IDC_AMOUNT, u"12.5"_s);
        user.Choose(IDC_CATEGORY, u"Gas & Oil"_s);
        user.Fill(IDC_NOTES, u"fill up"_s);
        user.Click(IDC_DONE);
    });
    EXPECT_TRUE(EnterExpenses(doc));
    ASSERT_EQ(doc.m_expenseList.GetCount(), 2);
    const CExpense& stored = Tail<CExpense>(doc.m_expenseList);
    EXPECT_EQ(stored.m_strCategory, "Gas & Oil");
    EXPECT_EQ(stored.m_strDate, "04/18/94");
    EXPECT_EQ(stored.m_strNotes, "fill up");
    EXPECT_EQ(stored.m_fAmount, 12.5f);
    // The total is that of the listed amounts, the one there before included.
    EXPECT_EQ(doc.m_fExpenseTotal, 13.5f);
    EXPECT_EQ(doc.m_strExpenseTotal, "$     13.50");
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(Expenses, AddRepeatsWithAnEmptyDialogUntilCancel) {
    script.Then(Expense(u"Tires"_s, u"10.10"_s, IDC_ADD))
        .Then([](DialogUser& user) {
            ExpectEmptyDialog(user);
            Expense(u"Parts"_s, u"15.15"_s, IDC_ADD)(user);
        })
        .Then(Expense(u"Other"_s, u"1"_s, IDC_ADD))
        .Then(Expense(u"Tolls"_s, u"99"_s, IDCANCEL));
    // The last step types 99 and cancels, which drops that entry but not the ones added before:
    // 10.10 + 15.15 + 1 = 26.25.
    EXPECT_TRUE(EnterExpenses(doc));
    EXPECT_EQ(script.Shown(), 4);
    EXPECT_EQ(doc.m_expenseList.GetCount(), 3);
    EXPECT_EQ(doc.m_strExpenseTotal, "$     26.25");
}

TEST_F(Expenses, AddAndDoneWithAnUnreadableAmountKeepTheDialogOpen) {
    const struct {
        int nButton;
        const char* amount;
    } cases[] = {{IDC_ADD, "abc"}, {IDC_DONE, "1e39"}};
    // abc is no number, and 1e39 lies beyond the largest float, about 3.4e38; both get the same
    // refusal. The log is not emptied between the rounds, so it ends with two expenses and 7 + 7 =
    // 14.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        messages.Clear();
        script.Then([&](DialogUser& user) {
            user.Fill(IDC_AMOUNT, QString::fromLatin1(c.amount));
            user.Choose(IDC_CATEGORY, u"Tires"_s);
            user.Fill(IDC_NOTES, u"kept"_s);
            user.Click(c.nButton);
            EXPECT_FALSE(user.Ended());
            EXPECT_THAT(messages.Texts(), ElementsAre(u"Please enter a number."_s));
            EXPECT_EQ(user.FocusID(), IDC_AMOUNT);
            EXPECT_TRUE(user.AllSelected(IDC_AMOUNT));
            EXPECT_EQ(user.Text(IDC_CATEGORY), u"Tires"_s);
            EXPECT_EQ(user.Text(IDC_NOTES), u"kept"_s);
            user.Type(u"7"_s);
            user.Click(c.nButton);
        });
        // A successful Add shows the dialog again and needs a step to close it; Done needs none.
        if (c.nButton == IDC_ADD)
            script.Then([](DialogUser& user) { user.Esc(); });
        EXPECT_TRUE(EnterExpenses(doc));
        EXPECT_EQ(messages.Texts().size(), 1u) << "no word of a missing category";
    }
    ASSERT_EQ(doc.m_expenseList.GetCount(), 2);
    EXPECT_EQ(Tail<CExpense>(doc.m_expenseList).m_strCategory, "Tires");
    EXPECT_EQ(Tail<CExpense>(doc.m_expenseList).m_strNotes, "kept");
    EXPECT_EQ(doc.m_fExpenseTotal, 14.0f);
}

TEST_F(Expenses, DateCheckOnLeavingTheDateField) {
    script.Then([&](DialogUser& user) {
        user.Fill(IDC_EXPDATE, u"04/18/1994"_s);
        // Leaving the date field for the button runs the check: ten characters are refused, the
        // field is emptied and Done does not go through. Esc then leaves without a second message.
        user.Click(IDC_DONE);
        EXPECT_FALSE(user.Ended());
        EXPECT_EQ(user.FocusID(), IDC_EXPDATE);
        EXPECT_EQ(user.Text(IDC_EXPDATE), u""_s);
        user.Esc();
    });
    EXPECT_FALSE(EnterExpenses(doc));
    EXPECT_THAT(messages.Texts(),
                ElementsAre(u"Date format must be mm/dd/yy\nExample : 04/18/94"_s));
}

TEST_F(Expenses, OneMessageAtATime) {
    const QString badDate = u"Date format must be mm/dd/yy\nExample : 04/18/94"_s;
    messages.WhileShown(TakingFocus());
    script.Then([&](DialogUser& user) {
        user.Fill(IDC_AMOUNT, u"abc"_s);
        user.Fill(IDC_EXPDATE, u"4/1/94"_s);
        user.Click(IDC_NOTES);
        // The amount is read first: its refusal is all the user hears of, and it is the
        // field to mend.
        EXPECT_THAT(messages.Texts(), ElementsAre(u"Please enter a number."_s));
        EXPECT_EQ(user.FocusID(), IDC_AMOUNT);
        EXPECT_TRUE(user.AllSelected(IDC_AMOUNT));
        // The date still stands as typed: a failed check would have emptied it, so it was not
        // tested.
        EXPECT_EQ(user.Text(IDC_EXPDATE), u"4/1/94"_s);

        // Mended, the amount lets the date be tested, at the latest by Done.
        user.Type(u"5"_s);
        user.Choose(IDC_CATEGORY, u"Parts"_s);
        user.Click(IDC_DONE);
        EXPECT_FALSE(user.Ended());
        EXPECT_THAT(messages.Texts(), ElementsAre(u"Please enter a number."_s, badDate));
        EXPECT_EQ(user.FocusID(), IDC_EXPDATE);
        EXPECT_EQ(user.Text(IDC_EXPDATE), u""_s);
        // The dialog writes the amount back in its own form, so the typed 5 now reads 5. with a
        // point.
        EXPECT_EQ(user.Text(IDC_AMOUNT), u"5."_s);

        user.Type(u"04/01/94"_s);
        user.Click(IDC_DONE);
    });
    EXPECT_TRUE(EnterExpenses(doc));
    ASSERT_EQ(doc.m_expenseList.GetCount(), 1);
    EXPECT_EQ(Tail<CExpense>(doc.m_expenseList).m_strDate, "04/01/94");
    EXPECT_EQ(messages.Texts().size(), 2u);
}

TEST_F(Expenses, PlacedByDateUnlessDatedToday) {
    doc.m_expenseList.AddTail(new CExpense("Tolls", "01/15/94", "", 1.0f));
    doc.m_expenseList.AddTail(new CExpense("Tolls", "02/01/94", "", 1.0f));
    // Enters the same date twice under a different today. While today is 04/18/94, 01/15/94 goes
    // behind the entry of equal date and before 02/01/94; once today is 01/15/94, the same text
    // goes to the end of the list.
    const auto enter = [&] {
        script.Then([](DialogUser& user) {
            user.Fill(IDC_EXPDATE, u"01/15/94"_s);
            user.Fill(IDC_NOTES, u"new"_s);
            Expense(u"Tires"_s, u"2"_s, IDC_DONE)(user);
        });
        ASSERT_TRUE(EnterExpenses(doc));
    };
    enter();
    today.Set(QDate(1994, 1, 15));
    enter();
    std::vector<std::string> notes;
    for (POSITION pos = doc.m_expenseList.GetHeadPosition(); pos;)
        notes.push_back(static_cast<CExpense*>(doc.m_expenseList.GetNext(pos))->m_strNotes.str());
    EXPECT_THAT(Dates<CExpense>(doc.m_expenseList),
                ElementsAre("01/15/94", "01/15/94", "02/01/94", "01/15/94"));
    EXPECT_THAT(notes, ElementsAre("", "new", "", "new"));
}

TEST_F(Expenses, NoMemoryTakesBackTheWholeCommand) {
    doc.m_fExpenseTotal = 3.0f;
    // This text lacks the dollar sign and padding that AddExpenseAmount writes, so the check at
    // the end holds only if the old text itself is put back, not formatted again from the number.
    doc.m_strExpenseTotal = "3.00";
    script.Then(Expense(u"Tires"_s, u"10"_s, IDC_ADD)).Then(Expense(u"Parts"_s, u"20"_s, IDC_DONE));
    // Made only after the script is queued, so the setup runs without it. A failure during the
    // command must undo all of it, including whatever an earlier Add put in the list.
    const FailingAllocation failing(2);
    EXPECT_FALSE(EnterExpenses(doc));
    EXPECT_THAT(messages.Texts(), ElementsAre(u"Command failed."_s));
    EXPECT_TRUE(doc.m_expenseList.IsEmpty());
    EXPECT_EQ(doc.m_fExpenseTotal, 3.0f);
    EXPECT_EQ(doc.m_strExpenseTotal, "3.00");
}

} // namespace
