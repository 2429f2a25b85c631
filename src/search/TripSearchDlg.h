#pragma once

#include "data/TresslinDoc.h"
#include "data/Trip.h"
#include "platform/core/String.h"
#include "search/RecordSearchDlg.h"

#include <vector>

#include <cstdint>

// Search & Edit Trip Entries: the search date is also the date of the trip shown.
class CTripSearchDlg : public CRecordSearchDlg<CTrip> {
    Q_OBJECT
public:
    explicit CTripSearchDlg(QWidget* pParent = nullptr);

    // The log's trips, and its most recent trip: while that is complete, it follows the listed
    // trip it copies through Update and Delete.
    void AttachLog(CTresslinDoc& doc);

    CString m_strDate;
    std::int32_t m_lEnding = 0;
    CString m_strMemo;
    std::int32_t m_lStarting = 0;
    std::int32_t m_lTotal = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    CString& SearchDate() override { return m_strDate; }
    std::vector<int> EntryFields() const override;
    void CopyEntry(const CTrip& trip) override;
    void ClearEntry() override;
    std::unique_ptr<CTrip> BuildEntry() override;
    void EntryReplaced(const CObject& old, const CObject& now) override;
    void EntryRemoved(const CObject& old) override;
    void CopyToLastTrip(const CObject& listed);

    CTresslinDoc* m_pDoc = nullptr;
    const CObject* m_pLastCopy = nullptr;
};
