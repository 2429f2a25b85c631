#pragma once

#include "data/TresslinDoc.h"
#include "data/Trip.h"
#include "platform/core/String.h"
#include "search/RecordSearchDlg.h"

// Search & Edit Trip Entries: the search date is also the date of the trip shown.
class CTripSearchDlg : public CRecordSearchDlg<CTrip> {
    Q_OBJECT
public:
    explicit CTripSearchDlg(QWidget* pParent = nullptr);

    // The log's trips, and its most recent trip: while that is complete, it follows the listed
    // trip it copies through Update and Delete.
    void AttachLog(CTresslinDoc& doc);

private:
    CString& SearchDate() override { return m_entry.m_strDate; }
    std::unique_ptr<CTrip> BuildEntry() override;
    void EntryReplaced(const CObject& old, const CObject& now) override;
    void EntryRemoved(const CObject& old) override;
    void CopyToLastTrip(const CObject& listed);

    CTresslinDoc* m_pDoc = nullptr;
    const CObject* m_pLastCopy = nullptr;
};
