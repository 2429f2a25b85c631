#pragma once

#include "platform/core/ObList.h"
#include "platform/core/String.h"

class CObject;

// The kinds of record a list holds.
enum RecordKind { kindTrip = 1, kindExpense = 2, kindMaintenance = 3 };

// The position before which a record of `date` goes: the first record dated after it, or null
// (the end). Records of the same date keep the order they were entered in.
POSITION FindInsertPosition(int nKind, const CObList& list, const CString& date);

// Places a new record: at the end when it is dated today, else before the first later one.
// Throws std::bad_alloc and leaves the list as it was when the list cannot grow.
void InsertByDate(int nKind, CObList& list, CObject* pRecord, const CString& date,
                  const CString& today);
