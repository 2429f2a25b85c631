// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/CsvImport.h"
#include "platform/ui/Dialog.h"

#include <QString>
#include <QStringList>

#include <functional>

// What the preview shows of one reading of the file.
struct CImportPreview {
    QString strCount;       // how many entries will be added
    bool bAnyToAdd = false; // OK adds something
    QString strKnown;       // how many rows the log holds already; empty when none
    QString strDateOrder;   // the order taken for dates that do not tell; empty when they do
    QStringList firstRows;  // the first entries as they will be stored
    QStringList refused;    // the rows that will not be added, with why
};

// "Import": how many rows will be added, the first of them as they will be stored, and every row
// that will not, with why. Rows the log holds already are left out unless "Add them again" is
// ticked; when the file does not tell whether its dates give the day or the month first, the
// user may switch. Each change reads the file again through `read`. OK adds the rows, Cancel
// adds nothing; with nothing to add, OK cannot be pressed.
class CImportPreviewDlg : public CDialog {
    Q_OBJECT
public:
    using Reader = std::function<CImportPreview(CsvDateOrder order, bool bAgain)>;
    CImportPreviewDlg(Reader read, CsvDateOrder order, QWidget* pParent = nullptr);

    CsvDateOrder Order() const { return m_order; }
    bool Again() const { return m_bAgain; }

protected:
    bool OnInitDialog() override;

private:
    void Show(const CImportPreview& preview);

    Reader m_read;
    CsvDateOrder m_order;
    bool m_bAgain = false;
};
