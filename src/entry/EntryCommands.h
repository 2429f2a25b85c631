// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Expense.h"
#include "data/Maintenance.h"
#include "data/Trip.h"
#include "resources/CommandIds.h"
#include "resources/LogSheetTemplate.h"

class CTresslinDoc;
class QWidget;

// The log sheet's three entry commands. Each runs its dialog over `pParent`, changes the log
// and says whether the sheet must refresh (and mark the log modified). When memory for a new
// record cannot be had, each shows "Command failed." and leaves the log as it was; an entry
// that would make the log too big for its file is refused before it is stored.

// Log Entry: records a trip, open (ending 0) or complete.
bool EnterTrip(CTresslinDoc& doc, QWidget* pParent = nullptr);
// Expenses: stores expenses until Done or Cancel.
bool EnterExpenses(CTresslinDoc& doc, QWidget* pParent = nullptr);
// Maintenance: stores one entry and marks the log modified itself; never asks for a refresh.
bool EnterMaintenance(CTresslinDoc& doc, QWidget* pParent = nullptr);

// The entry command of each kind of record: its command, the log sheet's button for it, and what
// it runs.
template <class Record> struct EntryCommand;
template <> struct EntryCommand<CTrip> {
    static constexpr unsigned nId = ID_LOG_ENTRY;
    static constexpr int nSheetButton = IDC_SHEET_LOG_ENTRY;
    static constexpr auto Run = EnterTrip;
};
template <> struct EntryCommand<CMaintenance> {
    static constexpr unsigned nId = ID_MAINTENANCE_ENTRY;
    static constexpr int nSheetButton = IDC_SHEET_MAINTENANCE;
    static constexpr auto Run = EnterMaintenance;
};
template <> struct EntryCommand<CExpense> {
    static constexpr unsigned nId = ID_EXPENSE_ENTRY;
    static constexpr int nSheetButton = IDC_SHEET_EXPENSES;
    static constexpr auto Run = EnterExpenses;
};
