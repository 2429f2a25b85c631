#pragma once

#include "platform/ui/MDIFrameWnd.h"

// The main window of the program: its menus, keys, toolbar and status bar from resource 2.
class CMainFrame : public CMDIFrameWnd {
    Q_OBJECT
public:
    CMainFrame() = default;

    // What resource nID gives the main window.
    static Resources LoadResources(unsigned nID);

protected:
    bool OnCreate() override;
};
