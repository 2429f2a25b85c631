#pragma once

#include "platform/ui/Dialog.h"

#include <QString>
#include <QStringList>

// "Import": how many rows will be added and every row that will not, with why; OK adds them,
// Cancel adds nothing. With nothing to add, OK cannot be pressed.
class CImportPreviewDlg : public CDialog {
    Q_OBJECT
public:
    CImportPreviewDlg(QString strCount, bool bAnyToAdd, QStringList refused,
                      QWidget* pParent = nullptr);

protected:
    bool OnInitDialog() override;

private:
    QString m_strCount;
    bool m_bAnyToAdd;
    QStringList m_refused;
};
