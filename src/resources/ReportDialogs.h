// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/DialogTemplate.h"

// The dialogs of the odometer check and the tax summary.
enum : int {
    IDD_ODOMETERCHECK = 200,
    IDD_TAXSUMMARY = 201,
    IDC_FINDINGS = 202,
    IDC_TAXYEAR = 203,
    IDC_TAXRATE = 204,
    IDC_TAXYEARSTART = 290,
    IDC_TAXMEDICALRATE = 291,
    IDC_TAXCHARITYRATE = 292,
    IDC_TAXBANDMILES = 293,
    IDC_TAXBANDRATE = 294,
    IDC_TAXLOGS = 295,
};

const DialogTemplate& OdometerCheckTemplate();
const DialogTemplate& TaxSummaryTemplate();
