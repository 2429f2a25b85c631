#include "search/MaintSearchDlg.h"

#include "entry/FieldChecks.h"
#include "entry/RecordAllocation.h"
#include "platform/ui/DataExchange.h"
#include "resources/EntryDialogs.h"
#include "resources/SearchDialogs.h"

CMaintSearchDlg::CMaintSearchDlg(QWidget* pParent)
    : CRecordSearchDlg<CMaintenance>(MaintSearchTemplate(), pParent) {}

std::vector<int> CMaintSearchDlg::EntryFields() const {
    return {IDC_MAINTDATE, IDC_MILEAGE, IDC_DESCRIPTION};
}

void CMaintSearchDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, IDC_SEARCHDATE, m_strSearchDate);
    DDX_Text(dx, IDC_MAINTDATE, m_strDate);
    DDX_Text(dx, IDC_DESCRIPTION, m_strDescription);
    DDX_Text(dx, IDC_MILEAGE, m_lMileage);
}

void CMaintSearchDlg::CopyEntry(const CMaintenance& entry) {
    m_strSearchDate = entry.m_strDate;
    m_lMileage = entry.m_lMileage;
    m_strDescription = entry.m_strDescription;
    m_strDate = entry.m_strDate;
}

// The mileage field goes on showing the last mileage shown.
void CMaintSearchDlg::ClearEntry() {
    m_strSearchDate.Empty();
    m_strDate.Empty();
    m_strDescription.Empty();
}

// What Maintenance would store: an entry with a date text.
std::unique_ptr<CMaintenance> CMaintSearchDlg::BuildEntry() {
    if (!CheckStoredDateField(*this, m_strDate, IDC_MAINTDATE))
        return nullptr;
    return std::unique_ptr<CMaintenance>(
        NewRecord<CMaintenance>(m_strDate, m_strDescription, m_lMileage));
}
