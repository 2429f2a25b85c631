// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ImportPreviewDlg.h"

#include "platform/core/MessageBox.h"
#include "resources/ServiceDialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

CImportPreviewDlg::CImportPreviewDlg(Reader read, CsvDateOrder order, QWidget* pParent)
    : CDialog(ImportPreviewTemplate(), pParent), m_read(std::move(read)), m_order(order) {}

bool CImportPreviewDlg::OnInitDialog() {
    auto& again = GetDlgControl<QCheckBox>(IDC_ADDAGAIN);
    auto& monthFirst = GetDlgControl<QRadioButton>(IDC_MONTHFIRST);
    auto& dayFirst = GetDlgControl<QRadioButton>(IDC_DAYFIRST);
    (m_order == CsvDateOrder::dayFirst ? dayFirst : monthFirst).setChecked(true);
    const auto reread = [this, &again, &dayFirst] {
        m_bAgain = again.isChecked();
        m_order = dayFirst.isChecked() ? CsvDateOrder::dayFirst : CsvDateOrder::monthFirst;
        Show(m_read(m_order, m_bAgain));
    };
    connect(&again, &QAbstractButton::toggled, this, reread);
    connect(&dayFirst, &QAbstractButton::toggled, this, reread);
    for (const int nID : {IDC_FIRSTROWS, IDC_REFUSED})
        GetDlgControl<QListWidget>(nID).setWordWrap(true);
    Show(m_read(m_order, m_bAgain));
    return CDialog::OnInitDialog();
}

void CImportPreviewDlg::Show(const CImportPreview& preview) {
    GetDlgControl<QLabel>(IDC_IMPORTCOUNT).setText(preview.strCount);
    // What does not apply to this file is not shown.
    GetDlgControl<QLabel>(IDC_IMPORTKNOWN).setText(preview.strKnown);
    GetDlgControl(IDC_ADDAGAIN).setVisible(!preview.strKnown.isEmpty());
    GetDlgControl<QLabel>(IDC_DATEORDER).setText(preview.strDateOrder);
    for (const int nID : {IDC_MONTHFIRST, IDC_DAYFIRST})
        GetDlgControl(nID).setVisible(!preview.strDateOrder.isEmpty());
    for (const auto& [nID, lines] :
         {std::pair(IDC_FIRSTROWS, &preview.firstRows), std::pair(IDC_REFUSED, &preview.refused)}) {
        auto& list = GetDlgControl<QListWidget>(nID);
        list.clear();
        list.addItems(*lines);
    }
    GetDlgControl(IDOK).setEnabled(preview.bAnyToAdd);
}
