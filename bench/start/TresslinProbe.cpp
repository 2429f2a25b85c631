// SPDX-License-Identifier: GPL-3.0-or-later
// The program as it starts, with nothing changed but a note of the moments it takes input and,
// with a log named on the command line, has the log's window up. With TRESSLIN_PROBE_WINDOWS=all
// set as well, the three list windows are opened then and awaited, a third moment.
#include "InputReady.h"

#include "app/TresslinApp.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/WinMain.h"
#include "resources/CommandIds.h"

#include <QApplication>

int main(int argc, char** argv) {
    const bool bLog = argc > 1;
    return AfxWinMain(argc, argv, [bLog] {
        auto* pReady = new InputReady(*QCoreApplication::instance());
        auto pApp = std::make_unique<CTresslinApp>();
        if (!bLog)
            return pApp;
        if (qgetenv("TRESSLIN_PROBE_WINDOWS") != "all") {
            pReady->Await(1);
            return pApp;
        }
        pReady->Await(1, [pTheApp = pApp.get()] {
            // The commands act on the active log window, which needs an active frame.
            CMDIFrameWnd* pFrame = pTheApp->GetMainWnd();
            QApplication::setActiveWindow(pFrame);
            for (unsigned nID : {ID_TRIP_LOG, ID_MAINTENANCE_LOG, ID_EXPENSE_LOG})
                pFrame->OnCmdMsg(nID, true);
        });
        pReady->Await(4);
        return pApp;
    });
}
