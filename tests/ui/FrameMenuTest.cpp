#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/StandardIds.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class CTestFrame : public CMDIFrameWnd {
protected:
    bool OnCreate() override { return true; }
};

QStringList Shown(const QMenu& menu) {
    QStringList shown;
    for (const QAction* pAction : menu.actions())
        shown << (pAction->isSeparator() ? u"-"_s : pAction->text());
    return shown;
}

TEST(FrameMenu, APopupShowsNoLeadingSeparatorAndEveryOtherOne) {
    CMDIFrameWnd::Resources resources;
    resources.frameMenu = {MenuItem::Popup(
        u"&Window"_s, {MenuItem::Separator(), MenuItem::Command(ID_WINDOW_CASCADE, u"&Cascade"_s),
                       MenuItem::Separator(), MenuItem::Separator(),
                       MenuItem::Command(ID_WINDOW_TILE_HORZ, u"&Tile"_s)})};
    CTestFrame frame;
    ASSERT_TRUE(frame.LoadFrame(resources));
    ASSERT_EQ(frame.menuBar()->actions().size(), 1);
    const QMenu* pWindow = frame.menuBar()->actions().front()->menu();
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(Shown(*pWindow), QStringList({u"&Cascade"_s, u"-"_s, u"-"_s, u"&Tile"_s}));
}

} // namespace
