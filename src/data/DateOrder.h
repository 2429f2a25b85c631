// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/DateText.h"
#include "data/RecordTraits.h"
#include "platform/core/ObList.h"
#include "platform/core/String.h"

#include <span>

// The date of a record of a list, whatever its kind.
using RecordDate = const CString& (*)(const CObject& record);

template <class Record> RecordDate DateOfRecord() {
    return [](const CObject& record) -> const CString& {
        return RecordTraits<Record>::Date(static_cast<const Record&>(record));
    };
}

// The position before which a record of `date` goes in a list whose records have `dateOf`: the
// first record dated after it, or null (the end). Records of the same date keep the order they
// came in. The record at `skip`, when given, is left out (it is the one being moved).
POSITION FindInsertPosition(const CObList& list, const CString& date, RecordDate dateOf,
                            POSITION skip = nullptr);

template <class Record>
POSITION FindInsertPosition(const CObList& list, const CString& date, POSITION skip = nullptr) {
    return FindInsertPosition(list, date, DateOfRecord<Record>(), skip);
}

// Places `records`, in the order given, into `list` as FindInsertPosition places each in turn
// (so no today rule: none of them was typed today), each date read once and the list walked
// once. Throws std::bad_alloc, with the list as it was, when the list cannot grow; the records
// stay the caller's until placed.
void PlaceInDateOrder(CObList& list, std::span<CObject* const> records, RecordDate dateOf);

// Where an entry of `date` made on `today` goes: at the end when it is dated today, else before
// the first later one.
template <class Record>
POSITION FindEntryPosition(const CObList& list, const CString& date, const CString& today,
                           POSITION skip = nullptr) {
    return date == today ? nullptr : FindInsertPosition<Record>(list, date, skip);
}

// Puts `pRecord` before `before`, or at the end when that is null; returns its position. Throws
// std::bad_alloc and leaves the list as it was when the list cannot grow.
inline POSITION InsertAt(CObList& list, POSITION before, CObject* pRecord) {
    return before ? list.InsertBefore(before, pRecord) : list.AddTail(pRecord);
}

// Places a new entry by its date (see FindEntryPosition).
template <class Record> void InsertByDate(CObList& list, Record* pRecord, const CString& today) {
    InsertAt(list, FindEntryPosition<Record>(list, RecordTraits<Record>::Date(*pRecord), today),
             pRecord);
}

// Whether a record of `date` at pos keeps the list in date order there.
template <class Record> bool FitsAt(const CObList& list, POSITION pos, const CString& date) {
    const auto dateAt = [&](POSITION at) -> const CString& {
        return RecordTraits<Record>::Date(*static_cast<const Record*>(list.GetAt(at)));
    };
    POSITION previous = pos;
    list.GetPrev(previous);
    POSITION next = pos;
    list.GetNext(next);
    return (!previous || !DateComesAfter(dateAt(previous), date)) &&
           (!next || !DateComesAfter(date, dateAt(next)));
}
