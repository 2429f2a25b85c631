// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paint/PdfPages.h"

#include "platform/paint/PainterDC.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

bool DrawPdfPages(const std::function<int(int nPageHeight)>& countPages,
                  const std::function<void(CDC& dc, int nPage, int nPageHeight)>& drawPage,
                  QByteArray& pdf, QString& error) {
    pdf.clear();
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        // This inner block destroys the painter and the writer while the buffer they write to
        // still exists.
        QPdfWriter writer(&buffer);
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
            // Painting begins on page 1, so three pages take two newPage calls.
            if (nPage > 1)
                writer.newPage();
            drawPage(dc, nPage, nPageHeight);
        }
        painter.end();
    }
    return true;
}
