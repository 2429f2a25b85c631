// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/PrintTarget.h"

#include "platform/core/Document.h"
#include "platform/paint/PainterDC.h"
#include "platform/ui/PrintQueue.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintEngine>
#include <QPrinter>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <utility>

namespace {

constexpr int unitsPerInch = 100;

// Where Qt's print dialog leaves the options it gives the print queue, as name, value pairs.
constexpr auto cupsOptionsKey = static_cast<QPrintEngine::PrintEnginePropertyKey>(0xfe00);

// The job's options from the print dialog. The print loop prints only the pages chosen, so the
// queue is not told the range again.
PrintQueue::Options JobOptions(QPrinter& printer) {
    // The paper of the pages drawn, or the queue fits them onto its own.
    PrintQueue::Options options{{"media", printer.pageLayout().pageSize().key().toUtf8()},
                                {"copies", QByteArray::number(printer.copyCount())},
                                {"multiple-document-handling",
                                 printer.collateCopies() ? "separate-documents-collated-copies"
                                                         : "separate-documents-uncollated-copies"}};
    switch (printer.duplex()) {
    case QPrinter::DuplexNone:
        options.emplace_back("sides", "one-sided");
        break;
    case QPrinter::DuplexShortSide:
        options.emplace_back("sides", "two-sided-short-edge");
        break;
    case QPrinter::DuplexLongSide:
    case QPrinter::DuplexAuto:
        options.emplace_back("sides", "two-sided-long-edge");
        break;
    }
    if (printer.colorMode() == QPrinter::GrayScale)
        options.emplace_back("print-color-mode", "monochrome");
    const QStringList pairs = printer.printEngine()->property(cupsOptionsKey).toStringList();
    for (qsizetype i = 0; i + 1 < pairs.size(); i += 2) {
        if (pairs[i] != u"page-ranges")
            options.emplace_back(pairs[i].toUtf8(), pairs[i + 1].toUtf8());
    }
    return options;
}

class CPrinterTarget : public CPrintTarget {
public:
    explicit CPrinterTarget(QPrinter& printer) : m_printer(printer) {}

    int GetPageHeight() const override {
        if (m_dc)
            return m_dc->GetPageHeight();
        const int nDpi = m_printer.resolution();
        return nDpi > 0 ? m_printer.pageRect(QPrinter::DevicePixel).toRect().height() *
                              unitsPerInch / nDpi
                        : 0;
    }
    bool StartDoc() override {
        // The job is drawn as a PDF file in a private folder: then saved as every file is, when
        // it is the file chosen, or handed to the printer's queue.
        m_drawnIn.emplace();
        if (!m_drawnIn->isValid())
            return false;
        const QString drawn = m_drawnIn->filePath(QStringLiteral("drawn.pdf"));
        if (m_printer.outputFormat() == QPrinter::PdfFormat) {
            m_strPdfPath = m_printer.outputFileName();
            m_printer.setOutputFileName(drawn);
            if (m_painter.begin(&m_printer)) {
                m_dc.emplace(m_painter);
                return true;
            }
            PutBackPdfPath();
            return false;
        }
        m_strDrawn = drawn;
        m_pQueued = std::make_unique<QPdfWriter>(drawn);
        m_pQueued->setPageLayout(m_printer.pageLayout());
        m_pQueued->setTitle(m_printer.docName());
        if (!m_painter.begin(m_pQueued.get()))
            return false;
        m_dc.emplace(m_painter);
        return true;
    }
    CDC& GetDC() override { return *m_dc; }
    bool NewPage() override { return m_pQueued ? m_pQueued->newPage() : m_printer.newPage(); }
    bool EndDoc() override {
        m_dc.reset();
        if (m_pQueued) {
            if (!m_painter.end())
                return false;
            m_pQueued.reset();
            const PrintQueue::Handed handed = PrintQueue::PrintFile(
                m_printer.printerName(), m_strDrawn, m_printer.docName(), JobOptions(m_printer));
            m_nQueuedJob = handed.nJob;
            m_strFailure = handed.reason;
            return m_nQueuedJob != 0;
        }
        const bool bEnded = m_painter.end() && m_printer.printerState() != QPrinter::Error;
        QFile drawn(m_printer.outputFileName());
        const QString path = PutBackPdfPath();
        return bEnded && drawn.open(QIODevice::ReadOnly) &&
               CDocument::SaveFile(path, drawn.readAll());
    }
    QString GetFailure() const override { return m_strFailure; }
    int GetQueuedJob() const override { return m_nQueuedJob; }

private:
    // Gives the printer the PDF file's name back; returns it.
    QString PutBackPdfPath() {
        m_printer.setOutputFileName(m_strPdfPath);
        return std::exchange(m_strPdfPath, QString());
    }

    QPrinter& m_printer;
    QPainter m_painter;
    std::optional<CPainterDC> m_dc;
    std::optional<QTemporaryDir> m_drawnIn;
    QString m_strPdfPath;                  // the PDF file chosen, while the job is drawn elsewhere
    std::unique_ptr<QPdfWriter> m_pQueued; // the job for the print queue, while it is drawn
    QString m_strDrawn;                    // its file
    int m_nQueuedJob = 0;
    QString m_strFailure;
};

} // namespace

std::unique_ptr<CPrintTarget> CPrintTarget::Create(QPrinter& printer) {
    if (const Factory& factory = FactorySeam().Get())
        return factory(printer);
    return std::make_unique<CPrinterTarget>(printer);
}

Seam<CPrintTarget::Factory>& CPrintTarget::FactorySeam() {
    static Seam<Factory> factory;
    return factory;
}
