#include "app/OdometerCheckDlg.h"

#include "resources/ReportDialogs.h"

#include <QListWidget>

COdometerCheckDlg::COdometerCheckDlg(QStringList lines, QWidget* pParent)
    : CDialog(OdometerCheckTemplate(), pParent), m_lines(std::move(lines)) {}

bool COdometerCheckDlg::OnInitDialog() {
    if (auto* pList = qobject_cast<QListWidget*>(GetDlgItem(IDC_FINDINGS))) {
        // A finding is one sentence; a long one wraps inside its line of the list.
        pList->setWordWrap(true);
        pList->addItems(m_lines);
    }
    return CDialog::OnInitDialog();
}
