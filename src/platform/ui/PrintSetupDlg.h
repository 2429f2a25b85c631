// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/Dialog.h"

class QPrinter;

// Print Setup: the printer jobs go to, where the machine has any, the paper and its
// orientation. OK sets them on the printer; Cancel leaves it as it was. Nothing is printed.
class CPrintSetupDlg : public CDialog {
    Q_OBJECT
public:
    explicit CPrintSetupDlg(QPrinter& printer, QWidget* pParent = nullptr);

    enum : int { IDC_PRINTER = 1001, IDC_PAPER = 1002, IDC_PORTRAIT = 1003, IDC_LANDSCAPE = 1004 };

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    QPrinter& m_printer;
    int m_nOrientation = 0;
};
