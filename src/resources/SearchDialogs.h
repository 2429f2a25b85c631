// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/DialogTemplate.h"

// The dialogs that find, change and delete stored trips, expenses and maintenance entries.
enum : int {
    IDD_TRIPSEARCH = 21,
    IDD_EXPENSESEARCH = 27,
    IDD_MAINTSEARCH = 29,
};

// Control numbers. The entry fields keep the numbers they have in the entry dialogs.
enum : int {
    IDC_SEARCHDATE = 105,
    IDC_SEARCH = 153,
    IDC_NEXT = 154,
    IDC_PREVIOUS = 155,
    IDC_UPDATE = 156,
    IDC_DELETE = 157,
};

const DialogTemplate& TripSearchTemplate();
const DialogTemplate& ExpenseSearchTemplate();
const DialogTemplate& MaintSearchTemplate();
