#include "entry/DateOrder.h"

#include "data/DateText.h"
#include "data/Expense.h"
#include "data/Maintenance.h"
#include "data/Trip.h"

namespace {

const CString& RecordDate(int nKind, const CObject* pRecord) {
    switch (nKind) {
    case kindTrip:
        return static_cast<const CTrip*>(pRecord)->m_strDate;
    case kindExpense:
        return static_cast<const CExpense*>(pRecord)->m_strDate;
    default:
        return static_cast<const CMaintenance*>(pRecord)->m_strDate;
    }
}

} // namespace

POSITION FindInsertPosition(int nKind, const CObList& list, const CString& date) {
    if (list.IsEmpty() || nKind < kindTrip || nKind > kindMaintenance)
        return nullptr;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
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
