// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/SearchDialogs.h"

#include "platform/core/MessageBox.h"
#include "resources/EntryDialogs.h"

using enum ControlKind;

namespace {

// Has a width of 148 in all three dialogs and ends one unit short of the date field, as in the
// trip dialog, where 16 + 148 = 164 and the field starts at 165. A longer text needs the label
// widened and the field moved in each of them.
const char* const searchLabel = "Enter the date for this search: (mm/dd/yy)";
// At 170 wide it ends left of the button column in each dialog: 176 against 180, 183 against 191,
// and 181 against 216.
const char* const tabLabel = "USE TAB TO MOVE BETWEEN FIELDS !!";
// Shown in a label 178 wide and 18 high, about twice the height of the one-line labels, because
// the text has to wrap. All three dialogs use it, so a change of wording shows in each.
const char* const updateLabel = "After editing a trip,  you must click UPDATE to make the "
                                "changes permanent and return the trip to the log.";

} // namespace

const DialogTemplate& TripSearchTemplate() {
    static const DialogTemplate tmpl{
        IDD_TRIPSEARCH,
        "Search & Edit Trip Entries",
        20,
        20,
        250,
        230,
        "MS Sans Serif",
        8,
        DS_MODALFRAME,
        {
            {IDC_SEARCHDATE, edit, "", 165, 8, 44, 12},
            {IDC_SEARCH, defPushButton, "Search", 180, 31, 48, 13},
            {IDC_STARTING, edit, "", 69, 30, 77, 12},
            {IDC_ENDING, edit, "", 69, 51, 77, 12},
            {IDC_MEMO, multiLineEdit, "", 5, 111, 145, 29},
            {IDC_UPDATE, pushButton, "Update", 180, 88, 48, 13},
            {IDOK, pushButton, "OK", 180, 145, 48, 13},
            {IDC_NEXT, pushButton, "Next", 180, 50, 48, 13},
            {IDC_PREVIOUS, pushButton, "Previous", 180, 69, 48, 13},
            {IDC_DELETE, pushButton, "Delete", 180, 107, 48, 13},
            {IDCANCEL, pushButton, "Cancel", 180, 126, 48, 13},
            {IDC_TOTAL, edit, "", 69, 72, 77, 12, CS_DISABLED | CS_NOTABSTOP},
            {-1, label, searchLabel, 16, 9, 148, 8},
            {-1, label, "Starting Mileage:", 3, 31, 56, 10},
            {-1, label, "Ending Mileage:", 6, 52, 53, 10},
            {-1, label, "Total Mileage:", 12, 73, 47, 10},
            {-1, label, "Memo:", 10, 97, 28, 8},
            {-1, label, tabLabel, 6, 151, 170, 8},
            {-1, label, "IMPORTANT!", 11, 173, 50, 8},
            {-1, label, updateLabel, 67, 169, 178, 18},
            {-1, label, "Kind:", 39, 195, 18, 10},
            {IDC_KIND, dropDownList, "", 69, 194, 77, 80, CS_VSCROLL},
            {-1, label, "Destination:", 10, 212, 49, 10},
            {IDC_DESTINATION, edit, "", 69, 211, 77, 12},
        }};
    return tmpl;
}

// The expense's own date has a separate field, IDC_EXPDATE, whose number differs from that of the
// search date, so the two can be read and set apart. The category list is 45 high and so spans y
// 58 to 103, just above the Notes label at 104. CS_SORT asks for sorted entries, so do not take an
// entry's position for the order in which it was added.
const DialogTemplate& ExpenseSearchTemplate() {
    static const DialogTemplate tmpl{
        IDD_EXPENSESEARCH,
        "Search and Edit Expenses",
        20,
        20,
        253,
        203,
        "MS Sans Serif",
        8,
        DS_MODALFRAME,
        {
            {IDC_SEARCHDATE, edit, "", 175, 6, 44, 12},
            {IDC_SEARCH, defPushButton, "Search", 191, 29, 48, 13},
            {IDC_AMOUNT, edit, "", 131, 28, 40, 12},
            {IDC_CATEGORY, dropDownList, "", 47, 58, 89, 45, CS_SORT | CS_VSCROLL},
            {IDC_NOTES, multiLineEdit, "", 17, 119, 156, 28},
            {IDC_EXPDATE, edit, "", 31, 28, 40, 12},
            {IDC_UPDATE, pushButton, "Update", 191, 86, 48, 13},
            {IDOK, pushButton, "OK", 191, 143, 48, 13},
            {IDC_NEXT, pushButton, "Next", 191, 48, 48, 13},
            {IDC_PREVIOUS, pushButton, "Previous", 191, 66, 48, 13},
            {IDC_DELETE, pushButton, "Delete", 191, 105, 48, 13},
            {IDCANCEL, pushButton, "Cancel", 191, 124, 48, 13},
            {-1, label, "Date:", 6, 30, 19, 9},
            {-1, label, "Amount:   $", 83, 30, 40, 8},
            {-1, label, "Category:", 47, 47, 47, 9},
            {-1, label, "Notes:", 16, 104, 29, 9},
            {-1, label, searchLabel, 26, 9, 148, 8},
            {-1, label, tabLabel, 13, 160, 170, 8},
            {-1, label, updateLabel, 69, 174, 178, 18},
            {-1, label, "IMPORTANT!", 13, 177, 50, 8},
        }};
    return tmpl;
}

// Follows the expense dialog, with mileage and description in place of amount, category and notes.
// Here the button column starts at y 8, level with the search date, and not below it.
const DialogTemplate& MaintSearchTemplate() {
    static const DialogTemplate tmpl{IDD_MAINTSEARCH,
                                     "Search and Edit Maintenance",
                                     20,
                                     20,
                                     281,
                                     166,
                                     "MS Sans Serif",
                                     8,
                                     DS_MODALFRAME,
                                     {
                                         {IDC_SEARCHDATE, edit, "", 154, 11, 44, 12},
                                         {IDC_SEARCH, defPushButton, "Search", 216, 8, 48, 13},
                                         {IDC_MILEAGE, edit, "", 128, 43, 68, 12},
                                         {IDC_DESCRIPTION, multiLineEdit, "", 9, 78, 188, 25},
                                         {IDC_MAINTDATE, edit, "", 32, 43, 40, 12},
                                         {IDC_UPDATE, pushButton, "Update", 216, 65, 48, 13},
                                         {IDOK, pushButton, "OK", 216, 122, 48, 13},
                                         {IDC_NEXT, pushButton, "Next", 216, 27, 48, 13},
                                         {IDC_PREVIOUS, pushButton, "Previous", 216, 45, 48, 13},
                                         {IDC_DELETE, pushButton, "Delete", 216, 84, 48, 13},
                                         {IDCANCEL, pushButton, "Cancel", 216, 103, 48, 13},
                                         {-1, label, "Date:", 9, 45, 20, 9},
                                         {-1, label, "Mileage:", 96, 45, 30, 9},
                                         {-1, label, "Description:", 9, 64, 44, 9},
                                         {-1, label, searchLabel, 5, 12, 148, 8},
                                         {-1, label, tabLabel, 11, 124, 170, 8},
                                         {-1, label, updateLabel, 61, 141, 178, 18},
                                         {-1, label, "IMPORTANT!", 13, 141, 46, 8},
                                     }};
    return tmpl;
}
