// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/Seam.h"

#include <QString>

#include <functional>

// Every message of the program goes through AfxMessageBox, which hands it to one replaceable
// sink. The desktop installs the warning box; tests install a recorder.
enum : unsigned {
    MB_OK = 0x0,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_ICONEXCLAMATION = 0x30,
    // With MB_YESNO: Enter answers Yes, for a question whose No throws something away.
    MB_ENTERYES = 0x1000,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

using MessageBoxSink = std::function<int(const QString& text, unsigned type)>;

int AfxMessageBox(const QString& text, unsigned type = MB_OK | MB_ICONEXCLAMATION);
// The sink AfxMessageBox hands to. Empty, it is the default one, which writes the text to stderr
// and answers IDOK to MB_OK and IDCANCEL to any question, so that a program without a desktop
// never discards or overwrites anything on its own.
Seam<MessageBoxSink>& MessageBoxSinkSeam();
