// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ReadOnlyListDlg.h"

#include <QListWidget>

CReadOnlyListDlg::CReadOnlyListDlg(const DialogTemplate& tmpl, int nListID, QStringList lines,
                                   QWidget* pParent)
    : CDialog(tmpl, pParent), m_nListID(nListID), m_lines(std::move(lines)) {}

bool CReadOnlyListDlg::OnInitDialog() {
    if (auto* pList = qobject_cast<QListWidget*>(GetDlgItem(m_nListID))) {
        // A line is one sentence; a long one wraps inside its line of the list.
        pList->setWordWrap(true);
        pList->addItems(m_lines);
    }
    return CDialog::OnInitDialog();
}
