// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/ReportDialogs.h"

#include "platform/core/MessageBox.h"

using enum ControlKind;

// The list leaves a margin of 7 on both sides (7 + 306 + 7 = 320), and OK is centred (135 + 50 +
// 135 = 320).
const DialogTemplate& OdometerCheckTemplate() {
    static const DialogTemplate tmpl{IDD_ODOMETERCHECK,
                                     "Check Odometer",
                                     40,
                                     30,
                                     320,
                                     170,
                                     "MS Sans Serif",
                                     8,
                                     DS_MODALFRAME,
                                     {
                                         {IDC_FINDINGS, listBox, "", 7, 7, 306, 136, CS_VSCROLL},
                                         {IDOK, defPushButton, "OK", 135, 150, 50, 14},
                                     }};
    return tmpl;
}

const DialogTemplate& TaxSummaryTemplate() {
    static const DialogTemplate tmpl{
        IDD_TAXSUMMARY,
        "Print Tax Summary",
        60,
        40,
        250,
        230,
        "MS Sans Serif",
        8,
        DS_MODALFRAME,
        {
            {-1, label, "Tax year:", 7, 9, 130, 9},
            {IDC_TAXYEAR, edit, "", 140, 7, 40, 12},
            {IDC_TAXRATE_LABEL, label, "Standard mileage rate ($ a mile):", 7, 27, 130, 9},
            {IDC_TAXRATE, edit, "", 140, 25, 40, 12},
            {IDOK, defPushButton, "OK", 193, 7, 50, 14},
            {IDCANCEL, pushButton, "Cancel", 193, 24, 50, 14},
            {-1, label, "No rate is built in: give the one that applies to that year.", 7, 46, 236,
             9},
            {-1, label, "The summary is for record keeping, not tax advice.", 7, 64, 236, 9},
            {-1, label, "Year starts on (mm/dd):", 7, 84, 130, 9},
            {IDC_TAXYEARSTART, edit, "", 140, 82, 40, 12},
            {IDC_TAXMEDICALRATE_LABEL, label, "Medical or moving rate ($ a mile):", 7, 102, 130, 9},
            {IDC_TAXMEDICALRATE, edit, "", 140, 100, 40, 12},
            {IDC_TAXCHARITYRATE_LABEL, label, "Charity rate ($ a mile):", 7, 120, 130, 9},
            {IDC_TAXCHARITYRATE, edit, "", 140, 118, 40, 12},
            {IDC_TAXBANDMILES_LABEL, label, "Band after business miles:", 7, 138, 130, 9},
            {IDC_TAXBANDMILES, edit, "", 140, 136, 40, 12},
            {IDC_TAXBANDRATE_LABEL, label, "Band rate ($ a mile):", 7, 156, 130, 9},
            {IDC_TAXBANDRATE, edit, "", 140, 154, 40, 12},
            {-1, label, "Logs to summarize:", 7, 174, 236, 9},
            {IDC_TAXLOGS, listBox, "", 7, 184, 236, 40, CS_VSCROLL},
        }};
    return tmpl;
}
