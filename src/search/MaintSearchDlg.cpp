// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/MaintSearchDlg.h"

#include "entry/FieldChecks.h"
#include "entry/RecordAllocation.h"
#include "resources/EntryDialogs.h"
#include "resources/SearchDialogs.h"

CMaintSearchDlg::CMaintSearchDlg(QWidget* pParent)
    : CRecordSearchDlg<CMaintenance>(MaintSearchTemplate(), pParent) {}

// What Maintenance would store: an entry with a date text.
std::unique_ptr<CMaintenance> CMaintSearchDlg::BuildEntry() {
    if (!CheckStoredDateField(*this, m_entry.m_strDate, IDC_MAINTDATE))
        return nullptr;
    return std::unique_ptr<CMaintenance>(NewRecord<CMaintenance>(m_entry));
}
