#include "platform/ui/Printer.h"

#include <QDir>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrinterInfo>

using namespace Qt::Literals::StringLiterals;

void CPrinter::OfferPdfFile() {
    if (!QPrinterInfo::availablePrinters().isEmpty())
        return;
    setOutputFormat(QPrinter::PdfFormat);
    // The first offer on this printer; later the user's paper stays too.
    if (outputFileName().isEmpty())
        setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                  QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
    // A name the user chose stays; the one offered follows the log printed.
    if (!outputFileName().isEmpty() && outputFileName() != m_offeredPdf)
        return;
    QString name = docName().isEmpty() ? u"print"_s : docName();
    name.replace(u'/', u'_');
    m_offeredPdf = QDir::home().filePath(name + u".pdf"_s);
    setOutputFileName(m_offeredPdf);
}
