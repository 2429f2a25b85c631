// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Expense.h"
#include "data/Maintenance.h"
#include "data/Trip.h"

#include <QString>

#include <cstddef>
#include <vector>

class CTresslinDoc;

// Adds entries read from elsewhere to their list of the log, each in date order, with the
// totals updated as entering them updates them, as one change: false, with the log as it was,
// when a log file could not hold them all (NoRoomMessage says so). Throws std::bad_alloc, with
// the log as it was, when memory runs out. Setting the modified flag is the caller's.
bool AddEntries(CTresslinDoc& doc, const std::vector<CTrip>& trips);
bool AddEntries(CTresslinDoc& doc, const std::vector<CExpense>& expenses);
bool AddEntries(CTresslinDoc& doc, const std::vector<CMaintenance>& entries);

// Which of `entries` equal an entry the log's list of their kind holds already (see
// RecordTraits::ImportKey), one flag each.
template <class Record>
std::vector<bool> FindKnown(const CTresslinDoc& doc, const std::vector<Record>& entries);

// `entries` without those `known` flags.
template <class Record>
std::vector<Record> LeaveOutKnown(const std::vector<Record>& entries,
                                  const std::vector<bool>& known);

// What a log that cannot take `nEntries` more of `Record` says: the room it has left.
template <class Record> QString NoRoomMessage(const CTresslinDoc& doc, std::size_t nEntries);
