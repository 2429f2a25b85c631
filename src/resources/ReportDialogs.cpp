/*
 * Describes the dialogs of the odometer check and the tax summary as static templates, each built
 * on the first call to its function and then shared by reference. A row gives a control's number,
 * kind, text, position and size; -1 stands for a label that has no number of its own.
 */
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

// Labels end at 137 and the fields start at 140, so a longer label text needs both moved.
const DialogTemplate& TaxSummaryTemplate() {
    static const DialogTemplate tmpl{
        IDD_TAXSUMMARY,
        "Print Tax Summary",
        60,
        40,
        250,
        84,
        "MS Sans Serif",
        8,
        DS_MODALFRAME,
        {
            {-1, label, "Tax year:", 7, 9, 130, 9},
            {IDC_TAXYEAR, edit, "", 140, 7, 40, 12},
            {-1, label, "Standard mileage rate ($ a mile):", 7, 27, 130, 9},
            {IDC_TAXRATE, edit, "", 140, 25, 40, 12},
            {IDOK, defPushButton, "OK", 193, 7, 50, 14},
            {IDCANCEL, pushButton, "Cancel", 193, 24, 50, 14},
            {-1, label, "No rate is built in: give the one that applies to that year.", 7, 46, 236,
             9},
            {-1, label, "The summary is for record keeping, not tax advice.", 7, 64, 236, 9},
        }};
    return tmpl;
}
