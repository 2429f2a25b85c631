// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/DialogTemplate.h"

// The dialogs that start a log and enter its trips, expenses and maintenance entries.
enum : int {
    IDD_NEWVEHICLE = 101,
    IDD_LOGENTRY = 102,
    IDD_EXPENSES = 6,
    IDD_MAINTENANCE = 8,
    IDD_VEHICLEINFO = 220,
};

// Control numbers.
enum : int {
    // New Vehicle Information
    IDC_YEAR = 127,
    IDC_MAKE = 128,
    IDC_MODEL = 129,
    IDC_BEGINMILEAGE = 130,
    IDC_NEWVEHICLE_OK = 132,
    // The distance unit, below the vehicle's fields
    IDC_DISTANCEUNIT = 172,
    // Log Entry
    IDC_DATE = 105,
    IDC_STARTING = 106,
    IDC_ENDING = 107,
    IDC_TOTAL = 108,
    IDC_MEMO = 109,
    IDC_ENTRY_OK = 131,
    // A trip's kind and destination, below the fields above in both trip dialogs
    IDC_KIND = 170,
    IDC_DESTINATION = 171,
    // Expenses
    IDC_CATEGORY = 133,
    IDC_EXPDATE = 134,
    IDC_AMOUNT = 135,
    IDC_NOTES = 136,
    IDC_ADD = 137,
    IDC_DONE = 138,
    // Maintenance
    IDC_MAINTDATE = 139,
    IDC_MILEAGE = 140,
    IDC_DESCRIPTION = 141,
};

const DialogTemplate& NewVehicleTemplate();
// Edit > Vehicle Information: New Vehicle Information's fields, for a log that has them.
const DialogTemplate& VehicleInformationTemplate();
const DialogTemplate& LogEntryTemplate();
const DialogTemplate& ExpensesTemplate();
const DialogTemplate& MaintenanceTemplate();
