#include "app/OdometerCheckDlg.h"

#include "data/OdometerCheck.h"
#include "resources/ReportDialogs.h"

#include <QListWidget>

COdometerCheckDlg::COdometerCheckDlg(QStringList findings, QWidget* pParent)
    : CDialog(OdometerCheckTemplate(), pParent), m_findings(std::move(findings)) {}

bool COdometerCheckDlg::OnInitDialog() {
    if (auto* pList = qobject_cast<QListWidget*>(GetDlgItem(IDC_FINDINGS))) {
        // A finding is one sentence; a long one wraps inside its line of the list.
        pList->setWordWrap(true);
        pList->addItems(m_findings.isEmpty() ? QStringList{QString::fromLatin1(noOdometerProblems)}
                                             : m_findings);
    }
    return CDialog::OnInitDialog();
}
