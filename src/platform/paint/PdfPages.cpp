#include "platform/paint/PdfPages.h"

#include "platform/paint/PainterDC.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

bool WritePdfPages(const QString& path, const std::function<int(int nPageHeight)>& countPages,
                   const std::function<void(CDC& dc, int nPage, int nPageHeight)>& drawPage,
                   QString& error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                         QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
        QPainter painter;
        if (!painter.begin(&writer)) {
            error = QStringLiteral("cannot start the PDF");
            return false;
        }
        CPainterDC dc(painter);
        const int nPageHeight = dc.GetPageHeight();
        const int nPages = countPages(nPageHeight);
        for (int nPage = 1; nPage <= nPages; ++nPage) {
            if (nPage > 1)
                writer.newPage();
            drawPage(dc, nPage, nPageHeight);
        }
        painter.end();
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}
