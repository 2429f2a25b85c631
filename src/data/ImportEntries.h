#pragma once

#include "data/Expense.h"
#include "data/Maintenance.h"
#include "data/Trip.h"

#include <vector>

class CTresslinDoc;

// Adds entries read from elsewhere to their list of the log, each in date order, with the
// totals updated as entering them updates them, as one change: false, with the log as it was,
// when a log file could not hold them all. Throws std::bad_alloc, with the log as it was, when
// memory runs out. Setting the modified flag is the caller's.
bool AddEntries(CTresslinDoc& doc, const std::vector<CTrip>& trips);
bool AddEntries(CTresslinDoc& doc, const std::vector<CExpense>& expenses);
bool AddEntries(CTresslinDoc& doc, const std::vector<CMaintenance>& entries);
