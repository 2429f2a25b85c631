// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/DialogTemplate.h"

// The dialog that closes a log's entries through a date, or reopens them.
enum : int {
    IDD_CLOSEPERIOD = 230,
    IDC_CLOSETHROUGH = 231,
    IDC_CLOSEDSTATE = 232,
    IDC_REOPENREASON = 233,
    IDC_REOPEN = 234,
};

const DialogTemplate& ClosePeriodTemplate();
