/*
 * Finds where a record belongs in a date-ordered list and puts it there. The kind number selects
 * the record type whose date is read, so it must match what the list really holds.
 */
#include "entry/DateOrder.h"

#include "data/DateText.h"
#include "data/RecordTraits.h"

namespace {

template <class Record> const CString& DateOf(const CObject* pRecord) {
    return RecordTraits<Record>::Date(*static_cast<const Record*>(pRecord));
}

const CString& RecordDate(int nKind, const CObject* pRecord) {
    switch (nKind) {
    case kindTrip:
        return DateOf<CTrip>(pRecord);
    case kindExpense:
        return DateOf<CExpense>(pRecord);
    default:
        return DateOf<CMaintenance>(pRecord);
    }
}

} // namespace

POSITION FindInsertPosition(int nKind, const CObList& list, const CString& date) {
    // An unknown kind gives null as an empty list does, and the record is then appended.
    if (list.IsEmpty() || nKind < kindTrip || nKind > kindMaintenance)
        return nullptr;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        // GetNext moves pos on, so the position of the record being tested is kept first.
        const POSITION here = pos;
        if (DateComesAfter(RecordDate(nKind, list.GetNext(pos)), date))
            return here;
    }
    return nullptr;
}

void InsertByDate(int nKind, CObList& list, CObject* pRecord, const CString& date,
                  const CString& today) {
    const POSITION before = date == today ? nullptr : FindInsertPosition(nKind, list, date);
    if (before)
        list.InsertBefore(before, pRecord);
    else
        list.AddTail(pRecord);
}
