// SPDX-License-Identifier: GPL-3.0-or-later
// The program as it starts, with nothing changed but a note of the moments it takes input and,
// with a log named on the command line, has the log's window up. With TRESSLIN_PROBE_WINDOWS=all
// set as well, the three list windows are opened then and awaited, a third moment; with
// TRESSLIN_PROBE_CHANGES=N, N trips are edited one change at a time, each one Edit > Undo can
// take back, before the last moment.
#include "InputReady.h"

#include "app/TresslinApp.h"
#include "data/ChangeScope.h"
#include "data/TresslinDoc.h"
#include "data/Trip.h"
#include "platform/core/StringIds.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/WinMain.h"
#include "resources/CommandIds.h"

#include <QApplication>

namespace {

// `count` changes, each to one trip's memo, as an edit of an entry makes them. (The largest log
// holds as many entries as a log can: it has no room for one more.)
void EditTrips(CTresslinApp& app, int count) {
    auto& doc = dynamic_cast<CTresslinDoc&>(*app.m_templates.pLogSheet->GetDocuments().front());
    POSITION pos = doc.m_tripList.GetHeadPosition();
    for (int n = 0; n < count && pos; ++n) {
        const CChangeScope scope(doc, IDS_CHANGE_LOG_ENTRY);
        auto* pTrip = static_cast<CTrip*>(doc.m_tripList.GetNext(pos));
        pTrip->m_strMemo = CString("Client visit, edited");
        doc.SetModifiedFlag();
    }
}

} // namespace

int main(int argc, char** argv) {
    const bool bLog = argc > 1;
    return AfxWinMain(argc, argv, [bLog] {
        auto* pReady = new InputReady(*QCoreApplication::instance());
        auto pApp = std::make_unique<CTresslinApp>();
        if (!bLog)
            return pApp;
        const bool bAllWindows = qgetenv("TRESSLIN_PROBE_WINDOWS") == "all";
        const int nChanges = qEnvironmentVariableIntValue("TRESSLIN_PROBE_CHANGES");
        if (!bAllWindows && nChanges == 0) {
            pReady->Await(1);
            return pApp;
        }
        pReady->Await(1, [pTheApp = pApp.get(), bAllWindows, nChanges] {
            EditTrips(*pTheApp, nChanges);
            if (!bAllWindows)
                return;
            // The commands act on the active log window, which needs an active frame.
            CMDIFrameWnd* pFrame = pTheApp->GetMainWnd();
            QApplication::setActiveWindow(pFrame);
            for (unsigned nID : {ID_TRIP_LOG, ID_MAINTENANCE_LOG, ID_EXPENSE_LOG})
                pFrame->OnCmdMsg(nID, true);
        });
        // The changes are not kept: the program ends without asking.
        pReady->Await(bAllWindows ? 4 : 1, [pTheApp = pApp.get()] {
            for (const auto& pDoc : pTheApp->m_templates.pLogSheet->GetDocuments())
                pDoc->SetModifiedFlag(false);
        });
        return pApp;
    });
}
