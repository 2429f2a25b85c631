// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/WinApp.h"

#include <QString>

// An application and a main window that need nothing of each other: for tests of what the
// frame itself draws and offers (its menus, its look).
class CBareApp : public CWinApp {
public:
    CBareApp() : CWinApp(QStringLiteral("tresslin-test")) {}
    bool InitInstance() override { return true; }
};

class CBareFrame : public CMDIFrameWnd {
public:
    using CMDIFrameWnd::CMDIFrameWnd;

protected:
    bool OnCreate() override { return true; }
};
