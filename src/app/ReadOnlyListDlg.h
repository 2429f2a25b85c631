// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/Dialog.h"

#include <QStringList>

// A dialog that shows lines to read in its list box, and OK.
class CReadOnlyListDlg : public CDialog {
    Q_OBJECT
public:
    CReadOnlyListDlg(const DialogTemplate& tmpl, int nListID, QStringList lines,
                     QWidget* pParent = nullptr);

protected:
    bool OnInitDialog() override;

private:
    int m_nListID;
    QStringList m_lines;
};
