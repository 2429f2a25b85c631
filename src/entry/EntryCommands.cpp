// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/EntryCommands.h"

#include "data/ChangeScope.h"
#include "data/ClosedPeriod.h"
#include "data/DateOrder.h"
#include "data/DateText.h"
#include "data/Expense.h"
#include "data/Maintenance.h"
#include "data/RecordTraits.h"
#include "data/TresslinDoc.h"
#include "data/Trip.h"
#include "data/TripKinds.h"
#include "entry/ExpenseDlg.h"
#include "entry/LogEntryDlg.h"
#include "entry/MaintenanceDlg.h"
#include "entry/RecordAllocation.h"
#include "platform/core/Clock.h"
#include "platform/core/MessageBox.h"
#include "platform/core/StringTable.h"
#include "platform/core/Windows1252.h"
#include "resources/EntryDialogs.h"

#include <memory>
#include <new>
#include <optional>
#include <vector>

namespace {

void ReportCommandFailed() {
    AfxMessageBox(LoadResourceString(IDP_COMMAND_FAILURE));
}

// A log that could not be saved with one more entry in `list` takes none: says so and true.
bool RefuseWhenFull(const CTresslinDoc& doc, const CObList& list) {
    if (doc.HasRoomFor(list))
        return false;
    AfxMessageBox(doc.FullLogMessage());
    return true;
}

// Places a new record by date; the list takes it over only once the insertion has succeeded.
template <class Record>
void InsertNew(CObList& list, const CString& today, std::unique_ptr<Record> pRecord) {
    InsertByDate(list, pRecord.get(), today);
    static_cast<void>(pRecord.release());
}

// The expenses one Expenses command has stored, so that a failure can take them all back.
class ExpenseBatch {
public:
    // The totals are saved as they stood before the command, so Undo restores them exactly;
    // subtracting the amounts again could leave a float rounding error.
    explicit ExpenseBatch(CTresslinDoc& doc)
        : m_doc(doc), m_fTotal(doc.m_fExpenseTotal), m_strTotal(doc.m_strExpenseTotal) {}

    // The dialog ends only with a category chosen.
    void Store(const CExpenseDlg& dlg, const CString& today) {
        m_stored.reserve(m_stored.size() + 1);
        auto pExpense = std::unique_ptr<CExpense>(
            NewRecord<CExpense>(dlg.m_strCategory, dlg.m_strDate, dlg.m_strNotes, dlg.m_fAmount));
        CExpense* pStored = pExpense.get();
        InsertNew(RecordTraits<CExpense>::List(m_doc), today, std::move(pExpense));
        m_stored.push_back(pStored);
        m_doc.RecountExpenseTotal();
    }

    void Undo() {
        for (CExpense* pExpense : m_stored) {
            RecordTraits<CExpense>::List(m_doc).RemoveAt(
                RecordTraits<CExpense>::List(m_doc).Find(pExpense));
            delete pExpense;
        }
        m_stored.clear();
        m_doc.m_fExpenseTotal = m_fTotal;
        m_doc.m_strExpenseTotal = std::move(m_strTotal);
    }

private:
    CTresslinDoc& m_doc;
    float m_fTotal;
    CString m_strTotal;
    std::vector<CExpense*> m_stored;
};

// The dialog's result, an entry dated in the closed period refused: the dialog comes back with
// what was typed until the date is one that is open, or the dialog is left another way.
template <class Dlg> int ShowUntilOpen(const CTresslinDoc& doc, Dlg& dlg, auto storesEntry) {
    for (;;) {
        const int nResult = dlg.DoModal();
        if (!storesEntry(nResult) || !RefuseClosed(doc, dlg.m_strDate))
            return nResult;
    }
}

// The same dialog object is shown again for the next expense, and without this it would come up
// holding the one just handled.
void ResetExpense(CExpenseDlg& dlg) {
    dlg.m_strCategory.Empty();
    dlg.m_strDate = TodayText();
    dlg.m_strNotes.Empty();
    dlg.m_fAmount = 0.0f;
}

// Stores the entry the Maintenance dialog holds; false when memory for it could not be had.
bool StoreMaintenance(CTresslinDoc& doc, const CMaintenanceDlg& dlg, const CString& today) {
    try {
        InsertNew(RecordTraits<CMaintenance>::List(doc), today,
                  std::unique_ptr<CMaintenance>(NewRecord<CMaintenance>(
                      dlg.m_strDate, dlg.m_strDescription, dlg.m_lMileage)));
    } catch (const std::bad_alloc&) {
        ReportCommandFailed();
        return false;
    }
    doc.SetModifiedFlag();
    return true;
}

// A year's miles need the odometer reading at its start. The first trip listed in a year that
// follows a year of the log offers that reading as a maintenance entry, prefilled with the
// last trip's ending before the year. Trips of every kind are odometer readings: the offer
// is made while the year holds that one trip of any kind and no entry of the reading, so once a
// year, with nothing to remember outside the log.
void OfferYearStart(CTresslinDoc& doc, const CTrip& entered, const CString& today,
                    QWidget* pParent) {
    const std::optional<CalendarDate> day = ReadCalendarDate(entered.m_strDate);
    if (!day)
        return;
    std::optional<CalendarDate> before;
    std::int32_t lLastKnown = 0;
    for (const CTrip* pTrip : TripsOfEveryKind(doc)) {
        const std::optional<CalendarDate> tripDay = ReadCalendarDate(pTrip->m_strDate);
        if (pTrip == &entered || !tripDay)
            continue;
        if (tripDay->nYear == day->nYear)
            return;
        // On the latest day before the year, the highest ending is the last reading.
        if (tripDay->nYear < day->nYear &&
            (!before || *before < *tripDay ||
             (*before == *tripDay && pTrip->m_lEndMileage > lLastKnown))) {
            before = tripDay;
            lLastKnown = pTrip->m_lEndMileage;
        }
    }
    CString description;
    if (!before || IsClosedDate(doc, DateTextOf(CalendarDate{day->nYear, 1, 1})) ||
        !doc.HasRoomFor(RecordTraits<CMaintenance>::List(doc)) ||
        !EncodeWindows1252(LoadResourceString(IDS_ODOMETER_AT_YEAR_START).arg(day->nYear),
                           description))
        return;
    for (POSITION pos = RecordTraits<CMaintenance>::List(doc).GetHeadPosition(); pos;) {
        if (static_cast<const CMaintenance*>(RecordTraits<CMaintenance>::List(doc).GetNext(pos))
                ->m_strDescription == description)
            return;
    }
    CMaintenanceDlg dlg(pParent);
    dlg.m_strDate = DateTextOf(CalendarDate{day->nYear, 1, 1});
    dlg.m_strDescription = description;
    dlg.m_lMileage = lLastKnown;
    if (dlg.DoModal() != IDCANCEL)
        StoreMaintenance(doc, dlg, today);
}

} // namespace

bool EnterTrip(CTresslinDoc& doc, QWidget* pParent) {
    const CChangeScope scope(doc, IDS_CHANGE_LOG_ENTRY);
    CLogEntryDlg dlg(pParent);
    const CString today = TodayText();
    if (doc.m_lastTrip.m_bComplete == 0) {
        dlg.m_strDate = today;
        dlg.m_lEnding = doc.m_lastTrip.m_lEndMileage;
        dlg.m_lStarting = doc.m_lastTrip.m_lStartMileage;
        dlg.m_lTotal = doc.m_lastTrip.m_lTotalMileage;
        dlg.m_strMemo = doc.m_lastTrip.m_strMemo;
        dlg.m_kind = doc.m_lastTrip.m_kind;
        dlg.m_strDestination = doc.m_lastTrip.m_strDestination;
    }
    ShowUntilOpen(doc, dlg, [&dlg](int) { return dlg.m_bAccepted; });
    if (!dlg.m_bAccepted)
        return false;

    const CTrip* pListed = nullptr;
    try {
        // Everything that needs memory happens before the log changes.
        CTrip last = doc.m_lastTrip;
        last.Set(dlg.m_strDate, dlg.m_lStarting, dlg.m_lEnding, dlg.m_lTotal, dlg.m_strMemo);
        last.m_kind = dlg.m_kind;
        last.m_strDestination = dlg.m_strDestination;
        // A complete trip goes into the list of its kind too.
        CObList& list = TripListOf(doc, last.m_kind);
        if (last.m_bComplete && RefuseWhenFull(doc, list))
            return false;
        if (last.m_bComplete) {
            auto pTrip = std::unique_ptr<CTrip>(NewRecord<CTrip>(last));
            pListed = pTrip.get();
            InsertNew(list, today, std::move(pTrip));
        }
        doc.m_lastTrip = std::move(last);
    } catch (const std::bad_alloc&) {
        ReportCommandFailed();
        return false;
    }
    if (pListed) {
        doc.AddTripTotals(doc.m_lastTrip);
        OfferYearStart(doc, *pListed, today, pParent);
    }
    return true;
}

bool EnterExpenses(CTresslinDoc& doc, QWidget* pParent) {
    const CChangeScope scope(doc, IDS_CHANGE_EXPENSE_ENTRY);
    if (RefuseWhenFull(doc, RecordTraits<CExpense>::List(doc)))
        return false;
    CExpenseDlg dlg(pParent);
    const CString today = TodayText();
    ExpenseBatch batch(doc);
    try {
        const auto storesExpense = [](int n) { return n == IDC_ADD || n == IDC_DONE; };
        int nResult = ShowUntilOpen(doc, dlg, storesExpense);
        if (nResult == IDC_DONE) {
            batch.Store(dlg, today);
            return true;
        }
        if (nResult != IDC_ADD)
            return false;
        for (;;) {
            batch.Store(dlg, today);
            // In the log now: its recovery copy comes while the next expense is typed.
            doc.SetModifiedFlag();
            // No dialog is offered for an expense that could not be stored.
            if (RefuseWhenFull(doc, RecordTraits<CExpense>::List(doc)))
                return true;
            ResetExpense(dlg);
            nResult = ShowUntilOpen(doc, dlg, storesExpense);
            if (nResult == IDC_ADD)
                continue;
            if (nResult == IDC_DONE)
                batch.Store(dlg, today);
            return true;
        }
    } catch (const std::bad_alloc&) {
        batch.Undo();
        ReportCommandFailed();
        return false;
    }
}

bool EnterMaintenance(CTresslinDoc& doc, QWidget* pParent) {
    const CChangeScope scope(doc, IDS_CHANGE_MAINTENANCE_ENTRY);
    if (RefuseWhenFull(doc, RecordTraits<CMaintenance>::List(doc)))
        return false;
    CMaintenanceDlg dlg(pParent);
    const CString today = TodayText();
    if (ShowUntilOpen(doc, dlg, [](int n) { return n != IDCANCEL; }) != IDCANCEL)
        StoreMaintenance(doc, dlg, today);
    return false;
}
