// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/WinMain.h"

#include "platform/core/ProcessStart.h"
#include "platform/ui/WinApp.h"

#include <QApplication>

#include <clocale>
#include <cstdio>

bool HasDisplay() {
#if defined(Q_OS_LINUX)
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

int AfxWinMain(int argc, char** argv, const std::function<std::unique_ptr<CWinApp>()>& createApp) {
    AfxStartProcess();
    if (!HasDisplay()) {
        // Checked before Qt starts, which would end the program with a longer story.
        std::fprintf(
            stderr,
            "%s: no display to show the window on (DISPLAY and WAYLAND_DISPLAY are not set)\n",
            argc > 0 ? argv[0] : "tresslin");
        return 1;
    }
    QApplication application(argc, argv);
    // Qt follows the desktop's locale; the C runtime's number formats of log texts must not.
    std::setlocale(LC_NUMERIC, "C");
    std::unique_ptr<CWinApp> pApp = createApp();
    return pApp->Run();
}
