// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/PrintSetupDlg.h"

#include "platform/core/MessageBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Printer.h"

#include <QComboBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

using enum ControlKind;

namespace {

const DialogTemplate& PrintSetupTemplate() {
    static const DialogTemplate tmpl{
        0,
        "Print Setup",
        60,
        40,
        212,
        70,
        "MS Sans Serif",
        8,
        DS_MODALFRAME,
        {
            {-1, label, "&Printer:", 7, 9, 40, 9},
            {CPrintSetupDlg::IDC_PRINTER, dropDownList, "", 50, 7, 100, 60},
            {-1, label, "Paper &size:", 7, 28, 40, 9},
            {CPrintSetupDlg::IDC_PAPER, dropDownList, "", 50, 26, 100, 80},
            {-1, label, "Orientation:", 7, 48, 40, 9},
            {CPrintSetupDlg::IDC_PORTRAIT, radioButton, "P&ortrait", 50, 47, 45, 11, CS_GROUP},
            {CPrintSetupDlg::IDC_LANDSCAPE, radioButton, "&Landscape", 100, 47, 50, 11,
             CS_NOTABSTOP},
            {IDOK, defPushButton, "OK", 156, 6, 50, 14, CS_GROUP},
            {IDCANCEL, pushButton, "Cancel", 156, 23, 50, 14},
        }};
    return tmpl;
}

// The papers offered, and the printer's own when it is none of them.
const QPageSize::PageSizeId papers[] = {QPageSize::Letter, QPageSize::Legal, QPageSize::Executive,
                                        QPageSize::A4, QPageSize::A5};

} // namespace

CPrintSetupDlg::CPrintSetupDlg(QPrinter& printer, QWidget* pParent)
    : CDialog(PrintSetupTemplate(), pParent), m_printer(printer) {}

void CPrintSetupDlg::DoDataExchange(CDataExchange& dx) {
    // The value is the position in the radio group that starts at IDC_PORTRAIT: 0 is portrait, 1
    // is landscape.
    DDX_Radio(dx, IDC_PORTRAIT, m_nOrientation);
}

bool CPrintSetupDlg::OnInitDialog() {
    QComboBox& printers = GetDlgControl<QComboBox>(IDC_PRINTER);
    const QStringList names = CPrinter::PrinterNames();
    if (names.isEmpty()) {
        // No printer on this machine: jobs go into a PDF file, chosen as they print.
        printers.addItem(QStringLiteral("PDF file"));
        printers.setEnabled(false);
    } else {
        printers.addItems(names);
        const qsizetype current = names.indexOf(m_printer.printerName());
        const QString fallback = QPrinterInfo::defaultPrinterName();
        printers.setCurrentIndex(static_cast<int>(
            current >= 0 ? current : std::max<qsizetype>(0, names.indexOf(fallback))));
    }

    QComboBox& paper = GetDlgControl<QComboBox>(IDC_PAPER);
    const QPageSize current = m_printer.pageLayout().pageSize();
    for (const QPageSize::PageSizeId id : papers)
        paper.addItem(QPageSize::name(id), static_cast<int>(id));
    int index = paper.findData(static_cast<int>(current.id()));
    if (index < 0) {
        paper.addItem(current.name(), static_cast<int>(current.id()));
        index = paper.count() - 1;
    }
    paper.setCurrentIndex(index);

    m_nOrientation = m_printer.pageLayout().orientation() == QPageLayout::Landscape ? 1 : 0;
    return CDialog::OnInitDialog();
}

void CPrintSetupDlg::OnOK() {
    // m_nOrientation is current only after this exchange. When it fails, the dialog stays open and
    // the printer is untouched.
    if (!UpdateData(true))
        return;
    const QComboBox& printers = GetDlgControl<QComboBox>(IDC_PRINTER);
    if (printers.isEnabled() && printers.currentText() != m_printer.printerName()) {
        m_printer.setOutputFormat(QPrinter::NativeFormat);
        m_printer.setPrinterName(printers.currentText());
    }
    const auto id = static_cast<QPageSize::PageSizeId>(
        GetDlgControl<QComboBox>(IDC_PAPER).currentData().toInt());
    // Paper and orientation are set after the printer, so that they have the last word over any
    // layout the switch brings.
    m_printer.setPageSize(QPageSize(id));
    m_printer.setPageOrientation(m_nOrientation == 1 ? QPageLayout::Landscape
                                                     : QPageLayout::Portrait);
    EndDialog(IDOK);
}
