// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/DialogTemplate.h"

// The About box, dialog template 100, and the number of its icon.
enum : int {
    IDD_ABOUTBOX = 100,
    IDC_ABOUT_ICON = 1000,
};

const DialogTemplate& AboutBoxTemplate();
