// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/PeriodDialogs.h"

#include "platform/core/MessageBox.h"

using enum ControlKind;

const DialogTemplate& ClosePeriodTemplate() {
    static const DialogTemplate tmpl{
        IDD_CLOSEPERIOD,
        "Close Entries Through",
        60,
        40,
        240,
        96,
        "MS Sans Serif",
        8,
        DS_MODALFRAME,
        {
            {-1, label, "&Close entries dated on or before:", 7, 9, 126, 9},
            {IDC_CLOSETHROUGH, edit, "", 136, 7, 40, 12},
            {IDOK, defPushButton, "OK", 183, 7, 50, 14},
            {IDCANCEL, pushButton, "Cancel", 183, 24, 50, 14},
            {IDC_CLOSEDSTATE, label, "", 7, 28, 170, 9},
            {-1, label, "Reason for &reopening:", 7, 48, 170, 9},
            {IDC_REOPENREASON, edit, "", 7, 59, 170, 12},
            {IDC_REOPEN, pushButton, "Re&open", 183, 58, 50, 14},
            {-1, label, "Closed entries cannot be added, changed or deleted.", 7, 80, 226, 9},
        }};
    return tmpl;
}
