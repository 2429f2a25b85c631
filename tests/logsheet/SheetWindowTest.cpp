// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/TresslinDoc.h"
#include "entry/EntryCommands.h"
#include "logsheet/TresslinView.h"
#include "platform/ui/DialogLayout.h"
#include "platform/ui/MDIChildWnd.h"
#include "resources/EntryDialogs.h"
#include "resources/LogSheetTemplate.h"
#include "support/FixedToday.h"
#include "support/MessageRecorder.h"
#include "support/ModalScript.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <gmock/gmock.h>

#include <algorithm>

#include <vector>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;

namespace {

// A main window with a menu bar and two "Log Sheet" windows on one log, side by side, as a
// user sees them after opening a second window on the log.
class SheetWindows : public ::testing::Test {
protected:
    SheetWindows() {
        main.menuBar()->addMenu(u"&File"_s);
        main.setCentralWidget(area);
        // An origin away from (0, 0) keeps a position relative to the main window distinct from
        // one relative to the screen.
        main.setGeometry(20, 30, 760, 540);
        main.show();
        QApplication::setActiveWindow(&main);
        // Qt reports a focus widget only while one of the program's windows is active, so the
        // focus checks depend on this wait. A constructor cannot use ASSERT, so a timeout is
        // recorded and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
        first = Open(QPoint(0, 0));
        second = Open(QPoint(140, 40));
    }
    ~SheetWindows() override {
        // The frames go here, while the script and recorder still exist. Left to the main window's
        // destructor, they would outlive both, which are declared after it and so destroyed first.
        for (CMDIChildWnd* pFrame : {first, second})
            delete pFrame;
    }

    CMDIChildWnd* Open(QPoint place) {
        auto* pView = new CTresslinView;
        pView->SetDocument(&doc);
        EXPECT_TRUE(pView->OnCreate());
        pView->OnInitialUpdate();
        auto* pFrame = new CMDIChildWnd(nullptr, pView);
        area->addSubWindow(pFrame);
        pFrame->move(place);
        pFrame->resize(pFrame->sizeHint());
        pFrame->show();
        area->setActiveSubWindow(pFrame);
        pView->setFocus();
        return pFrame;
    }
    static CTresslinView& View(CMDIChildWnd* pFrame) {
        return *static_cast<CTresslinView*>(pFrame->GetActiveView());
    }
    // The offscreen desktop does not move the activation to a new dialog; a real one does.
    static void Activate(DialogUser& user) {
        QApplication::setActiveWindow(&user.Dialog());
        user.Dialog().setFocus();
    }
    // Both sheets use the same control IDs, so an ID alone does not tell which window has the
    // focus; isAncestorOf settles that.
    static int FocusID() { return GetDlgCtrlID(QApplication::focusWidget()); }

    FixedToday today;
    CTresslinDoc doc;
    QMainWindow main;
    QMdiArea* area = new QMdiArea;
    CMDIChildWnd* first = nullptr;
    CMDIChildWnd* second = nullptr;
    MessageRecorder messages;
    ModalScript script;
};

TEST_F(SheetWindows, TheFirstButtonHoldsTheFocusAndTabCyclesTheButtonsAndTheTotal) {
    EXPECT_EQ(FocusID(), IDC_SHEET_LOG_ENTRY) << "a new sheet";
    area->setActiveSubWindow(first);
    EXPECT_EQ(FocusID(), IDC_SHEET_LOG_ENTRY) << "a sheet activated";
    EXPECT_TRUE(first->isAncestorOf(QApplication::focusWidget()));

    std::vector<int> order;
    // Six presses over five stops: the fifth returns to Log Entry and the sixth reaches
    // Maintenance again, which shows the wrap.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.push_back(FocusID());
    }
    EXPECT_THAT(order,
                ElementsAre(IDC_SHEET_MAINTENANCE, IDC_SHEET_EXPENSES, IDC_SHEET_DELETE_LAST,
                            IDC_SHEET_EXPENSE_TOTAL, IDC_SHEET_LOG_ENTRY, IDC_SHEET_MAINTENANCE));
    EXPECT_TRUE(first->isAncestorOf(QApplication::focusWidget())) << "Tab stays in its window";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusID(), IDC_SHEET_EXPENSE_TOTAL);
}

TEST_F(SheetWindows, SpaceOnAFreshSheetPressesLogEntry) {
    script.Then([](DialogUser& user) {
        EXPECT_EQ(user.Dialog().windowTitle(), u"Log Entry"_s);
        Activate(user);
        user.Esc();
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(script.Shown(), 1);
}

// Where a dialog's template puts it: relative to the main window's client area, which begins
// below the menu bar.
QPoint TemplatePlace(const QMainWindow& main, const CDialog& dlg) {
    // The template's x and y are in dialog units, whose size in pixels depends on the font, so the
    // dialog's own font is measured.
    const DialogTemplate& tmpl = dlg.GetTemplate();
    return main.mapToGlobal(QPoint(0, main.menuBar()->height())) +
           MapDialogRect(MeasureDialogBaseUnits(dlg.font()), tmpl.x, tmpl.y, 0, 0).topLeft();
}

const int entryButtons[] = {IDC_SHEET_LOG_ENTRY, IDC_SHEET_EXPENSES, IDC_SHEET_MAINTENANCE};

TEST_F(SheetWindows, EntryDialogsArePlacedInTheMainWindowWhicheverSheetAsks) {
    for (CMDIChildWnd* pFrame : {first, second}) {
        for (int nButton : entryButtons) {
            script.Then([&](DialogUser& user) {
                EXPECT_EQ(user.Dialog().pos(), TemplatePlace(main, user.Dialog()))
                    << user.Dialog().windowTitle().toStdString()
                    << (pFrame == second ? " from the second window" : "");
                Activate(user);
                user.Esc();
            });
            QTest::mouseClick(View(pFrame).GetDlgItem(nButton), Qt::LeftButton);
        }
    }
    // A dialog given no owner is owned by the active window.
    QApplication::setActiveWindow(&main);
    script.Then([&](DialogUser& user) {
        EXPECT_EQ(user.Dialog().pos(), TemplatePlace(main, user.Dialog()));
        Activate(user);
        user.Esc();
    });
    EnterExpenses(doc, nullptr);
    // Two windows times three buttons, plus the direct call.
    EXPECT_EQ(script.Shown(), 7);
}

TEST_F(SheetWindows, ADialogIsNeverPartlyOffTheScreen) {
    const QRect screen = main.screen()->availableGeometry();
    main.move(screen.right() - 400, screen.bottom() - 300);
    for (int nButton : entryButtons) {
        script.Then([&](DialogUser& user) {
            const QRect frame = user.Dialog().frameGeometry();
            // QRect::right() is the last pixel inside, hence the + 1 below: on a screen 800 wide
            // starting at 0, right() is 799, and a frame 300 wide can start no further right than
            // 500. A wanted x of 450 stays; 600 becomes 500.
            const QPoint wanted = TemplatePlace(main, user.Dialog());
            EXPECT_TRUE(screen.contains(frame)) << user.Dialog().windowTitle().toStdString();
            // Moved in only as far as it must.
            EXPECT_EQ(frame.left(), std::min(wanted.x(), screen.right() + 1 - frame.width()));
            EXPECT_EQ(frame.top(), std::min(wanted.y(), screen.bottom() + 1 - frame.height()));
            Activate(user);
            user.Esc();
        });
        QTest::mouseClick(View(second).GetDlgItem(nButton), Qt::LeftButton);
    }
    EXPECT_EQ(script.Shown(), 3);
}

} // namespace
