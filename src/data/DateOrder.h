#pragma once

#include "data/DateText.h"
#include "data/RecordTraits.h"
#include "platform/core/ObList.h"
#include "platform/core/String.h"

// The position before which a record of `date` goes in a list of its kind: the first record
// dated after it, or null (the end). Records of the same date keep the order they came in.
template <class Record> POSITION FindInsertPosition(const CObList& list, const CString& date) {
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        const POSITION here = pos;
        if (DateComesAfter(
                RecordTraits<Record>::Date(*static_cast<const Record*>(list.GetNext(pos))), date))
            return here;
    }
    return nullptr;
}

// Places a new record by its date: at the end when it is dated today, else before the first
// later one. Throws std::bad_alloc and leaves the list as it was when the list cannot grow.
template <class Record> void InsertByDate(CObList& list, Record* pRecord, const CString& today) {
    const CString& date = RecordTraits<Record>::Date(*pRecord);
    const POSITION before = date == today ? nullptr : FindInsertPosition<Record>(list, date);
    if (before)
        list.InsertBefore(before, pRecord);
    else
        list.AddTail(pRecord);
}
