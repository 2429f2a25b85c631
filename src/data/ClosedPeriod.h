// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/CsvImport.h"
#include "platform/core/String.h"

#include <QString>

#include <cstddef>

class CTresslinDoc;

// A closed period: once a log's entries through a date are closed (File > Close Entries
// Through...), no command adds, changes or removes an entry dated on or before it, until the
// period is reopened with a reason. The date and every closing and reopening are kept in the
// log's extension block.

// Whether an entry dated `date` lies in the log's closed period.
bool IsClosedDate(const CTresslinDoc& doc, const CString& date);
// "Entries through 12/31/26 are closed." for the log's closed period; empty when none is.
QString ClosedMessage(const CTresslinDoc& doc);
// A change to an entry of `date` in the closed period is refused: says so and true.
bool RefuseClosed(const CTresslinDoc& doc, const CString& date);

// Whether `then` differs from `now` in what is closed or in an entry dated in the closed period
// of either: an undo or redo to `then` would change the closed period.
bool ChangesClosedPeriod(const CTresslinDoc& now, const CTresslinDoc& then);
// Refuses, with the message, an undo or redo from `now` to `then` that changes the closed period.
bool RefuseClosedRestore(const CTresslinDoc& now, const CTresslinDoc& then);

// Closes the log's entries through `through`, a day of the calendar, as one change of its own.
void ClosePeriod(CTresslinDoc& doc, const CString& through);
// Reopens the closed period for `reason`, as one change of its own.
void ReopenPeriod(CTresslinDoc& doc, const QString& reason);

// Takes the rows of a CSV file dated in the closed period out of `import`; how many they were.
template <class Record>
std::size_t LeaveOutClosed(const CTresslinDoc& doc, CCsvImport<Record>& import);
// What an import says of the `nClosed` rows it left out.
QString ClosedRowsMessage(const CTresslinDoc& doc, std::size_t nClosed);
