// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"

#include "platform/ui/FormView.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/View.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>

#include <gmock/gmock.h>

#include <map>
#include <vector>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;

namespace {

// The texts keep their & mnemonic marks, so the expected titles carry them too. The order is that
// of the menu bar.
QStringList MenuTitles(const CMDIFrameWnd& frame) {
    QStringList titles;
    for (QAction* pAction : frame.menuBar()->actions())
        titles << pAction->text();
    return titles;
}

using Commands = AppTest;

TEST_F(Commands, StartsEmptyAndMaximisedWithTheMainMenu) {
    Start();
    EXPECT_TRUE(Frame().windowState() & Qt::WindowMaximized);
    EXPECT_EQ(Frame().windowTitle(), u"TRESSLIN Windows Application"_s);
    EXPECT_EQ(OpenLogs(), 0u);
    // Start was given an empty command line, and that must not lead to a New Vehicle dialog or a
    // log.
    EXPECT_EQ(script.Shown(), 0);
    EXPECT_EQ(MenuTitles(Frame()), QStringList({u"&File"_s, u"&View"_s, u"&Help"_s}));
    EXPECT_EQ(Frame().GetStatusBar()->GetMessageText(), u"Ready"_s);
}

// Which commands something takes, with no log window and in a "Log Sheet" window.
TEST_F(Commands, CommandsNothingTakesAreGreyed) {
    // One row holds the expected state of a command twice: bEmpty before the first log exists,
    // bLogSheet once a log sheet is active. A command that differs between the two is one that the
    // log window or its document takes.
    struct Case {
        unsigned nID;
        bool bEmpty;
        bool bLogSheet;
    };
    const Case cases[] = {
        {ID_FILE_NEW, true, true},
        {ID_FILE_OPEN, true, true},
        {ID_FILE_PRINT_SETUP, true, true},
        {ID_APP_EXIT, true, true},
        {ID_APP_ABOUT, true, true},
        {ID_FILE_CLOSE, false, true},
        {ID_FILE_SAVE, false, true},
        {ID_FILE_SAVE_AS, false, true},
        {ID_LOG_ENTRY, false, true},
        {ID_MAINTENANCE_ENTRY, false, true},
        {ID_EXPENSE_ENTRY, false, true},
        {ID_FILE_PRINT, false, true}, // the log sheet prints the summary
        {ID_LOG_SHEET, true, true},   // the window commands always answer
        {ID_TRIP_LOG, true, true},
        {ID_MAINTENANCE_LOG, true, true},
        {ID_EXPENSE_LOG, true, true},
        {ID_SEARCH_TRIPS, false, false}, // only a trip log takes it
        {ID_SEARCH_EXPENSES, false, false},
        {ID_SEARCH_MAINTENANCE, false, false},
        {ID_EDIT_COPY, false, false}, // nothing takes it
        {ID_EDIT_PASTE, false, false},
        {ID_FILE_MRU_FILE1, false, false}, // a recent file that is not there
        {ID_WINDOW_CASCADE, true, true},
        {ID_VIEW_TOOLBAR, true, true},
    };
    Start();
    // Enabled passes false to RouteCommand to ask about a command without running it. The loop
    // depends on that, since ID_APP_EXIT and ID_FILE_CLOSE are among the rows.
    for (const Case& c : cases)
        EXPECT_EQ(Enabled(c.nID), c.bEmpty) << c.nID << " with no log window";
    // The second pass needs an active log sheet, so the log is made between the two loops and not
    // before them.
    ASSERT_NE(NewLog(), nullptr);
    for (const Case& c : cases)
        EXPECT_EQ(Enabled(c.nID), c.bLogSheet) << c.nID << " in a log sheet";
    // The menu items share the state.
    Frame().UpdateFrame();
    // RouteCommand was asked directly above; here the actions are read, which take over the state
    // when UpdateFrame runs.
    EXPECT_FALSE(Frame().CommandAction(ID_SEARCH_TRIPS)->isEnabled());
    EXPECT_TRUE(Frame().CommandAction(ID_LOG_ENTRY)->isEnabled());
    EXPECT_EQ(MenuTitles(Frame()),
              QStringList({u"&File"_s, u"&Edit"_s, u"&View"_s, u"&Window"_s, u"&Help"_s}));
}

TEST_F(Commands, CtrlNAndFileNewNumberTheLogs) {
    Start();
    // A cancelled new log takes no number.
    script.Then(Cancel());
    Frame().SendCommand(ID_FILE_NEW);
    EXPECT_EQ(OpenLogs(), 0u);
    EXPECT_TRUE(messages->Texts().empty());

    // Ctrl+N, which the New item shows, is File New.
    ActivateFrame();
    script.Then(Vehicle(u"Ford"_s));
    QTest::keyClick(&Frame(), Qt::Key_N, Qt::ControlModifier);
    CTresslinDoc* pFirst = ActiveDoc();
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(OpenLogs(), 1u);
    EXPECT_EQ(pFirst->GetTitle(), u"LOG1"_s);
    EXPECT_TRUE(pFirst->IsModified());
    EXPECT_EQ(Active()->windowTitle(), u"LOG1"_s);
    CTresslinDoc* pSecond = NewLog(u"Saab"_s);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(pSecond->GetTitle(), u"LOG2"_s);
    EXPECT_EQ(pSecond->m_strMake, "Saab");
    EXPECT_EQ(Frame().windowTitle(), u"TRESSLIN Windows Application - LOG2"_s);
    // A maximised log window shows its title in brackets instead, and only once.
    Active()->showMaximized();
    EXPECT_EQ(Frame().windowTitle(), u"TRESSLIN Windows Application - [LOG2]"_s);
    Active()->showNormal();
    EXPECT_EQ(Frame().windowTitle(), u"TRESSLIN Windows Application - LOG2"_s);
}

TEST_F(Commands, ClipboardKeysBelongToTheTableEvenInTheSheetsOneField) {
    Start();
    ASSERT_NE(NewLog(), nullptr);
    ActivateFrame();
    auto* pField = qobject_cast<QLineEdit*>(
        static_cast<CFormView*>(Active()->GetActiveView())->GetDlgItem(145));
    ASSERT_NE(pField, nullptr);
    pField->setFocus();
    pField->selectAll();
    QTest::keyClicks(pField, u"12"_s);
    ASSERT_EQ(pField->text(), u"12"_s);
    // Cut goes to a command that nothing takes: the field keeps its text.
    QTest::keyClick(pField, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(pField, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(pField->text(), u"12"_s);
}

// Each key is sent to the active view, not to the frame, as it would arrive while the user works
// in the sheet. The title check inside the script tells which dialog the key opened.
TEST_F(Commands, FunctionKeysRunTheEntryCommandsOfTheActiveSheet) {
    Start();
    ASSERT_NE(NewLog(), nullptr);
    for (const auto& [key, title] :
         {std::pair{Qt::Key_F2, u"Log Entry"_s}, std::pair{Qt::Key_F3, u"Maintenace"_s},
          std::pair{Qt::Key_F4, u"Expenses"_s}}) {
        // The script gets its own copy of the title, so it holds no reference to the loop's
        // variables when the dialog runs it.
        script.Then([title = title](DialogUser& user) {
            EXPECT_EQ(user.Dialog().windowTitle(), title);
            Activate(user);
            user.Esc();
        });
        // Repeated on each pass, because the script of the pass before gave the activation to its
        // dialog.
        ActivateFrame();
        QTest::keyClick(Active()->GetActiveView(), key);
    }
    EXPECT_EQ(script.Shown(), 4); // the New Vehicle dialog and the three
}

TEST_F(Commands, SeveralVisibleWindowsOfALogAreNumbered) {
    Start();
    CTresslinDoc* pDoc = NewLog();
    ASSERT_NE(pDoc, nullptr);
    CMDIChildWnd* pFirst = Active();
    CMDIChildWnd* pSecond = SecondWindow(pDoc, pFirst);
    ASSERT_NE(pSecond, nullptr);
    // The second window changes the first one's title as well: LOG1 becomes LOG1:1 when LOG1:2
    // appears.
    EXPECT_EQ(pFirst->windowTitle(), u"LOG1:1"_s);
    EXPECT_EQ(pSecond->windowTitle(), u"LOG1:2"_s);

    // A hidden window does not count; closing a visible one while another remains asks nothing.
    pFirst->hide();
    // The titles are brought up to date before they are read. With one visible window left the
    // number is dropped, so LOG1:2 becomes LOG1.
    Frame().UpdateFrame();
    EXPECT_EQ(pSecond->windowTitle(), u"LOG1"_s);
    // The log is new and unsaved, so closing its last window would ask to save. The hidden first
    // window still belongs to it, which keeps the log open and the message list empty.
    pSecond->close();
    EXPECT_EQ(OpenLogs(), 1u);
    EXPECT_TRUE(messages->Texts().empty());
}

// The numbers stay with the windows in the order they were opened, whichever is active, so that
// "Window > 2" always means the same log.
TEST_F(Commands, WindowPopupNumbersTheLogWindowsInTheOrderTheyOpened) {
    Start();
    std::vector<CMDIChildWnd*> windows;
    for (const QString& make : {u"Ford"_s, u"Saab"_s, u"Fiat"_s}) {
        ASSERT_NE(NewLog(make), nullptr);
        windows.push_back(Active());
    }
    QMenu* pWindowMenu = nullptr;
    for (QAction* pAction : Frame().menuBar()->actions()) {
        if (pAction->text() == u"&Window"_s)
            pWindowMenu = pAction->menu();
    }
    ASSERT_NE(pWindowMenu, nullptr);
    const auto listed = [&] {
        Q_EMIT pWindowMenu->aboutToShow();
        std::map<QString, QAction*> entries;
        for (QAction* pAction : pWindowMenu->actions()) {
            if (pAction->text().size() > 2 && pAction->text()[0] == u'&' &&
                pAction->text()[1].isDigit())
                entries[pAction->text() + (pAction->isChecked() ? u" *"_s : QString())] = pAction;
        }
        return entries;
    };
    const struct {
        std::size_t nActivate; // 0-based, through the menu entry numbered nActivate + 1
        QStringList expected;
    } steps[] = {
        {0, {u"&1 LOG1 *"_s, u"&2 LOG2"_s, u"&3 LOG3"_s}},
        {2, {u"&1 LOG1"_s, u"&2 LOG2"_s, u"&3 LOG3 *"_s}},
        {1, {u"&1 LOG1"_s, u"&2 LOG2 *"_s, u"&3 LOG3"_s}},
        {0, {u"&1 LOG1 *"_s, u"&2 LOG2"_s, u"&3 LOG3"_s}},
    };
    for (const auto& step : steps) {
        for (const auto& [text, pAction] : listed()) {
            if (text.startsWith(u'&' + QString::number(step.nActivate + 1) + u' '))
                pAction->trigger();
        }
        EXPECT_EQ(Active(), windows[step.nActivate]);
        QStringList texts;
        for (const auto& entry : listed())
            texts << entry.first;
        EXPECT_EQ(texts, step.expected) << texts.join(u", ").toStdString();
    }
    // Activated otherwise (a click, Ctrl+F6), the numbers stay too.
    Frame().MDIClient()->activateNextSubWindow();
    Frame().MDIClient()->setActiveSubWindow(windows[2]);
    QStringList texts;
    for (const auto& entry : listed())
        texts << entry.first;
    EXPECT_EQ(texts, QStringList({u"&1 LOG1"_s, u"&2 LOG2"_s, u"&3 LOG3 *"_s}));
    // A window command's window takes the place of the one it hides.
    Frame().MDIActivate(windows[0]);
    Frame().SendCommand(ID_TRIP_LOG);
    ASSERT_NE(Active(), windows[0]);
    texts.clear();
    for (const auto& entry : listed())
        texts << entry.first;
    EXPECT_EQ(texts, QStringList({u"&1 LOG1 *"_s, u"&2 LOG2"_s, u"&3 LOG3"_s}));
}

TEST_F(Commands, StatusBarShowsThePromptOfTheCommandUnderThePointer) {
    Start();
    // showStatusText sends the frame the status tip event that pointing at the menu item would
    // cause. The empty tip sent further down is what leaving the item causes.
    Frame().CommandAction(ID_FILE_OPEN)->showStatusText(&Frame());
    EXPECT_EQ(Frame().GetStatusBar()->GetMessageText(), u"Open an existing document"_s);
    QStatusTipEvent none{QString()};
    QApplication::sendEvent(&Frame(), &none);
    EXPECT_EQ(Frame().GetStatusBar()->GetMessageText(), u"Ready"_s);
}

TEST_F(Commands, IndicatorsFollowTheKeyStatesTheDesktopTells) {
    int state = -1;
    const auto keys = CStatusBar::KeyStateSourceSeam().Replace([&] { return state; });
    Start();
    CStatusBar* pBar = Frame().GetStatusBar();
    const auto lit = [&] {
        std::vector<bool> shown;
        shown.reserve(3);
        for (int i = 0; i < 3; ++i)
            shown.push_back(pBar->IsIndicatorLit(i));
        return shown;
    };
    pBar->UpdateIndicators();
    EXPECT_THAT(lit(), ElementsAre(false, false, false));
    state = 1 | 4;
    pBar->UpdateIndicators();
    EXPECT_THAT(lit(), ElementsAre(true, false, true));
    EXPECT_EQ(pBar->GetIndicatorText(2), u"SCRL"_s);
}

TEST_F(Commands, ViewTogglesHideAndShowTheBars) {
    Start();
    Frame().SendCommand(ID_VIEW_TOOLBAR);
    Frame().SendCommand(ID_VIEW_STATUS_BAR);
    // isHidden tells whether the bar itself was hidden, whatever the state of the windows around
    // it.
    EXPECT_TRUE(Frame().GetToolBar()->isHidden());
    EXPECT_TRUE(Frame().GetStatusBar()->isHidden());
    EXPECT_FALSE(Frame().CommandAction(ID_VIEW_TOOLBAR)->isChecked());
    Frame().SendCommand(ID_VIEW_TOOLBAR);
    EXPECT_FALSE(Frame().GetToolBar()->isHidden());
    EXPECT_TRUE(Frame().CommandAction(ID_VIEW_TOOLBAR)->isChecked());
}

TEST_F(Commands, AboutBoxClosesWithEnter) {
    Start();
    // Ended is asked inside the script, while the dialog is still there to ask, and shows that
    // Enter alone closed the box.
    script.Then([](DialogUser& user) {
        EXPECT_EQ(user.Dialog().windowTitle(), u"About TRESSLIN"_s);
        Activate(user);
        user.Enter();
        EXPECT_TRUE(user.Ended());
    });
    Frame().SendCommand(ID_APP_ABOUT);
    EXPECT_EQ(script.Shown(), 1);
}

} // namespace
