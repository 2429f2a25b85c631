#pragma once

#include "platform/ui/Dialog.h"

#include <QStringList>

// "Check Odometer": the lines the check shows, in a list to read, and OK.
class COdometerCheckDlg : public CDialog {
    Q_OBJECT
public:
    explicit COdometerCheckDlg(QStringList lines, QWidget* pParent = nullptr);

protected:
    bool OnInitDialog() override;

private:
    QStringList m_lines;
};
