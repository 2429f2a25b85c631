// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RecordTraits.h"
#include "platform/ui/MDIFrameWnd.h"

#include <array>
#include <memory>

class CDocTemplate;
class CTresslinDoc;

// The main window of the program: its menus, keys, toolbar and status bar from resource 2, and
// the window commands, whose keys work whether or not a log window is active.
class CMainFrame : public CMDIFrameWnd {
    Q_OBJECT
public:
    // The templates of the windows the window commands open. The log sheet's is the registered
    // template, which the application's list owns; the list windows' only add windows to a log
    // that is open.
    struct LogTemplates {
        CDocTemplate* pLogSheet = nullptr;
        std::unique_ptr<CDocTemplate> pGlance;
        std::unique_ptr<CDocTemplate> pHistory;
        // The list windows', one a kind of record.
        std::array<std::unique_ptr<CDocTemplate>, recordKindCount> lists;

        template <class Record> std::unique_ptr<CDocTemplate>& List() {
            return lists[RecordKindIndex<Record>()];
        }
        template <class Record> CDocTemplate* List() const {
            return lists[RecordKindIndex<Record>()].get();
        }
    };

    // `templates` outlive the window.
    CMainFrame(CWinApp& app, const LogTemplates& templates);

    // What resource nID gives the main window.
    static Resources LoadResources(unsigned nID);

    void OnLogSheet();
    // File > Close Entries Through...: closes the active log's entries through a date, or
    // reopens them.
    void OnClosePeriod();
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
    CTresslinDoc* ActiveLogOrNone() const;
    // Edit > Undo (bUndo) and Redo on the active log, and their items' names.
    void OnUndoRedo(bool bUndo);
    QString UndoRedoLabel(bool bUndo) const;
    void OnVehicleInformation();
    // Every window of the log shows it as it is now.
    static void ShowChanged(CTresslinDoc& doc);

    const LogTemplates& m_templates;
};
