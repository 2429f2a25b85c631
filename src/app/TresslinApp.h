// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/MainFrame.h"
#include "platform/ui/WinApp.h"

// The program's application object.
class CTresslinApp : public CWinApp {
    Q_OBJECT
public:
    CTresslinApp();
    ~CTresslinApp() override;

    bool InitInstance() override;
    void OnAppAbout();

    // The log windows' templates, which the main window's window commands use.
    CMainFrame::LogTemplates m_templates;

protected:
    // Says in the status bar which services the log is due for.
    void OnDocumentOpened(CDocument& doc) override;

private:
    void RegisterShellFileTypes();
};
