#include "platform/ui/PrintTarget.h"

#include "platform/paint/PainterDC.h"

#include <QPainter>
#include <QPrinter>

#include <optional>

namespace {

constexpr int unitsPerInch = 100;

CPrintTarget::Factory& CurrentFactory() {
    static CPrintTarget::Factory factory;
    return factory;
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
        if (!m_painter.begin(&m_printer))
            return false;
        m_dc.emplace(m_painter);
        return true;
    }
    CDC& GetDC() override { return *m_dc; }
    bool NewPage() override { return m_printer.newPage(); }
    bool EndDoc() override {
        m_dc.reset();
        const bool bEnded = m_painter.end();
        return bEnded && m_printer.printerState() != QPrinter::Error;
    }

private:
    QPrinter& m_printer;
    QPainter m_painter;
    std::optional<CPainterDC> m_dc;
};

} // namespace

std::unique_ptr<CPrintTarget> CPrintTarget::Create(QPrinter& printer) {
    if (CurrentFactory())
        return CurrentFactory()(printer);
    return std::make_unique<CPrinterTarget>(printer);
}

CPrintTarget::Factory CPrintTarget::SetFactory(Factory factory) {
    return std::exchange(CurrentFactory(), std::move(factory));
}
