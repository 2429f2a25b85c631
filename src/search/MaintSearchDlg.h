#pragma once

#include "data/Maintenance.h"
#include "platform/core/String.h"
#include "search/RecordSearchDlg.h"

#include <cstdint>
#include <vector>

// Search and Edit Maintenance: a search date of its own beside the entry's date. The search
// date is read first, so a refused mileage does not keep Search from the date typed.
class CMaintSearchDlg : public CRecordSearchDlg<CMaintenance> {
    Q_OBJECT
public:
    explicit CMaintSearchDlg(QWidget* pParent = nullptr);

    CString m_strSearchDate;
    CString m_strDate;
    CString m_strDescription;
    std::int32_t m_lMileage = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    CString& SearchDate() override { return m_strSearchDate; }
    std::vector<int> EntryFields() const override;
    void CopyEntry(const CMaintenance& entry) override;
    void ClearEntry() override;
    std::unique_ptr<CMaintenance> BuildEntry() override;
};
