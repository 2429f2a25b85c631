// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"

#include "logsheet/TresslinView.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/View.h"
#include "resources/CommandIds.h"
#include "resources/PrintOptionsTemplate.h"
#include "support/RecordingPrinter.h"
#include "views/LogListView.h"

#include <QAbstractButton>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using WindowCommands = AppTest;

// Kinds are compared by address, so `kind` must be the very object the view refers to, not a copy
// with equal contents. A null view or one of another class gives false.
bool IsListWindow(const CView* pView, const ListWindowKind& kind) {
    const auto* pList = dynamic_cast<const CLogListView*>(pView);
    return pList && &pList->Kind() == &kind;
}

// isHidden tells whether the window itself was hidden. isVisible would also be false when just the
// main window isn't shown. A null frame counts as not visible.
bool Visible(const CMDIChildWnd* pFrame) {
    return pFrame && !pFrame->isHidden();
}

// A view that cannot be made.
class UnmadeView : public CView {
public:
    // The view object itself can be built, so the failure comes when its window is created.
    bool OnCreate() override { return false; }
};

TEST_F(WindowCommands, WithNoLogWindowEachKeySaysCommandFailed) {
    Start();
    ActivateFrame();
    for (const Qt::Key key : {Qt::Key_F7, Qt::Key_F8, Qt::Key_F9, Qt::Key_F10})
        QTest::keyClick(&Frame(), key);
    // One message for each of the four keys, and the caption stays at its starting text, since a
    // command without a log window changes nothing.
    EXPECT_EQ(messages->Texts(), std::vector<QString>(4, u"Command failed."_s));
    EXPECT_EQ(Frame().GetBaseCaption(), u"TRESSLIN Windows Application"_s);
    EXPECT_EQ(OpenLogs(), 0u);
}

// From the log sheet, each key in turn, each from the window the one before opened.
TEST_F(WindowCommands, EachMakesAWindowOfItsKindInPlaceOfTheActiveOne) {
    struct Case {
        Qt::Key key;
        QString title;
        std::function<bool(const CView*)> isKind;
    };
    const Case cases[] = {
        {Qt::Key_F8, u"Trip Log"_s,
         [](const CView* p) { return IsListWindow(p, listWindow<CTrip>); }},
        {Qt::Key_F10, u"Expense Log"_s,
         [](const CView* p) { return IsListWindow(p, listWindow<CExpense>); }},
        {Qt::Key_F9, u"Maintenance Log"_s,
         [](const CView* p) { return IsListWindow(p, listWindow<CMaintenance>); }},
        {Qt::Key_F7, u"Log Sheet"_s,
         [](const CView* p) { return dynamic_cast<const CTresslinView*>(p); }},
    };
    Start();
    CTresslinDoc* pDoc = NewLog();
    ASSERT_NE(pDoc, nullptr);
    std::size_t nWindows = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        CMDIChildWnd* pBefore = Active();
        ActivateFrame();
        QTest::keyClick(pBefore->GetActiveView(), c.key);
        CMDIChildWnd* pNew = Active();
        ASSERT_NE(pNew, pBefore);
        EXPECT_TRUE(c.isKind(pNew->GetActiveView()));
        EXPECT_EQ(pNew->GetActiveDocument(), pDoc);
        EXPECT_TRUE(pNew->isMaximized());
        EXPECT_FALSE(Visible(pBefore));
        EXPECT_EQ(app->m_templates.pLogSheet->GetFrames(pDoc).size(), ++nWindows);
        EXPECT_EQ(Frame().GetBaseCaption(), c.title);
        EXPECT_EQ(Frame().windowTitle(), c.title + u" - [LOG1]"_s);
    }
    EXPECT_TRUE(messages->Texts().empty());
    EXPECT_EQ(OpenLogs(), 1u);
}

TEST_F(WindowCommands, TheSameKindTwiceLeavesOneVisibleWindow) {
    Start();
    CTresslinDoc* pDoc = NewLog();
    ASSERT_NE(pDoc, nullptr);
    CMDIChildWnd* pSheet = Active();
    Frame().SendCommand(ID_TRIP_LOG);
    CMDIChildWnd* pFirstTrips = Active();
    Frame().SendCommand(ID_TRIP_LOG);
    CMDIChildWnd* pSecondTrips = Active();
    ASSERT_NE(pSecondTrips, pFirstTrips);
    const auto frames = app->m_templates.pLogSheet->GetFrames(pDoc);
    // The sheet and two trip windows: a second command of the same kind makes a new window instead
    // of using the one there is.
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_FALSE(Visible(pSheet));
    EXPECT_FALSE(Visible(pFirstTrips));
    EXPECT_TRUE(Visible(pSecondTrips));
    EXPECT_EQ(Frame().GetBaseCaption(), u"Trip Log"_s);
}

TEST_F(WindowCommands, TheCaptionKeepsTheLastCommandsNameWhenAnotherWindowIsActivated) {
    Start();
    ASSERT_NE(NewLog(), nullptr);
    Frame().SendCommand(ID_EXPENSE_LOG);
    CMDIChildWnd* pExpenses = Active();
    // The new log's window comes to the front without changing the caption, which only the window
    // commands set. Activating the expense window afterwards leaves it alone too.
    ASSERT_NE(NewLog(u"Saab"_s), nullptr);
    EXPECT_EQ(Frame().GetBaseCaption(), u"Expense Log"_s);
    Frame().MDIActivate(pExpenses);
    EXPECT_EQ(Active(), pExpenses);
    EXPECT_EQ(Frame().GetBaseCaption(), u"Expense Log"_s);
}

TEST_F(WindowCommands, HiddenWindowsKeepTheLogOpenUntilItCloses) {
    Start();
    const QString path = SavedLog(u"kept.log"_s);
    CTresslinDoc* pDoc = dynamic_cast<CTresslinDoc*>(app->OpenDocumentFile(path));
    ASSERT_NE(pDoc, nullptr);
    CMDIChildWnd* pSheet = Active();
    Frame().SendCommand(ID_MAINTENANCE_LOG);
    // A changed log would bring up the question about saving if this close ended it, so the
    // absence of a message shows that it stays open.
    pDoc->SetModifiedFlag();
    // The only visible window closes without asking: the hidden sheet keeps the log.
    Active()->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(OpenLogs(), 1u);
    EXPECT_TRUE(messages->Texts().empty());
    // The hidden sheet isn't brought forward by itself when the last visible window closes.
    EXPECT_EQ(Active(), nullptr);
    // A hidden window is no active window: the keys show nothing of it.
    ActivateFrame();
    QTest::keyClick(&Frame(), Qt::Key_F8);
    EXPECT_EQ(messages->Texts(), std::vector<QString>{u"Command failed."_s});
    EXPECT_FALSE(Visible(pSheet));
    // The log had two windows and the closed one is gone. The failed key neither added one nor
    // showed the sheet.
    EXPECT_EQ(app->m_templates.pLogSheet->GetFrames(pDoc).size(), 1u);
    messages->Clear();

    // Opening the path of a log that is still open returns the same document and shows its hidden
    // sheet again.
    EXPECT_EQ(app->OpenDocumentFile(path), pDoc);
    EXPECT_EQ(Active(), pSheet);
    EXPECT_TRUE(Visible(pSheet));

    // Closing the log closes its hidden windows with it.
    Frame().SendCommand(ID_TRIP_LOG);
    // The log is still marked as changed, so closing it asks about saving. The answer must be set
    // before the command that asks.
    messages->Answer(IDNO);
    Frame().SendCommand(ID_FILE_CLOSE);
    QCoreApplication::processEvents();
    EXPECT_EQ(OpenLogs(), 0u);
    // The list of subwindows includes hidden ones, so an empty list shows that the sheet went with
    // the trip window.
    EXPECT_TRUE(Frame().MDIClient()->subWindowList().isEmpty());
}

TEST_F(WindowCommands, AWindowThatCannotBeMadeChangesNothing) {
    Start();
    CTresslinDoc* pDoc = NewLog();
    ASSERT_NE(pDoc, nullptr);
    CMDIChildWnd* pSheet = Active();
    app->m_templates.List<CTrip>() = std::make_unique<CDocTemplate>(
        RUNTIME_CLASS(CTresslinDoc), [] { return new UnmadeView; }, QString(), QIcon());
    app->LinkTemplate(*app->m_templates.List<CTrip>());
    Frame().SendCommand(ID_TRIP_LOG);
    EXPECT_EQ(Active(), pSheet);
    EXPECT_TRUE(Visible(pSheet));
    EXPECT_EQ(app->m_templates.pLogSheet->GetFrames(pDoc).size(), 1u);
    EXPECT_EQ(Frame().GetBaseCaption(), u"TRESSLIN Windows Application"_s);
    EXPECT_TRUE(messages->Texts().empty());
}

// The toolbar's print button and File > Print print the summary as Ctrl+P does; buttons 5 and
// 6 open a Trip Log and a Log Sheet.
TEST_F(WindowCommands, ToolbarButtonsAndTheFileMenuReachTheSameCommands) {
    Start();
    ASSERT_NE(NewLog(), nullptr);
    Frame().UpdateFrame();
    std::vector<QAbstractButton*> buttons;
    for (QAction* pAction : Frame().GetToolBar()->actions()) {
        if (!pAction->isSeparator())
            buttons.push_back(
                qobject_cast<QAbstractButton*>(Frame().GetToolBar()->widgetForAction(pAction)));
    }
    ASSERT_EQ(buttons.size(), 9u);
    QAction* pFilePrint = nullptr;
    for (QAction* pMenu : Frame().menuBar()->actions()) {
        if (pMenu->text() == u"&File"_s && pMenu->menu()) {
            for (QAction* pItem : pMenu->menu()->actions()) {
                if (pItem->text() == u"&Print...\tCtrl+P"_s)
                    pFilePrint = pItem;
            }
        }
    }
    ASSERT_NE(pFilePrint, nullptr);

    RecordingPrinter printer;
    CPrintDialog::Answers().Push(CPrintDialog::Answer{});
    buttons[3]->click();
    CPrintDialog::Answers().Push(CPrintDialog::Answer{});
    pFilePrint->trigger();
    ASSERT_EQ(printer.Pages().size(), 2u);
    for (const CRecordingDC& page : printer.Pages()) {
        ASSERT_FALSE(page.Calls().empty());
        EXPECT_EQ(page.Calls().front().text, "MILEAGE LOG");
    }

    CMDIChildWnd* pSheet = Active();
    buttons[4]->click();
    EXPECT_TRUE(IsListWindow(Active()->GetActiveView(), listWindow<CTrip>));
    EXPECT_EQ(Frame().GetBaseCaption(), u"Trip Log"_s);
    buttons[5]->click();
    EXPECT_NE(dynamic_cast<CTresslinView*>(Active()->GetActiveView()), nullptr);
    EXPECT_NE(Active(), pSheet);
    EXPECT_EQ(Frame().GetBaseCaption(), u"Log Sheet"_s);
    EXPECT_TRUE(messages->Texts().empty());
}

// Print goes to the active window's view: the summary from a log sheet, the list from a list.
TEST_F(WindowCommands, PrintFromEachKindOfWindow) {
    Start();
    ASSERT_NE(NewLog(), nullptr);
    EXPECT_TRUE(Enabled(ID_FILE_PRINT));
    RecordingPrinter printer;
    CPrintDialog::Answers().Push(CPrintDialog::Answer{});
    ActivateFrame();
    QTest::keyClick(Active()->GetActiveView(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(printer.Pages().size(), 1u);
    ASSERT_FALSE(printer.Pages()[0].Calls().empty());
    EXPECT_EQ(printer.Pages()[0].Calls().front().text, "MILEAGE LOG");

    Frame().SendCommand(ID_TRIP_LOG);
    script.Then([](DialogUser& user) {
        Activate(user);
        user.Click(IDC_PRINT_WHOLE);
        user.Click(IDOK);
    });
    CPrintDialog::Answers().Push(CPrintDialog::Answer{});
    Frame().SendCommand(ID_FILE_PRINT);
    ASSERT_EQ(printer.Pages().size(), 2u);
    ASSERT_FALSE(printer.Pages()[1].Calls().empty());
    EXPECT_EQ(printer.Pages()[1].Calls().front().text, "TRIP LOG");
}

} // namespace

TEST_F(WindowCommands, ClosingALogActivatesTheVisibleWindowOfAnother) {
    Start();
    const QString path = SavedLog(u"other.log"_s);
    CTresslinDoc* pFirst = NewLog();
    ASSERT_NE(pFirst, nullptr);
    // The first log now has a hidden sheet and a visible trip window. Closing the other log must
    // bring back the visible one.
    Frame().SendCommand(ID_TRIP_LOG);
    CMDIChildWnd* pTrips = Active();
    ASSERT_NE(app->OpenDocumentFile(path), nullptr);
    ActivateFrame();
    Frame().SendCommand(ID_FILE_CLOSE);
    QCoreApplication::processEvents();
    EXPECT_EQ(Active(), pTrips);
    EXPECT_TRUE(Visible(pTrips));
    EXPECT_TRUE(pTrips->isMaximized());
    // SavedLog created its log first, so the one from NewLog has number 2.
    EXPECT_EQ(Frame().windowTitle(), u"Trip Log - [LOG2]"_s);
    // The commands follow the kind of the window brought forward: with a trip list active,
    // searching trips is enabled and entering an expense isn't.
    EXPECT_TRUE(Enabled(ID_SEARCH_TRIPS));
    EXPECT_FALSE(Enabled(ID_EXPENSE_ENTRY));
}
