// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/Printer.h"

#include <QDir>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrinterInfo>

using namespace Qt::Literals::StringLiterals;

CPrinter::CPrinter() {
    setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                              QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
}

void CPrinter::OfferPdfFile() {
    if (!PrinterNames().isEmpty())
        return;
    setOutputFormat(QPrinter::PdfFormat);
    // A name the user chose stays; the one offered follows the log printed.
    if (!outputFileName().isEmpty() && outputFileName() != m_offeredPdf)
        return;
    QString name = docName().isEmpty() ? u"print"_s : docName();
    name.replace(u'/', u'_');
    m_offeredPdf = QDir::home().filePath(name + u".pdf"_s);
    setOutputFileName(m_offeredPdf);
}

QStringList CPrinter::PrinterNames() {
    const NamesSource& source = NamesSeam().Get();
    return source ? source() : QPrinterInfo::availablePrinterNames();
}

Seam<CPrinter::NamesSource>& CPrinter::NamesSeam() {
    static Seam<NamesSource> source;
    return source;
}
