// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/DialogTemplate.h"

// The print options asked before a list prints.
enum : int {
    IDD_PRINTOPTIONS = 16,
    IDC_PRINT_WHOLE = 148,
    IDC_PRINT_BYDATE = 149,
    IDC_BEGINDATE = 150,
    IDC_ENDDATE = 151,
    IDC_PRINT_KIND = 152,
    IDC_PRINT_EARLIER = 153,
};

const DialogTemplate& PrintOptionsTemplate();
// The same with a "Kind" drop-down below, for a trip list whose log has trips of other kinds.
const DialogTemplate& PrintOptionsKindTemplate();
// The same with a check box below, for a trip list whose log has a history: each corrected
// trip's earlier values printed under it.
const DialogTemplate& PrintOptionsEarlierTemplate(bool bKinds);
