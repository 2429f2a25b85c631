// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Expense.h"
#include "data/Maintenance.h"
#include "data/Trip.h"
#include "resources/CommandIds.h"

class CTresslinDoc;
class QWidget;

// The list windows' search-and-edit commands. Each runs its dialog over `pParent` on the log's
// list; when the dialog closes, however it closes, the totals are recomputed, the log is marked
// modified when an entry or a total changed, and the result says whether that happened. The list
// window repaints however the dialog closed.

// Edit > Search > Trips: also keeps the log's most recent trip a copy of a listed trip.
bool SearchTrips(CTresslinDoc& doc, QWidget* pParent = nullptr);
// Edit > Search > Expenses.
bool SearchExpenses(CTresslinDoc& doc, QWidget* pParent = nullptr);
// Edit > Search > Maintenance.
bool SearchMaintenance(CTresslinDoc& doc, QWidget* pParent = nullptr);

// The search command of each kind of record, and what it runs.
template <class Record> struct SearchCommand;
template <> struct SearchCommand<CTrip> {
    static constexpr unsigned nId = ID_SEARCH_TRIPS;
    static constexpr auto Run = SearchTrips;
};
template <> struct SearchCommand<CMaintenance> {
    static constexpr unsigned nId = ID_SEARCH_MAINTENANCE;
    static constexpr auto Run = SearchMaintenance;
};
template <> struct SearchCommand<CExpense> {
    static constexpr unsigned nId = ID_SEARCH_EXPENSES;
    static constexpr auto Run = SearchExpenses;
};
