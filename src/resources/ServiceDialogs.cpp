// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/ServiceDialogs.h"

#include "platform/core/MessageBox.h"

using enum ControlKind;

// Enter in a field adds what it holds: Add is the default button, OK a plain one.
const DialogTemplate& ServiceIntervalsTemplate() {
    // The three fields and Add are listed ahead of the interval list, although they are drawn
    // below it, at y 92 and down against 18. Buttons line up with what they act on: Add with the
    // name field at 92, Remove with the top of the list at 18. The button column ends at 203 + 50
    // = 253, which leaves the margin of 7 in a width of 260.
    static const DialogTemplate tmpl{IDD_SERVICEINTERVALS,
                                     "Service Intervals",
                                     40,
                                     30,
                                     260,
                                     150,
                                     "MS Sans Serif",
                                     8,
                                     DS_MODALFRAME,
                                     {
                                         {-1, label, "Name in the descriptions:", 7, 94, 90, 9},
                                         {IDC_SERVICENAME, edit, "", 100, 92, 87, 12},
                                         {-1, label, "Every (miles):", 7, 112, 90, 9},
                                         {IDC_SERVICEMILES, edit, "", 100, 110, 40, 12},
                                         {-1, label, "Every (months):", 7, 130, 90, 9},
                                         {IDC_SERVICEMONTHS, edit, "", 100, 128, 40, 12},
                                         {IDC_SERVICEADD, defPushButton, "Add", 203, 92, 50, 14},
                                         {-1, label, "Intervals:", 7, 7, 90, 9},
                                         {IDC_INTERVALS, listBox, "", 7, 18, 180, 68, CS_VSCROLL},
                                         {IDC_SERVICEREMOVE, pushButton, "Remove", 203, 18, 50, 14},
                                         {IDOK, pushButton, "OK", 203, 110, 50, 14},
                                         {IDCANCEL, pushButton, "Cancel", 203, 128, 50, 14},
                                     }};
    return tmpl;
}

// Shows a list and nothing to decide, so OK is the one button. The list ends at y 103 and OK
// starts at 110; to make room for more rows, raise the list's height, the button's y and the
// dialog's height by the same amount.
const DialogTemplate& ServiceDueTemplate() {
    static const DialogTemplate tmpl{IDD_SERVICEDUE,
                                     "Service Due",
                                     40,
                                     30,
                                     320,
                                     130,
                                     "MS Sans Serif",
                                     8,
                                     DS_MODALFRAME,
                                     {
                                         {IDC_DUELIST, listBox, "", 7, 7, 306, 96, CS_VSCROLL},
                                         {IDOK, defPushButton, "OK", 135, 110, 50, 14},
                                     }};
    return tmpl;
}

const DialogTemplate& ImportPreviewTemplate() {
    static const DialogTemplate tmpl{
        IDD_IMPORTPREVIEW,
        "Import",
        40,
        30,
        320,
        236,
        "MS Sans Serif",
        8,
        DS_MODALFRAME,
        {
            {IDC_IMPORTCOUNT, label, "", 7, 7, 306, 9},
            {IDC_IMPORTKNOWN, label, "", 7, 20, 226, 9},
            {IDC_ADDAGAIN, checkBox, "&Add them again", 238, 19, 75, 10},
            {IDC_DATEORDER, label, "", 7, 33, 306, 18},
            {IDC_MONTHFIRST, radioButton, "&mm/dd", 7, 51, 50, 10, CS_GROUP},
            {IDC_DAYFIRST, radioButton, "&dd/mm", 62, 51, 50, 10},
            {-1, label, "The first rows as they will be stored:", 7, 66, 306, 9},
            {IDC_FIRSTROWS, listBox, "", 7, 76, 306, 50, CS_VSCROLL},
            {-1, label, "Rows that will not be added:", 7, 132, 306, 9},
            {IDC_REFUSED, listBox, "", 7, 142, 306, 68, CS_VSCROLL},
            {IDOK, defPushButton, "OK", 104, 216, 50, 14},
            {IDCANCEL, pushButton, "Cancel", 166, 216, 50, 14},
        }};
    return tmpl;
}
