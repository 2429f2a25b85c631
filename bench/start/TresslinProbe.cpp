// SPDX-License-Identifier: GPL-3.0-or-later
// The program as it starts, with nothing changed but a note of the moment it takes input. With
// a log named on the command line that moment waits for the log's window; with
// TRESSLIN_PROBE_WINDOWS=all set as well, the three list windows are opened then and awaited.
#include "InputReady.h"

#include "app/TresslinApp.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/WinMain.h"
#include "resources/CommandIds.h"

#include <QApplication>

int main(int argc, char** argv) {
    const int nLogWindows = argc > 1 ? 1 : 0;
    return AfxWinMain(argc, argv, [nLogWindows] {
        auto* pReady = new InputReady(*QCoreApplication::instance(), nLogWindows);
        auto pApp = std::make_unique<CTresslinApp>();
        if (nLogWindows && qgetenv("TRESSLIN_PROBE_WINDOWS") == "all") {
            pReady->Then(
                [pTheApp = pApp.get()] {
                    // The commands act on the active log window, which needs an active frame.
                    CMDIFrameWnd* pFrame = pTheApp->GetMainWnd();
                    QApplication::setActiveWindow(pFrame);
                    for (unsigned nID : {ID_TRIP_LOG, ID_MAINTENANCE_LOG, ID_EXPENSE_LOG})
                        pFrame->OnCmdMsg(nID, true);
                },
                4);
        }
        return pApp;
    });
}
