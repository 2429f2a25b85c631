/*
 * Fills the import preview from the constructor's arguments: the count text, the refused rows and
 * whether OK is enabled. It reads no file and changes no log itself; the caller acts on the result
 * of DoModal.
 */
#include "views/ImportPreviewDlg.h"

#include "platform/core/MessageBox.h"
#include "resources/ServiceDialogs.h"

#include <QLabel>
#include <QListWidget>

CImportPreviewDlg::CImportPreviewDlg(QString strCount, bool bAnyToAdd, QStringList refused,
                                     QWidget* pParent)
    : CDialog(ImportPreviewTemplate(), pParent), m_strCount(std::move(strCount)),
      m_bAnyToAdd(bAnyToAdd), m_refused(std::move(refused)) {}

bool CImportPreviewDlg::OnInitDialog() {
    if (auto* pCount = qobject_cast<QLabel*>(GetDlgItem(IDC_IMPORTCOUNT)))
        pCount->setText(m_strCount);
    if (auto* pList = qobject_cast<QListWidget*>(GetDlgItem(IDC_REFUSED))) {
        // A long reason wraps onto further lines.
        pList->setWordWrap(true);
        pList->addItems(m_refused);
    }
    if (QWidget* pOK = GetDlgItem(IDOK))
        pOK->setEnabled(m_bAnyToAdd);
    return CDialog::OnInitDialog();
}
