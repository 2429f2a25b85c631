// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/TresslinDoc.h"
#include "data/Trip.h"
#include "data/TripKinds.h"
#include "logsheet/TresslinView.h"
#include "resources/EntryDialogs.h"
#include "resources/LogSheetTemplate.h"
#include "support/FixedToday.h"
#include "support/MessageRecorder.h"
#include "support/ModalScript.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;

namespace {

// A log with a vehicle and a sheet showing it, as a "Log Sheet" window holds them.
class LogSheet : public ::testing::Test {
protected:
    LogSheet() {
        doc.m_strYear = "1992";
        doc.m_strMake = "Ford";
        doc.m_strModel = "Escort";
        doc.m_lBeginMileage = 1000;
        doc.m_lLastMileage = 1000;
        doc.m_strBusinessPct = "";
        doc.m_strExpenseTotal = "$  0.00";
        view = std::make_unique<CTresslinView>();
        view->SetDocument(&doc);
        EXPECT_TRUE(view->OnCreate());
        // Not shown: on the offscreen desktop a dialog would not take the activation from it.
        view->resize(800, 600);
    }
    // The view goes first, while the log it points to, the message recorder and the script are all
    // still there.
    ~LogSheet() override { view.reset(); }

    // A complete trip in the list and as the last trip, counted in the totals.
    void ListTrip(const char* date, std::int32_t lStart, std::int32_t lEnd) {
        // The list and m_lastTrip each get their own copy, and the totals are brought up to date
        // by hand, because no dialog runs here to do it.
        doc.m_tripList.AddTail(new CTrip(date, lStart, lEnd, lEnd - lStart, "listed"));
        doc.m_lastTrip.Set(date, lStart, lEnd, lEnd - lStart, "listed");
        doc.m_lBusinessMileage += lEnd - lStart;
        doc.m_lLastMileage = lEnd;
        doc.m_lMilesToDate = lEnd - doc.m_lBeginMileage;
    }

    // Reads the text in the control itself, not the view's copy of the value, so a refresh that
    // never reached the screen is noticed. The memo is a multi-line control and needs its own
    // branch. An unknown ID fails the test and gives an empty text.
    QString Shown(int nID) const {
        QWidget* pControl = view->GetDlgItem(nID);
        if (auto* pEdit = qobject_cast<QLineEdit*>(pControl))
            return pEdit->text();
        if (auto* pMemo = qobject_cast<QPlainTextEdit*>(pControl))
            return pMemo->toPlainText();
        ADD_FAILURE() << "no field " << nID;
        return {};
    }

    void ExpectLastEntry(const QString& date, const QString& start, const QString& end,
                         const QString& total, const QString& memo) const {
        EXPECT_EQ(Shown(IDC_SHEET_LAST_DATE), date);
        EXPECT_EQ(Shown(IDC_SHEET_LAST_START), start);
        EXPECT_EQ(Shown(IDC_SHEET_LAST_END), end);
        EXPECT_EQ(Shown(IDC_SHEET_LAST_TOTAL), total);
        EXPECT_EQ(Shown(IDC_SHEET_LAST_MEMO), memo);
    }

    // Members are built in this order, so the date is fixed before the log and the view exist.
    FixedToday today;
    CTresslinDoc doc;
    std::unique_ptr<CTresslinView> view;
    MessageRecorder messages;
    ModalScript script;
};

TEST_F(LogSheet, FormDisablesEveryValueFieldButTheExpensesToDate) {
    const int disabled[] = {IDC_SHEET_YEAR,
                            IDC_SHEET_MAKE,
                            IDC_SHEET_MODEL,
                            IDC_SHEET_BEGIN_MILEAGE,
                            IDC_SHEET_MILES_TO_DATE,
                            IDC_SHEET_LAST_MILEAGE,
                            IDC_SHEET_BUSINESS_MILEAGE,
                            IDC_SHEET_BUSINESS_PCT,
                            IDC_SHEET_LAST_DATE,
                            IDC_SHEET_LAST_START,
                            IDC_SHEET_LAST_END,
                            IDC_SHEET_LAST_TOTAL,
                            IDC_SHEET_LAST_MEMO};
    // The fields only display the log. They are changed through the dialogs, never by typing here.
    for (int nID : disabled) {
        ASSERT_NE(view->GetDlgItem(nID), nullptr) << nID;
        EXPECT_FALSE(view->GetDlgItem(nID)->isEnabled()) << nID;
    }
    auto* pExpenses = qobject_cast<QLineEdit*>(view->GetDlgItem(IDC_SHEET_EXPENSE_TOTAL));
    ASSERT_NE(pExpenses, nullptr);
    EXPECT_TRUE(pExpenses->isEnabled());
    EXPECT_TRUE(pExpenses->hasFrame());
    EXPECT_NE(qobject_cast<QPlainTextEdit*>(view->GetDlgItem(IDC_SHEET_LAST_MEMO)), nullptr);
    // The default button is the one that Enter presses from a field.
    EXPECT_TRUE(qobject_cast<QPushButton*>(view->GetDlgItem(IDC_SHEET_LOG_ENTRY))->isDefault());
}

// A log holds 32-bit mileages, and the expense total as a float: the widest texts are the
// lowest mileage, the percentage of the lowest business mileage over one mile, and the lowest
// float. Each field shows its value whole in the dialog font, between its frame and the
// margin a field keeps inside it. (Year, make, model and memo are texts of any length.)
TEST_F(LogSheet, EveryValueFieldShowsTheWidestValueALogHolds) {
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    doc.m_lBeginMileage = doc.m_lLastMileage = doc.m_lBusinessMileage = doc.m_lMilesToDate = lowest;
    doc.m_lastTrip.Set("08/28/88", lowest, lowest, lowest, "");
    doc.m_strBusinessPct = CTresslinDoc::BusinessPctText(lowest, 1);
    doc.SetExpenseTotal(std::numeric_limits<float>::lowest());
    view->OnInitialUpdate();
    ASSERT_EQ(Shown(IDC_SHEET_BUSINESS_PCT), u"-214748364800.00"_s);
    ASSERT_EQ(Shown(IDC_SHEET_EXPENSE_TOTAL), u"$-340282346638528859811704183484516925440.00"_s);
    const int fields[] = {IDC_SHEET_BEGIN_MILEAGE, IDC_SHEET_MILES_TO_DATE,
                          IDC_SHEET_LAST_MILEAGE,  IDC_SHEET_BUSINESS_MILEAGE,
                          IDC_SHEET_BUSINESS_PCT,  IDC_SHEET_LAST_DATE,
                          IDC_SHEET_LAST_START,    IDC_SHEET_LAST_END,
                          IDC_SHEET_LAST_TOTAL,    IDC_SHEET_EXPENSE_TOTAL};
    constexpr int innerMargin = 2; // what a field keeps free on each side of its text
    for (const int nID : fields) {
        const auto* pField = qobject_cast<const QLineEdit*>(view->GetDlgItem(nID));
        ASSERT_NE(pField, nullptr) << nID;
        const int nFrame =
            pField->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, pField);
        const QMargins margins = pField->textMargins();
        const int nRoom =
            pField->width() - 2 * (nFrame + innerMargin) - margins.left() - margins.right();
        EXPECT_LE(pField->fontMetrics().horizontalAdvance(pField->text()), nRoom)
            << nID << ": " << qPrintable(pField->text());
    }
}

TEST_F(LogSheet, CopiesStartAtZeroAndTheDefaultTexts) {
    // No log is attached and no window created, so these are the constructor's own values.
    const CTresslinView fresh;
    EXPECT_EQ(fresh.m_lBeginMileage, 0);
    EXPECT_EQ(fresh.m_lLastMileage, 0);
    EXPECT_TRUE(fresh.m_strYear.IsEmpty());
    EXPECT_TRUE(fresh.m_strLastDate.IsEmpty());
    EXPECT_EQ(fresh.m_strBusinessPct, "00.00");
    EXPECT_EQ(fresh.m_strExpenseTotal, "$  0.00");
}

TEST_F(LogSheet, InitialUpdateShowsTheLogWithoutMarkingItModified) {
    // The ending mileage of 0 makes this an open trip, which the sheet shows as it is. The stored
    // line break of two characters reads back from the memo control as a single newline.
    doc.m_lastTrip.Set("04/01/94", 1000, 0, 0, "first line\r\nsecond line");
    view->OnInitialUpdate();
    EXPECT_EQ(Shown(IDC_SHEET_YEAR), u"1992"_s);
    EXPECT_EQ(Shown(IDC_SHEET_MAKE), u"Ford"_s);
    EXPECT_EQ(Shown(IDC_SHEET_MODEL), u"Escort"_s);
    EXPECT_EQ(Shown(IDC_SHEET_BEGIN_MILEAGE), u"1000"_s);
    EXPECT_EQ(Shown(IDC_SHEET_LAST_MILEAGE), u"1000"_s);
    EXPECT_EQ(Shown(IDC_SHEET_MILES_TO_DATE), u"0"_s);
    EXPECT_EQ(Shown(IDC_SHEET_EXPENSE_TOTAL), u"$  0.00"_s);
    ExpectLastEntry(u"04/01/94"_s, u"1000"_s, u"0"_s, u"0"_s, u"first line\nsecond line"_s);
    // Opening a window must not make an untouched log ask to be saved, so the first filling leaves
    // the flag alone, unlike OnUpdate.
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(LogSheet, UpdateRefreshesAndMarksModifiedEvenWhenNothingChanged) {
    view->OnInitialUpdate();
    auto* pExpenses = qobject_cast<QLineEdit*>(view->GetDlgItem(IDC_SHEET_EXPENSE_TOTAL));
    pExpenses->setFocus();
    // With everything selected, the typed 99 replaces the old total instead of joining it.
    pExpenses->selectAll();
    QTest::keyClicks(pExpenses, u"99"_s);
    EXPECT_EQ(pExpenses->text(), u"99"_s);
    // Typing into the total changes only the control; the log keeps its own figure.
    EXPECT_EQ(doc.m_strExpenseTotal, "$  0.00");

    // The refresh copies from the log to the sheet, so the typed 99 is lost. The log is marked
    // modified although none of its values changed.
    view->OnUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(pExpenses->text(), u"$  0.00"_s);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(LogSheet, EnterRunsLogEntryUnlessAnotherButtonHasTheFocus) {
    view->OnInitialUpdate();
    view->GetDlgItem(IDC_SHEET_EXPENSE_TOTAL)->setFocus();
    script.Then([](DialogUser& user) {
        EXPECT_EQ(user.Dialog().windowTitle(), u"Log Entry"_s);
        user.Esc();
    });
    // The focus is in a text field, so the key goes to the default button and opens the trip
    // dialog.
    QTest::keyClick(view->GetDlgItem(IDC_SHEET_EXPENSE_TOTAL), Qt::Key_Return);
    EXPECT_EQ(script.Shown(), 1);

    view->GetDlgItem(IDC_SHEET_EXPENSES)->setFocus();
    script.Then([](DialogUser& user) {
        EXPECT_EQ(user.Dialog().windowTitle(), u"Expenses"_s);
        user.Esc();
    });
    // A button that has the focus takes Enter itself, ahead of the default one.
    QTest::keyClick(view->GetDlgItem(IDC_SHEET_EXPENSES), Qt::Key_Return);
    EXPECT_EQ(script.Shown(), 2);
    // Both dialogs were cancelled: nothing to refresh.
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(LogSheet, LogEntryRefreshesTheSheet) {
    view->OnInitialUpdate();
    script.Then([](DialogUser& user) {
        user.Fill(IDC_STARTING, u"1000"_s);
        user.Fill(IDC_ENDING, u"1150"_s);
        user.Fill(IDC_MEMO, u"to the depot"_s);
        user.Click(IDC_ENTRY_OK);
    });
    QTest::mouseClick(view->GetDlgItem(IDC_SHEET_LOG_ENTRY), Qt::LeftButton);
    // The date was not typed: it is the dialog's own default, today. The total is 1150 - 1000 =
    // 150.
    ExpectLastEntry(u"04/18/94"_s, u"1000"_s, u"1150"_s, u"150"_s, u"to the depot"_s);
    EXPECT_EQ(Shown(IDC_SHEET_BUSINESS_MILEAGE), u"150"_s);
    EXPECT_EQ(Shown(IDC_SHEET_LAST_MILEAGE), u"1150"_s);
    EXPECT_EQ(Shown(IDC_SHEET_MILES_TO_DATE), u"150"_s);
    // The trip covers all the miles since the beginning mileage: 150 of 150.
    EXPECT_EQ(Shown(IDC_SHEET_BUSINESS_PCT), u"100.00"_s);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(LogSheet, ExpensesRefreshTheTotalAndMaintenanceLeavesTheSheetAlone) {
    view->OnInitialUpdate();
    script.Then([](DialogUser& user) {
        user.Fill(IDC_AMOUNT, u"25"_s);
        user.Choose(IDC_CATEGORY, u"Tolls"_s);
        // Done stores the amount still in the field before it closes the dialog, so no click on
        // Add is needed.
        user.Click(IDC_DONE);
    });
    QTest::mouseClick(view->GetDlgItem(IDC_SHEET_EXPENSES), Qt::LeftButton);
    EXPECT_EQ(Shown(IDC_SHEET_EXPENSE_TOTAL), u"$     25.00"_s);

    // Text typed into the total shows until a refresh; Maintenance refreshes nothing.
    auto* pExpenses = qobject_cast<QLineEdit*>(view->GetDlgItem(IDC_SHEET_EXPENSE_TOTAL));
    // Text that differs from the log's total acts as a marker: any refresh would overwrite it.
    pExpenses->setText(u"typed"_s);
    script.Then([](DialogUser& user) {
        user.Fill(IDC_MILEAGE, u"1200"_s);
        user.Fill(IDC_DESCRIPTION, u"oil change"_s);
        user.Click(IDC_ENTRY_OK);
    });
    QTest::mouseClick(view->GetDlgItem(IDC_SHEET_MAINTENANCE), Qt::LeftButton);
    EXPECT_EQ(doc.m_maintList.GetCount(), 1);
    EXPECT_EQ(pExpenses->text(), u"typed"_s);
    // This says nothing about Maintenance alone, as the expense above has already modified the
    // log.
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(LogSheet, DeleteLastEntryWithNoListedTripChangesNothing) {
    doc.m_lastTrip.Set("04/01/94", 1000, 0, 0, "open");
    view->OnInitialUpdate();
    // With no listed trip there is nothing to fall back on, so even the open trip stays.
    QTest::mouseClick(view->GetDlgItem(IDC_SHEET_DELETE_LAST), Qt::LeftButton);
    ExpectLastEntry(u"04/01/94"_s, u"1000"_s, u"0"_s, u"0"_s, u"open"_s);
    EXPECT_EQ(doc.m_lastTrip.m_strMemo, "open");
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(LogSheet, DeleteLastEntryDiscardsTheOpenTrip) {
    ListTrip("04/01/94", 1000, 1100);
    ListTrip("04/02/94", 1100, 1180);
    doc.m_lastTrip.Set("04/03/94", 1180, 0, 0, "open");
    view->OnInitialUpdate();
    messages.Answer(IDYES);
    QTest::mouseClick(view->GetDlgItem(IDC_SHEET_DELETE_LAST), Qt::LeftButton);
    ExpectLastEntry(u"04/02/94"_s, u"1100"_s, u"1180"_s, u"80"_s, u"listed"_s);
    EXPECT_EQ(doc.m_lastTrip.m_bComplete, 1);
    EXPECT_EQ(doc.m_tripList.GetCount(), 2);
    EXPECT_EQ(doc.m_lBusinessMileage, 180);
    EXPECT_EQ(doc.m_lLastMileage, 1180);
    EXPECT_EQ(doc.m_lMilesToDate, 180);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(LogSheet, DeleteLastEntryRemovesTheLatestListedTripEachTime) {
    // Entered out of date order: the list's tail is the later date, not the later entry.
    doc.m_tripList.AddTail(new CTrip("04/01/94", 1000, 1100, 100, "first"));
    doc.m_tripList.AddTail(new CTrip("04/05/94", 1300, 1350, 50, "latest"));
    doc.m_tripList.InsertBefore(doc.m_tripList.GetTailPosition(),
                                new CTrip("04/02/94", 1100, 1300, 200, "entered last"));
    doc.m_lastTrip.Set("04/02/94", 1100, 1300, 200, "entered last");
    doc.m_lBusinessMileage = 350;
    doc.m_lLastMileage = 1350;
    doc.m_lMilesToDate = 350;
    view->OnInitialUpdate();

    messages.Answer(IDYES);
    QTest::mouseClick(view->GetDlgItem(IDC_SHEET_DELETE_LAST), Qt::LeftButton);
    EXPECT_EQ(doc.m_tripList.GetCount(), 2);
    ExpectLastEntry(u"04/02/94"_s, u"1100"_s, u"1300"_s, u"200"_s, u"entered last"_s);
    EXPECT_EQ(Shown(IDC_SHEET_BUSINESS_MILEAGE), u"300"_s);
    EXPECT_EQ(Shown(IDC_SHEET_LAST_MILEAGE), u"1300"_s);
    EXPECT_EQ(Shown(IDC_SHEET_MILES_TO_DATE), u"300"_s);
    EXPECT_TRUE(doc.IsModified());

    messages.Answer(IDYES);
    QTest::mouseClick(view->GetDlgItem(IDC_SHEET_DELETE_LAST), Qt::LeftButton);
    EXPECT_EQ(doc.m_tripList.GetCount(), 1);
    ExpectLastEntry(u"04/01/94"_s, u"1000"_s, u"1100"_s, u"100"_s, u"first"_s);
    EXPECT_EQ(Shown(IDC_SHEET_BUSINESS_MILEAGE), u"100"_s);
    EXPECT_EQ(doc.m_lBeginMileage, 1000);
}

// January's trip, entered after December's, is the last trip of a log kept over a year end.
TEST_F(LogSheet, DeleteLastEntryAfterAYearEndRemovesJanuary) {
    doc.m_lBeginMileage = 500;
    ListTrip("12/20/94", 500, 600);
    ListTrip("12/28/94", 600, 700);
    view->OnInitialUpdate();
    script.Then([](DialogUser& user) {
        user.Fill(IDC_DATE, u"01/03/95"_s);
        user.Fill(IDC_STARTING, u"700"_s);
        user.Fill(IDC_ENDING, u"800"_s);
        user.Click(IDC_ENTRY_OK);
    });
    script.Then([](DialogUser& user) { user.Esc(); }); // no reading at the start of 1995
    QTest::mouseClick(view->GetDlgItem(IDC_SHEET_LOG_ENTRY), Qt::LeftButton);
    EXPECT_EQ(Shown(IDC_SHEET_LAST_MILEAGE), u"800"_s);
    EXPECT_EQ(Shown(IDC_SHEET_MILES_TO_DATE), u"300"_s);

    messages.Answer(IDYES);
    QTest::mouseClick(view->GetDlgItem(IDC_SHEET_DELETE_LAST), Qt::LeftButton);
    ASSERT_EQ(doc.m_tripList.GetCount(), 2);
    EXPECT_EQ(static_cast<const CTrip*>(doc.m_tripList.GetTail())->m_strDate, "12/28/94");
    ExpectLastEntry(u"12/28/94"_s, u"600"_s, u"700"_s, u"100"_s, u"listed"_s);
    EXPECT_EQ(Shown(IDC_SHEET_BUSINESS_MILEAGE), u"200"_s);
    EXPECT_EQ(Shown(IDC_SHEET_LAST_MILEAGE), u"700"_s);
    EXPECT_EQ(Shown(IDC_SHEET_MILES_TO_DATE), u"200"_s);
}

TEST_F(LogSheet, DeletingTheOnlyListedTripLeavesAnEmptyOpenTrip) {
    doc.m_lBeginMileage = 900;
    ListTrip("04/01/94", 1000, 1100);
    view->OnInitialUpdate();
    messages.Answer(IDYES);
    QTest::mouseClick(view->GetDlgItem(IDC_SHEET_DELETE_LAST), Qt::LeftButton);
    EXPECT_TRUE(doc.m_tripList.IsEmpty());
    ExpectLastEntry(u""_s, u"0"_s, u"0"_s, u"0"_s, u""_s);
    EXPECT_EQ(doc.m_lastTrip.m_bComplete, 0);
    EXPECT_EQ(doc.m_lBusinessMileage, 0);
    EXPECT_EQ(doc.m_lLastMileage, 900);
    EXPECT_EQ(doc.m_lMilesToDate, 0);
    EXPECT_EQ(Shown(IDC_SHEET_BEGIN_MILEAGE), u"900"_s);
    EXPECT_TRUE(doc.IsModified());

    // Nothing is left to delete.
    doc.SetModifiedFlag(false);
    QTest::mouseClick(view->GetDlgItem(IDC_SHEET_DELETE_LAST), Qt::LeftButton);
    EXPECT_FALSE(doc.IsModified());
}

// The question names the trip that goes, which the sheet's last entry need not show; No, the
// default, keeps everything.
TEST_F(LogSheet, DeleteLastEntryNamesTheTripItDeletesAndAsks) {
    const struct {
        const char* what;
        std::function<void(CTrip& last)> lastTrip;
        int nAnswer;
        QString question;
        int nListedAfter;
        const char* lastDateAfter;
    } cases[] = {
        {"the last listed trip, kept", [](CTrip&) {}, IDNO,
         u"Delete the trip of 02/20/95, 800 to 900?"_s, 2, "02/20/95"},
        {"the last listed trip", [](CTrip&) {}, IDYES,
         u"Delete the trip of 02/20/95, 800 to 900?"_s, 1, "02/10/95"},
        {"a back-dated trip shown",
         [](CTrip& last) { last.Set("02/01/95", 600, 700, 100, "late"); }, IDYES,
         u"Delete the trip of 02/20/95, 800 to 900?"_s, 1, "02/10/95"},
        {"none shown, as after an import", [](CTrip& last) { last.Clear(); }, IDYES,
         u"Delete the trip of 02/20/95, 800 to 900?"_s, 1, "02/10/95"},
        {"the open trip", [](CTrip& last) { last.Set("02/21/95", 900, 0, 0, "open"); }, IDYES,
         u"Delete the trip of 02/21/95, 900 to 0?"_s, 2, "02/20/95"},
        {"the open trip, kept", [](CTrip& last) { last.Set("02/21/95", 900, 0, 0, "open"); }, IDNO,
         u"Delete the trip of 02/21/95, 900 to 0?"_s, 2, "02/21/95"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        doc.DeleteContents();
        doc.m_lBeginMileage = 700;
        ListTrip("02/10/95", 700, 800);
        ListTrip("02/20/95", 800, 900);
        c.lastTrip(doc.m_lastTrip);
        view->OnInitialUpdate();
        doc.SetModifiedFlag(false);
        messages.Clear();
        messages.Answer(c.nAnswer);
        QTest::mouseClick(view->GetDlgItem(IDC_SHEET_DELETE_LAST), Qt::LeftButton);
        EXPECT_THAT(messages.Texts(), ElementsAre(c.question));
        EXPECT_THAT(messages.Types(), ElementsAre(MB_YESNO | MB_ICONEXCLAMATION));
        EXPECT_EQ(doc.m_tripList.GetCount(), c.nListedAfter);
        EXPECT_EQ(doc.m_lastTrip.m_strDate, c.lastDateAfter);
        EXPECT_EQ(doc.IsModified(), c.nAnswer == IDYES);
    }
}

// The latest trip of any kind goes, its kind named when it is no business trip; the sheet then
// shows the latest trip left, and only a business trip takes business miles along.
TEST_F(LogSheet, DeleteLastEntryTakesTheLatestTripOfAnyKind) {
    const auto trip = [](const char* date, std::int32_t lStart, std::int32_t lEnd, TripKind kind) {
        auto* pTrip = new CTrip(date, lStart, lEnd, lEnd - lStart, "memo");
        pTrip->m_kind = kind;
        pTrip->m_strDestination = "Depot";
        return pTrip;
    };
    const struct {
        const char* what;
        TripKind latestKind;
        bool bOpenCharity;
        QString question;
        int nBusinessAfter;
        int nOthersAfter;
        const char* lastDateAfter;
        TripKind lastKindAfter;
        std::int32_t lBusinessMiles;
        std::int32_t lLastMileage;
    } cases[] = {
        {"a personal trip after a business one", TripKind::personal, false,
         u"Delete the personal trip of 02/20/95, 800 to 900?"_s, 2, 0, "02/15/95",
         TripKind::business, 200, 800},
        {"a business trip after a medical one", TripKind::business, false,
         u"Delete the trip of 02/20/95, 800 to 900?"_s, 1, 1, "02/15/95", TripKind::medical, 100,
         800},
        {"an open charity trip", TripKind::business, true,
         u"Delete the charity trip of 02/21/95, 900 to 0?"_s, 2, 1, "02/20/95", TripKind::business,
         200, 900},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        doc.DeleteContents();
        doc.m_lBeginMileage = 600;
        doc.m_tripList.AddTail(trip("02/10/95", 600, 700, TripKind::business));
        const TripKind middle =
            c.latestKind == TripKind::business ? TripKind::medical : TripKind::business;
        TripListOf(doc, middle).AddTail(trip("02/15/95", 700, 800, middle));
        TripListOf(doc, c.latestKind).AddTail(trip("02/20/95", 800, 900, c.latestKind));
        doc.RecalcTotals();
        doc.m_lastTrip = *static_cast<const CTrip*>(TripListOf(doc, c.latestKind).GetTail());
        if (c.bOpenCharity) {
            doc.m_lastTrip.Set("02/21/95", 900, 0, 0, "open");
            doc.m_lastTrip.m_kind = TripKind::charity;
        }
        view->OnInitialUpdate();
        messages.Clear();
        messages.Answer(IDYES);
        QTest::mouseClick(view->GetDlgItem(IDC_SHEET_DELETE_LAST), Qt::LeftButton);
        EXPECT_THAT(messages.Texts(), ElementsAre(c.question));
        EXPECT_EQ(doc.m_tripList.GetCount(), c.nBusinessAfter);
        EXPECT_EQ(doc.m_otherTripList.GetCount(), c.nOthersAfter);
        EXPECT_EQ(doc.m_lastTrip.m_strDate, c.lastDateAfter);
        EXPECT_EQ(doc.m_lastTrip.m_kind, c.lastKindAfter);
        EXPECT_EQ(doc.m_lastTrip.m_strDestination, "Depot");
        EXPECT_EQ(doc.m_lBusinessMileage, c.lBusinessMiles);
        EXPECT_EQ(doc.m_lLastMileage, c.lLastMileage);
        EXPECT_EQ(doc.m_lMilesToDate, c.lLastMileage - 600);
    }
}

} // namespace
