// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Maintenance.h"
#include "platform/core/String.h"
#include "search/RecordSearchDlg.h"

// Search and Edit Maintenance: a search date of its own beside the entry's date.
class CMaintSearchDlg : public CRecordSearchDlg<CMaintenance> {
    Q_OBJECT
public:
    explicit CMaintSearchDlg(QWidget* pParent = nullptr);

    CString m_strSearchDate;

private:
    CString& SearchDate() override { return m_strSearchDate; }
    std::unique_ptr<CMaintenance> BuildEntry() override;
};
