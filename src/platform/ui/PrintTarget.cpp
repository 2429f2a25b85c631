/*
 * Draws a print job on a QPrinter and hands out the drawing surface for its pages. StartDoc opens
 * the painter and builds the surface, GetDC and NewPage are for the time between, and EndDoc
 * closes both. A job for a named PDF file is drawn into a temporary folder, and EndDoc saves the
 * result under the chosen name. Create prefers an installed factory to this printer target.
 */
#include "platform/ui/PrintTarget.h"

#include "platform/core/Document.h"
#include "platform/paint/PainterDC.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <optional>
#include <utility>

namespace {

constexpr int unitsPerInch = 100;

class CPrinterTarget : public CPrintTarget {
public:
    explicit CPrinterTarget(QPrinter& printer) : m_printer(printer) {}

    int GetPageHeight() const override {
        if (m_dc)
            return m_dc->GetPageHeight();
        // Multiplying before dividing keeps the hundredths: 3150 pixels at 300 dpi give 3150 * 100
        // / 300 = 1050, which is 10.5 inches.
        const int nDpi = m_printer.resolution();
        return nDpi > 0 ? m_printer.pageRect(QPrinter::DevicePixel).toRect().height() *
                              unitsPerInch / nDpi
                        : 0;
    }
    bool StartDoc() override {
        // The printer writes a PDF file straight over the one chosen; it is drawn in a private
        // folder instead and then saved as every file is.
        if (m_printer.outputFormat() == QPrinter::PdfFormat &&
            !m_printer.outputFileName().isEmpty()) {
            m_drawnIn.emplace();
            if (!m_drawnIn->isValid())
                return false;
            m_strPdfPath = m_printer.outputFileName();
            m_printer.setOutputFileName(m_drawnIn->filePath(QStringLiteral("drawn.pdf")));
        }
        if (!m_painter.begin(&m_printer)) {
            // Without this the printer would keep naming a file in the temporary folder.
            PutBackPdfPath();
            return false;
        }
        m_dc.emplace(m_painter);
        return true;
    }
    CDC& GetDC() override { return *m_dc; }
    bool NewPage() override { return m_printer.newPage(); }
    bool EndDoc() override {
        // The surface draws through the painter, so it goes before the painter ends.
        m_dc.reset();
        const bool bEnded = m_painter.end() && m_printer.printerState() != QPrinter::Error;
        if (m_strPdfPath.isEmpty())
            return bEnded;
        // The temporary name must be read before PutBackPdfPath replaces it on the printer.
        QFile drawn(m_printer.outputFileName());
        const QString path = PutBackPdfPath();
        // A failed job stops before SaveFile, so a file already at the path is not overwritten by
        // it.
        return bEnded && drawn.open(QIODevice::ReadOnly) &&
               CDocument::SaveFile(path, drawn.readAll());
    }

private:
    // Gives the printer the PDF file's name back; returns it.
    QString PutBackPdfPath() {
        if (!m_strPdfPath.isEmpty())
            m_printer.setOutputFileName(m_strPdfPath);
        return std::exchange(m_strPdfPath, QString());
    }

    QPrinter& m_printer;
    QPainter m_painter;
    // Declared after the painter it uses, so it is destroyed first.
    std::optional<CPainterDC> m_dc;
    std::optional<QTemporaryDir> m_drawnIn;
    QString m_strPdfPath; // the PDF file chosen, while the job is drawn elsewhere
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
