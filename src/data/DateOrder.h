#pragma once

#include "data/DateText.h"
#include "data/RecordTraits.h"
#include "platform/core/ObList.h"
#include "platform/core/String.h"

// The position before which a record of `date` goes in a list of its kind: the first record
// dated after it, or null (the end). Records of the same date keep the order they came in. The
// record at `skip`, when given, is left out (it is the one being moved).
template <class Record>
POSITION FindInsertPosition(const CObList& list, const CString& date, POSITION skip = nullptr) {
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        const POSITION here = pos;
        const auto& record = *static_cast<const Record*>(list.GetNext(pos));
        if (here != skip && DateComesAfter(RecordTraits<Record>::Date(record), date))
            return here;
    }
    return nullptr;
}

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
