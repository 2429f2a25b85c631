// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutDlg.h"

#include "resources/AboutBoxTemplate.h"
#include "resources/CommandIds.h"
#include "resources/IconResource.h"

#include <QLabel>

CAboutDlg::CAboutDlg(QWidget* pParent) : CDialog(AboutBoxTemplate(), pParent) {}

bool CAboutDlg::OnInitDialog() {
    const bool bFocus = CDialog::OnInitDialog();
    if (auto* pIcon = qobject_cast<QLabel*>(GetDlgItem(IDC_ABOUT_ICON)))
        pIcon->setPixmap(IconResource(IDR_MAINFRAME).pixmap(32, 32));
    return bFocus;
}
