// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/LogSheetTemplate.h"

// The business use and the expenses to date are as wide as the widest percentage and float
// total a log can hold: the expenses to date take a row of their own under both columns.
const DialogTemplate& LogSheetTemplate() {
    using K = ControlKind;
    static const DialogTemplate tmpl{
        IDD_TRESSLIN_FORM,
        "",
        0,
        0,
        355,
        220,
        "MS Sans Serif",
        8,
        DS_CHILD,
        {
            {IDC_SHEET_LOG_ENTRY, K::defPushButton, "Log Entry", 17, 5, 62, 15},
            {IDC_SHEET_MAINTENANCE, K::pushButton, "Maintenance", 17, 28, 62, 15},
            {IDC_SHEET_EXPENSES, K::pushButton, "Expenses", 107, 28, 62, 15},
            {IDC_SHEET_DELETE_LAST, K::pushButton, "Delete Last Entry", 107, 5, 62, 15},
            {-1, K::label, "Year:", 216, 29, 19, 9},
            {-1, K::label, "Make:", 213, 46, 22, 9},
            {-1, K::label, "Model:", 212, 65, 23, 9},
            {-1, K::label, "Beginning Mileage:", 201, 92, 64, 9},
            {-1, K::label, "Miles to Date:", 217, 136, 48, 9},
            {-1, K::label, "Last Mileage Entry:", 199, 114, 66, 9},
            {-1, K::label, "Business Mileage:", 204, 159, 61, 9},
            {-1, K::label, "Business Use:", 217, 183, 48, 9},
            {IDC_SHEET_YEAR, K::edit, "", 244, 26, 35, 12, CS_DISABLED},
            {IDC_SHEET_MAKE, K::edit, "", 244, 44, 99, 12, CS_DISABLED},
            {IDC_SHEET_MODEL, K::edit, "", 244, 62, 99, 12, CS_DISABLED},
            {IDC_SHEET_BEGIN_MILEAGE, K::edit, "", 268, 89, 76, 12, CS_DISABLED},
            {IDC_SHEET_MILES_TO_DATE, K::edit, "", 268, 134, 76, 12, CS_DISABLED},
            {IDC_SHEET_LAST_MILEAGE, K::edit, "", 268, 112, 76, 12, CS_DISABLED},
            {IDC_SHEET_BUSINESS_MILEAGE, K::edit, "", 268, 158, 76, 12, CS_DISABLED},
            {IDC_SHEET_BUSINESS_PCT, K::edit, "", 268, 181, 66, 12, CS_DISABLED},
            {-1, K::label, "Pct.", 338, 183, 16, 11},
            {-1, K::label, "LOG INFORMATION", 254, 4, 68, 9},
            {-1, K::label, "LAST LOG ENTRY", 55, 52, 68, 9},
            {-1, K::label, "Date:", 46, 75, 20, 10},
            {-1, K::label, "Starting Mileage:", 10, 95, 57, 10},
            {-1, K::label, "Ending Mileage:", 13, 112, 55, 10},
            {-1, K::label, "Total Mileage:", 18, 129, 50, 10},
            {-1, K::label, "Memo:", 14, 156, 37, 10},
            {IDC_SHEET_LAST_DATE, K::edit, "", 74, 73, 48, 12, CS_DISABLED},
            {IDC_SHEET_LAST_START, K::edit, "", 74, 93, 76, 12, CS_DISABLED},
            {IDC_SHEET_LAST_END, K::edit, "", 74, 111, 76, 12, CS_DISABLED},
            {IDC_SHEET_LAST_TOTAL, K::edit, "", 74, 130, 76, 12, CS_DISABLED},
            {IDC_SHEET_LAST_MEMO, K::multiLineEdit, "", 13, 174, 142, 28, CS_DISABLED},
            {-1, K::label, "Expenses To Date:", 13, 208, 64, 9},
            {IDC_SHEET_EXPENSE_TOTAL, K::edit, "", 80, 206, 192, 12},
        }};
    return tmpl;
}
