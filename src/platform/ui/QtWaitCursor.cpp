// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/QtWaitCursor.h"

#include "platform/core/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

void InstallWaitCursor() {
    CWaitCursor::HookSeam().Install([](bool bBegin) {
        if (bBegin)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        else
            QGuiApplication::restoreOverrideCursor();
    });
}
