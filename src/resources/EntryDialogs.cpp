// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/EntryDialogs.h"

#include "platform/core/MessageBox.h"

using enum ControlKind;

namespace {

// New Vehicle Information and Edit > Vehicle Information: the vehicle's fields, the distance unit
// below them.
DialogTemplate VehicleTemplate(int nID, const char* caption) {
    return {nID,
            caption,
            50,
            50,
            198,
            96,
            "MS Sans Serif",
            8,
            DS_MODALFRAME,
            {
                {-1, label, "Year:", 9, 9, 26, 8},
                {IDC_YEAR, edit, "", 37, 8, 32, 12},
                {-1, label, "Make:", 9, 26, 26, 8},
                {IDC_MAKE, edit, "", 37, 24, 84, 12},
                {-1, label, "Model:", 9, 43, 26, 8},
                {IDC_MODEL, edit, "", 37, 42, 84, 12},
                {-1, label, "Beginning Mileage:", 9, 62, 64, 8},
                {IDC_BEGINMILEAGE, edit, "", 75, 61, 84, 12},
                {IDC_NEWVEHICLE_OK, pushButton, "OK", 139, 12, 50, 14},
                {IDCANCEL, pushButton, "Cancel", 139, 29, 50, 14},
                {-1, label, "Distance unit:", 9, 80, 64, 8},
                {IDC_DISTANCEUNIT, dropDownList, "", 75, 79, 84, 40, CS_VSCROLL},
            }};
}

} // namespace

const DialogTemplate& NewVehicleTemplate() {
    static const DialogTemplate tmpl = VehicleTemplate(IDD_NEWVEHICLE, "New Vehicle Information");
    return tmpl;
}

const DialogTemplate& VehicleInformationTemplate() {
    static const DialogTemplate tmpl = VehicleTemplate(IDD_VEHICLEINFO, "Vehicle Information");
    return tmpl;
}

const DialogTemplate& LogEntryTemplate() {
    static const DialogTemplate tmpl{IDD_LOGENTRY,
                                     "Log Entry",
                                     250,
                                     25,
                                     157,
                                     212,
                                     "MS Sans Serif",
                                     8,
                                     DS_MODALFRAME,
                                     {
                                         {IDC_STARTING, edit, "", 69, 30, 77, 12},
                                         {IDC_ENDING, edit, "", 69, 51, 77, 12},
                                         {IDC_MEMO, multiLineEdit, "", 5, 111, 145, 29},
                                         {IDC_ENTRY_OK, pushButton, "OK", 15, 153, 50, 14},
                                         {IDCANCEL, pushButton, "Cancel", 91, 153, 50, 14},
                                         {IDC_DATE, edit, "", 69, 9, 44, 12},
                                         {-1, label, "Starting Mileage:", 3, 31, 56, 10},
                                         {-1, label, "Ending Mileage:", 6, 52, 53, 10},
                                         {-1, label, "Memo:", 10, 97, 28, 8},
                                         {-1, label, "Date:", 39, 10, 18, 10},
                                         {-1, label, "Total Mileage:", 12, 73, 47, 10},
                                         {IDC_TOTAL, edit, "", 69, 72, 77, 12, CS_DISABLED},
                                         {-1, label, "Kind:", 39, 176, 18, 10},
                                         {IDC_KIND, dropDownList, "", 69, 175, 77, 80, CS_VSCROLL},
                                         {-1, label, "Destination:", 10, 194, 49, 10},
                                         {IDC_DESTINATION, edit, "", 69, 193, 77, 12},
                                     }};
    return tmpl;
}

// The category list starts at 37 and is 61 high, which reaches 98, past the top of "Notes:" at 95.
// That is no overlap on screen: as in Windows dialog resources, the height of a drop-down list
// includes its opened part. The dollar sign belongs to the caption, not to the text of IDC_AMOUNT.
// Add and Done have separate ids, and there is no OK button.
const DialogTemplate& ExpensesTemplate() {
    static const DialogTemplate tmpl{
        IDD_EXPENSES,
        "Expenses",
        100,
        100,
        185,
        180,
        "MS Sans Serif",
        8,
        DS_MODALFRAME,
        {
            {IDC_AMOUNT, edit, "", 131, 6, 40, 12},
            {IDC_CATEGORY, dropDownList, "", 48, 37, 89, 61, CS_SORT | CS_VSCROLL},
            {IDC_NOTES, multiLineEdit, "", 14, 111, 156, 28},
            {IDC_ADD, pushButton, "Add", 25, 154, 34, 15},
            {IDC_DONE, pushButton, "Done", 74, 154, 34, 15},
            {IDCANCEL, pushButton, "Cancel", 125, 154, 34, 15},
            {IDC_EXPDATE, edit, "", 31, 6, 40, 12},
            {-1, label, "Date:", 5, 8, 19, 9},
            {-1, label, "Amount:   $", 82, 8, 40, 8},
            {-1, label, "Category:", 48, 25, 47, 9},
            {-1, label, "Notes:", 14, 95, 29, 9},
        }};
    return tmpl;
}

// IDC_ENTRY_OK is also the OK button of LogEntryTemplate, so the id names a button only together
// with its dialog. The date and mileage fields, by contrast, have ids of their own here.
const DialogTemplate& MaintenanceTemplate() {
    static const DialogTemplate tmpl{IDD_MAINTENANCE,
                                     "Maintenace",
                                     100,
                                     150,
                                     213,
                                     92,
                                     "MS Sans Serif",
                                     8,
                                     DS_MODALFRAME,
                                     {
                                         {IDC_MILEAGE, edit, "", 132, 5, 68, 12},
                                         {IDC_DESCRIPTION, multiLineEdit, "", 13, 40, 188, 25},
                                         {IDC_ENTRY_OK, pushButton, "OK", 35, 74, 58, 14},
                                         {IDCANCEL, pushButton, "Cancel", 119, 74, 58, 14},
                                         {IDC_MAINTDATE, edit, "", 36, 5, 40, 12},
                                         {-1, label, "Date:", 13, 7, 20, 9},
                                         {-1, label, "Mileage:", 100, 7, 30, 10},
                                         {-1, label, "Description:", 13, 26, 44, 9},
                                     }};
    return tmpl;
}
