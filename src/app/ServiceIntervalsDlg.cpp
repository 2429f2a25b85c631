// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ServiceIntervalsDlg.h"

#include "platform/core/MessageBox.h"
#include "platform/core/StringTable.h"
#include "platform/core/Windows1252.h"
#include "resources/ServiceDialogs.h"

#include <QListWidget>

using namespace Qt::Literals::StringLiterals;

CServiceIntervalsDlg::CServiceIntervalsDlg(std::vector<CServiceInterval> intervals,
                                           QWidget* pParent)
    : CDialog(ServiceIntervalsTemplate(), pParent), m_intervals(std::move(intervals)) {
    OnCommand(IDC_SERVICEADD, [this] { OnAdd(); });
    OnCommand(IDC_SERVICEREMOVE, [this] { OnRemove(); });
}

bool CServiceIntervalsDlg::OnInitDialog() {
    ShowIntervals();
    return CDialog::OnInitDialog();
}

void CServiceIntervalsDlg::ShowIntervals() {
    auto* pList = qobject_cast<QListWidget*>(GetDlgItem(IDC_INTERVALS));
    if (!pList)
        return;
    pList->clear();
    for (const CServiceInterval& interval : m_intervals)
        pList->addItem(interval.strName + u": "_s + ServiceIntervalWords(interval));
}

void CServiceIntervalsDlg::OnAdd() {
    const QString name = DecodeWindows1252(GetDlgItemText(IDC_SERVICENAME)).trimmed();
    const std::optional<CServiceInterval> interval =
        MakeServiceInterval(name, DecodeWindows1252(GetDlgItemText(IDC_SERVICEMILES)),
                            DecodeWindows1252(GetDlgItemText(IDC_SERVICEMONTHS)));
    if (!interval) {
        AfxMessageBox(LoadResourceString(IDP_BAD_SERVICE_INTERVAL));
        GotoDlgCtrl(GetDlgItem(name.isEmpty() ? IDC_SERVICENAME : IDC_SERVICEMILES));
        return;
    }
    m_intervals.push_back(*interval);
    ShowIntervals();
    for (int nID : {IDC_SERVICENAME, IDC_SERVICEMILES, IDC_SERVICEMONTHS})
        SetDlgItemText(nID, CString());
    GotoDlgCtrl(GetDlgItem(IDC_SERVICENAME));
}

void CServiceIntervalsDlg::OnRemove() {
    auto* pList = qobject_cast<QListWidget*>(GetDlgItem(IDC_INTERVALS));
    // currentRow is -1 when no row is current, and the range test below turns that away before
    // erase.
    const int nRow = pList ? pList->currentRow() : -1;
    if (nRow < 0 || nRow >= static_cast<int>(m_intervals.size()))
        return;
    m_intervals.erase(m_intervals.begin() + nRow);
    ShowIntervals();
}
