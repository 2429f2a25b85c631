// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchCommands.h"

#include "data/ChangeScope.h"
#include "data/ClosedPeriod.h"
#include "data/RecordTraits.h"
#include "data/TresslinDoc.h"
#include "data/TripKinds.h"
#include "platform/core/StringIds.h"
#include "search/ExpenseSearchDlg.h"
#include "search/MaintSearchDlg.h"
#include "search/TripSearchDlg.h"

#include <bit>
#include <cstdint>

namespace {

// Every value that the recalculation may change.
struct Totals {
    explicit Totals(const CTresslinDoc& doc)
        : lBegin(doc.m_lBeginMileage), lLast(doc.m_lLastMileage), lBusiness(doc.m_lBusinessMileage),
          lToDate(doc.m_lMilesToDate), strPct(doc.m_strBusinessPct),
          nExpenseBits(std::bit_cast<std::uint32_t>(doc.m_fExpenseTotal)) {}
    bool operator==(const Totals&) const = default;

    std::int32_t lBegin;
    std::int32_t lLast;
    std::int32_t lBusiness;
    std::int32_t lToDate;
    CString strPct;
    // The expense text follows its total: a stored text of another form is no change.
    std::uint32_t nExpenseBits;
};

// Runs the attached dialog; `settle` brings the totals up to date after the recalculation.
template <class Dlg, class Settle> bool RunSearch(CTresslinDoc& doc, Dlg& dlg, Settle settle) {
    CChangeScope scope(doc, IDS_CHANGE_UPDATE);
    const Totals before(doc);
    // A change made while the dialog stays open gets its recovery copy as any other does.
    dlg.SetChangeHandler([&doc] { doc.SetModifiedFlag(); });
    dlg.SetDateGuard([&doc](const CString& date) { return RefuseClosed(doc, date); });
    dlg.DoModal();
    doc.RecalcTotals();
    settle(dlg);
    // One session is one change, named by the most it did.
    if (dlg.DeletedEntries())
        scope.SetName(IDS_CHANGE_DELETE);
    if (!dlg.ChangedEntries() && Totals(doc) == before)
        return false;
    doc.SetModifiedFlag();
    return true;
}

} // namespace

bool SearchTrips(CTresslinDoc& doc, QWidget* pParent) {
    CTripSearchDlg dlg(pParent);
    dlg.AttachLog(doc);
    return RunSearch(doc, dlg, [&](const CTripSearchDlg& done) {
        // The recalculation leaves totals of trips that are gone: no trips, no miles. The dialog
        // has cleared a last trip that copied one.
        if (done.DeletedEntries() && TripsOfEveryKind(doc).empty())
            doc.LastTripGone(nullptr, false);
    });
}

bool SearchExpenses(CTresslinDoc& doc, QWidget* pParent) {
    CExpenseSearchDlg dlg(pParent);
    dlg.AttachList(RecordTraits<CExpense>::List(doc));
    return RunSearch(doc, dlg, [&](const CExpenseSearchDlg& done) {
        if (done.DeletedEntries() && RecordTraits<CExpense>::List(doc).IsEmpty())
            doc.SetExpenseTotal(0.0f);
    });
}

bool SearchMaintenance(CTresslinDoc& doc, QWidget* pParent) {
    CMaintSearchDlg dlg(pParent);
    dlg.AttachList(RecordTraits<CMaintenance>::List(doc));
    return RunSearch(doc, dlg, [](const CMaintSearchDlg&) {});
}
