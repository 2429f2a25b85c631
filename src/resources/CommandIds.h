// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/StandardIds.h"

// Numbers of the program's own resources and commands, which the menus, the accelerators, the
// toolbar and the string table share.
enum : unsigned {
    IDR_MAINFRAME = 2,
    IDR_LOGTYPE = 3,

    ID_EXPENSE_ENTRY = 6,
    ID_MAINTENANCE_ENTRY = 8,
    ID_LOG_ENTRY = 102,

    ID_TRIP_LOG = 32768,
    ID_LOG_SHEET = 32770,
    ID_MAINTENANCE_LOG = 32776,
    ID_EXPENSE_LOG = 32777,
    ID_SEARCH_TRIPS = 32781,
    ID_SEARCH_EXPENSES = 32782,
    ID_SEARCH_MAINTENANCE = 32783,

    // Commands the program adds after those of its menus.
    ID_FILE_EXPORT = 32790,
    ID_FILE_PRINT_TAX = 32791,
    ID_CHECK_ODOMETER = 32792,
    ID_FILE_IMPORT = 32793,
    ID_SERVICE_INTERVALS = 32794,
    ID_SERVICE_DUE = 32795,
    ID_YEAR_AT_GLANCE = 32796,
    ID_HISTORY = 32797,
    ID_VEHICLE_INFO = 32799,
    ID_FILE_CLOSE_PERIOD = 32810,
};
