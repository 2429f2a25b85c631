// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/MessageBeep.h"

#include <QApplication>

void MessageBeep() {
    if (const BeepSink& sink = BeepSinkSeam().Get())
        sink();
    else
        QApplication::beep();
}

Seam<BeepSink>& BeepSinkSeam() {
    static Seam<BeepSink> sink;
    return sink;
}
