// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/StandardIds.h"
#include "support/BareFrame.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Flattens a menu to one string per action, with "-" for a separator, so that a whole menu is
// compared as one list, order included.
QStringList Shown(const QMenu& menu) {
    QStringList shown;
    for (const QAction* pAction : menu.actions())
        shown << (pAction->isSeparator() ? u"-"_s : pAction->text());
    return shown;
}

TEST(FrameMenu, APopupShowsEverySeparatorItsFirstItemIncluded) {
    CMDIFrameWnd::Resources resources;
    resources.frameMenu = {MenuItem::Popup(
        u"&Window"_s, {MenuItem::Separator(), MenuItem::Command(ID_WINDOW_CASCADE, u"&Cascade"_s),
                       MenuItem::Separator(), MenuItem::Separator(),
                       MenuItem::Command(ID_WINDOW_TILE_HORZ, u"&Tile"_s)})};
    CBareApp app;
    CBareFrame frame(app);
    ASSERT_TRUE(frame.LoadFrame(resources));
    ASSERT_EQ(frame.menuBar()->actions().size(), 1);
    const QMenu* pWindow = frame.menuBar()->actions().front()->menu();
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(Shown(*pWindow), QStringList({u"-"_s, u"&Cascade"_s, u"-"_s, u"-"_s, u"&Tile"_s}));
}

// A toolbar button is read by its command's name, without the menu's shortcut.
TEST(FrameMenu, AToolbarButtonIsNamedWithoutItsShortcut) {
    class CToolBarFrame : public CMDIFrameWnd {
    public:
        using CMDIFrameWnd::CMDIFrameWnd;

    protected:
        bool OnCreate() override {
            QPixmap faces(32, 15);
            faces.fill(Qt::gray);
            return CreateToolBar(faces, 16, 15, {ID_FILE_NEW, 0, ID_FILE_OPEN});
        }
    };
    CMDIFrameWnd::Resources resources;
    resources.frameMenu = {
        MenuItem::Popup(u"&File"_s, {MenuItem::Command(ID_FILE_NEW, u"&New\tCtrl+N"_s),
                                     MenuItem::Command(ID_FILE_OPEN, u"&Open...\tCtrl+O"_s)})};
    CBareApp app;
    CToolBarFrame frame(app);
    ASSERT_TRUE(frame.LoadFrame(resources));
    const auto* pToolBar = frame.findChild<QToolBar*>();
    ASSERT_NE(pToolBar, nullptr);
    QStringList names;
    for (QAction* pAction : pToolBar->actions()) {
        if (pAction->isSeparator())
            continue;
        QAccessibleInterface* pButton =
            QAccessible::queryAccessibleInterface(pToolBar->widgetForAction(pAction));
        ASSERT_NE(pButton, nullptr);
        names << pButton->text(QAccessible::Name);
    }
    EXPECT_EQ(names, QStringList({u"New"_s, u"Open"_s}));
}

} // namespace
