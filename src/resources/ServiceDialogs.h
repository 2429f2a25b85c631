// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/DialogTemplate.h"

// The dialogs of the service reminders and of importing a CSV file.
enum : int {
    IDD_SERVICEINTERVALS = 210,
    IDD_SERVICEDUE = 211,
    IDD_IMPORTPREVIEW = 212,
    IDC_INTERVALS = 213,
    IDC_SERVICENAME = 214,
    IDC_SERVICEMILES = 215,
    IDC_SERVICEMONTHS = 216,
    IDC_SERVICEADD = 217,
    IDC_SERVICEREMOVE = 218,
    IDC_DUELIST = 219,
    IDC_IMPORTCOUNT = 220,
    IDC_REFUSED = 221,
    IDC_IMPORTKNOWN = 222,
    IDC_ADDAGAIN = 223,
    IDC_DATEORDER = 224,
    IDC_MONTHFIRST = 225,
    IDC_DAYFIRST = 226,
    IDC_FIRSTROWS = 227,
};

const DialogTemplate& ServiceIntervalsTemplate();
const DialogTemplate& ServiceDueTemplate();
const DialogTemplate& ImportPreviewTemplate();
