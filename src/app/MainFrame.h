#pragma once

#include "platform/ui/MDIFrameWnd.h"

class CDocTemplate;
class CTresslinDoc;

// The main window of the program: its menus, keys, toolbar and status bar from resource 2, and
// the window commands, whose keys work whether or not a log window is active.
class CMainFrame : public CMDIFrameWnd {
    Q_OBJECT
public:
    CMainFrame();

    // What resource nID gives the main window.
    static Resources LoadResources(unsigned nID);

    void OnLogSheet();
    void OnTripLog();
    void OnMaintenanceLog();
    void OnExpenseLog();
    // Edit > Check Odometer and File > Print Tax Summary, from any window of a log.
    void OnCheckOdometer();
    void OnServiceIntervals();
    void OnServiceDue();
    void OnPrintTaxSummary();

protected:
    bool OnCreate() override;

private:
    // A new window of the template's kind on the active log, maximised, in place of the window
    // it is made from, which is hidden but stays open.
    void OpenLogWindow(CDocTemplate* pTemplate, const QString& title);
    // The log of the active window; "Command failed." when there is none.
    CTresslinDoc* ActiveLog();
};
