// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/TresslinDoc.h"
#include "data/Trip.h"
#include "platform/core/String.h"
#include "search/RecordSearchDlg.h"

// Search & Edit Trip Entries: the search date is also the date of the trip shown. It walks the
// trips of every kind in date order; each change goes back at once to the lists of their kinds.
class CTripSearchDlg : public CRecordSearchDlg<CTrip> {
    Q_OBJECT
public:
    explicit CTripSearchDlg(QWidget* pParent = nullptr);

    // The log's trips, and its most recent trip: while that is complete, it follows the listed
    // trip it copies through Update and Delete.
    void AttachLog(CTresslinDoc& doc);

protected:
    bool OnInitDialog() override;

private:
    CString& SearchDate() override { return m_entry.m_strDate; }
    std::unique_ptr<CTrip> BuildEntry() override;
    void EntryReplaced(const CObject& old, const CObject& now) override;
    void EntryRemoved(const CObject& old) override;
    void CopyToLastTrip(const CObject& listed);
    // Gives each trip of the walk back to the list of its kind, in the walk's order.
    void ReturnToKindLists();

    CTresslinDoc* m_pDoc = nullptr;
    const CObject* m_pLastCopy = nullptr;
    // The trips of every kind in date order; the kinds' lists own them.
    CObList m_allTrips;
};
