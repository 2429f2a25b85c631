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
    // The labels that name the distance unit of the logs checked.
    IDC_TAXRATE_LABEL = 296,
    IDC_TAXMEDICALRATE_LABEL = 297,
    IDC_TAXCHARITYRATE_LABEL = 298,
    IDC_TAXBANDMILES_LABEL = 299,
    IDC_TAXBANDRATE_LABEL = 300,
};

const DialogTemplate& OdometerCheckTemplate();
const DialogTemplate& TaxSummaryTemplate();
