// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/DialogTemplate.h"

// The log sheet form, dialog template 103, and the numbers of its controls.
enum : int {
    IDD_TRESSLIN_FORM = 103,
    // The numbers have gaps, such as 104 to 111 and 125 to 143, so name a control rather than
    // count on from its neighbour.
    IDC_SHEET_YEAR = 104,
    IDC_SHEET_MAKE = 111,
    IDC_SHEET_MODEL = 112,
    IDC_SHEET_BEGIN_MILEAGE = 113,
    IDC_SHEET_MILES_TO_DATE = 114,
    IDC_SHEET_LAST_MILEAGE = 115,
    IDC_SHEET_BUSINESS_MILEAGE = 116,
    IDC_SHEET_BUSINESS_PCT = 117,
    IDC_SHEET_LAST_DATE = 118,
    IDC_SHEET_LAST_START = 119,
    IDC_SHEET_LAST_END = 120,
    IDC_SHEET_LAST_TOTAL = 121,
    IDC_SHEET_LAST_MEMO = 123,
    IDC_SHEET_LOG_ENTRY = 124,
    IDC_SHEET_DELETE_LAST = 125,
    IDC_SHEET_MAINTENANCE = 143,
    IDC_SHEET_EXPENSES = 144,
    IDC_SHEET_EXPENSE_TOTAL = 145,
};

const DialogTemplate& LogSheetTemplate();
