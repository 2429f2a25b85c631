// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ClosedPeriod.h"

#include "data/ChangeScope.h"
#include "data/DateText.h"
#include "data/RecordFields.h"
#include "data/RecordTraits.h"
#include "data/TresslinDoc.h"
#include "data/TripKinds.h"
#include "platform/core/MessageBox.h"
#include "platform/core/StringTable.h"
#include "platform/core/Windows1252.h"

#include <algorithm>
#include <vector>

namespace {

// Whether `date` is on or before `through`; a date of no calendar form is in no period.
bool InPeriod(const CString& through, const CString& date) {
    return !through.IsEmpty() && HasCalendarForm(date, TwoDigitYears()) &&
           CompareDates(date, through) <= 0;
}

QString MessageFor(const CString& through) {
    return through.IsEmpty()
               ? QString()
               : LoadResourceString(IDP_ENTRIES_CLOSED).arg(DecodeWindows1252(through));
}

// The later of two closing dates; an empty one closes nothing.
const CString& LaterOf(const CString& a, const CString& b) {
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    return CompareDates(a, b) >= 0 ? a : b;
}

template <class Record>
std::vector<const Record*> InPeriod(const CString& through, const std::vector<const Record*>& all) {
    std::vector<const Record*> in;
    std::copy_if(all.begin(), all.end(), std::back_inserter(in), [&](const Record* pRecord) {
        return InPeriod(through, RecordTraits<Record>::Date(*pRecord));
    });
    return in;
}

template <class Record>
bool SameInPeriod(const CString& through, const CTresslinDoc& a, const CTresslinDoc& b) {
    const std::vector<const Record*> x = InPeriod(through, EntriesOf<Record>(a));
    const std::vector<const Record*> y = InPeriod(through, EntriesOf<Record>(b));
    return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                      [](const Record* p, const Record* q) { return SameFields(*p, *q); });
}

// The history record's note of a closing or reopening: the date it concerns, and the reason.
QString PeriodNote(const CString& through, const QString& reason = {}) {
    const QString note = LoadResourceString(IDS_PERIOD_NOTE).arg(DecodeWindows1252(through));
    return reason.isEmpty() ? note : LoadResourceString(IDS_REOPEN_NOTE).arg(note, reason);
}

} // namespace

bool IsClosedDate(const CTresslinDoc& doc, const CString& date) {
    return InPeriod(doc.m_extension.closedThrough, date);
}

QString ClosedMessage(const CTresslinDoc& doc) {
    return MessageFor(doc.m_extension.closedThrough);
}

bool RefuseClosed(const CTresslinDoc& doc, const CString& date) {
    if (!IsClosedDate(doc, date))
        return false;
    AfxMessageBox(ClosedMessage(doc));
    return true;
}

bool ChangesClosedPeriod(const CTresslinDoc& now, const CTresslinDoc& then) {
    const CString& nowThrough = now.m_extension.closedThrough;
    const CString& thenThrough = then.m_extension.closedThrough;
    if (nowThrough != thenThrough)
        return true;
    bool bSame = true;
    ForEachRecordKind(
        [&]<class Record>() { bSame = bSame && SameInPeriod<Record>(nowThrough, now, then); });
    return !bSame;
}

bool RefuseClosedRestore(const CTresslinDoc& now, const CTresslinDoc& then) {
    if (!ChangesClosedPeriod(now, then))
        return false;
    AfxMessageBox(
        MessageFor(LaterOf(now.m_extension.closedThrough, then.m_extension.closedThrough)));
    return true;
}

void ClosePeriod(CTresslinDoc& doc, const CString& through) {
    CChangeScope scope(doc, IDS_CHANGE_CLOSE_PERIOD);
    scope.SetNote(PeriodNote(through));
    doc.m_extension.closedThrough = through;
    doc.SetModifiedFlag();
}

void ReopenPeriod(CTresslinDoc& doc, const QString& reason) {
    CChangeScope scope(doc, IDS_CHANGE_REOPEN_PERIOD);
    scope.SetNote(PeriodNote(doc.m_extension.closedThrough, reason));
    doc.m_extension.closedThrough.Empty();
    doc.SetModifiedFlag();
}

template <class Record>
std::size_t LeaveOutClosed(const CTresslinDoc& doc, CCsvImport<Record>& import) {
    const auto closed =
        std::remove_if(import.entries.begin(), import.entries.end(), [&](const Record& entry) {
            return IsClosedDate(doc, RecordTraits<Record>::Date(entry));
        });
    const auto nClosed = static_cast<std::size_t>(import.entries.end() - closed);
    import.entries.erase(closed, import.entries.end());
    import.nEntries -= nClosed;
    return nClosed;
}

QString ClosedRowsMessage(const CTresslinDoc& doc, std::size_t nClosed) {
    return nClosed == 1
               ? LoadResourceString(IDS_CLOSED_ROW_LEFT_OUT).arg(ClosedMessage(doc))
               : LoadResourceString(IDS_CLOSED_ROWS_LEFT_OUT).arg(ClosedMessage(doc)).arg(nClosed);
}

template std::size_t LeaveOutClosed(const CTresslinDoc&, CCsvImport<CTrip>&);
template std::size_t LeaveOutClosed(const CTresslinDoc&, CCsvImport<CExpense>&);
template std::size_t LeaveOutClosed(const CTresslinDoc&, CCsvImport<CMaintenance>&);
