// SPDX-License-Identifier: GPL-3.0-or-later
// Painting one visible page of a trip list (a 600-pixel clip of the view, as a maximised window
// shows it) through the screen list on a painter surface: 10 trips, 40 trips (enough to fill the
// window), and 32,000 trips scrolled to the top, the middle and the bottom. A paint draws only
// the rows it shows, so a full window costs the same whatever the length of the list.
// Printing the 32,000 trips, every page, into a PDF file beside a bare QPdfWriter drawing the
// same lines: the whole list, and the same trips chosen by date (a range that holds them all).
#include "BenchMain.h"
#include "data/TresslinDoc.h"
#include "data/Trip.h"
#include "pages/ListPages.h"
#include "platform/core/RecordingDC.h"
#include "platform/paint/PainterDC.h"
#include "platform/paint/PdfPages.h"

#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int clipHeight = 600;

QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    return folder;
}

// Fonts need a QGuiApplication; without a display, Qt's offscreen platform.
void NeedGui() {
    static int argc = 1;
    static char name[] = "tresslin-bench";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

template <int Trips> const CTresslinDoc& TripLog() {
    static CTresslinDoc* doc = [] {
        auto* d = new CTresslinDoc;
        char date[16];
        for (int i = 0; i < Trips; ++i) {
            std::snprintf(date, sizeof date, "%02d/%02d/94", i / 28 % 12 + 1, i % 28 + 1);
            d->m_tripList.AddTail(
                new CTrip(date, 1000 + i * 40, 1040 + i * 40, 40, "Client visit, then the depot"));
        }
        return d;
    }();
    return *doc;
}

// `whereTenths`: the scroll position as tenths of the list's height.
template <int Trips, int whereTenths> void PaintVisiblePage(benchmark::State& state) {
    NeedGui();
    const CTresslinDoc& doc = TripLog<Trips>();
    QImage window(650, clipHeight, QImage::Format_RGB32);
    const int scroll = (ScreenListHeight<CTrip>(doc) - clipHeight) * whereTenths / 10;
    for (auto _ : state) {
        window.fill(Qt::white);
        QPainter painter(&window);
        CPainterDC dc(painter, window.rect());
        dc.SetViewportOrg(0, -scroll);
        DrawScreenList<CTrip>(dc, doc);
    }
}

constexpr int letterHeight = 1050;

PrintSelection Selection(bool bByDate) {
    return bByDate ? PrintSelection{true, "01/01/94", "12/31/94", {}} : PrintSelection{};
}

// The program's print of the 32,000 trips, every page, into a PDF file.
template <bool bByDate> void PrintPdf(benchmark::State& state) {
    NeedGui();
    const CTresslinDoc& doc = TripLog<32000>();
    const PrintSelection sel = Selection(bByDate);
    QFile file(Folder().filePath(QStringLiteral("print.pdf")));
    for (auto _ : state) {
        ListPlace place;
        QByteArray pdf;
        QString error;
        const bool drawn = DrawPdfPages(
            [&](int nPageHeight) { return CountListPages<CTrip>(doc, sel, nPageHeight); },
            [&](CDC& dc, int nPage, int nPageHeight) {
                PrintListPage<CTrip>(dc, doc, sel, nPage, nPageHeight, place);
            },
            pdf, error);
        if (!drawn || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(pdf) != pdf.size())
            state.SkipWithError("the PDF was not written");
        file.close();
    }
}

// The same lines as the program's pages hold, each page's texts and rules in 0.01 inch, top
// down, as the program lays them out (taken once, from a recording of its pages).
struct PageLine {
    bool bText;
    int x, y, x2, y2; // a text's top left and the edge it stops at; a rule's two ends
    QString text;
};

template <bool bByDate> const std::vector<std::vector<PageLine>>& RecordedPages() {
    static const std::vector<std::vector<PageLine>> pages = [] {
        const CTresslinDoc& doc = TripLog<32000>();
        const PrintSelection sel = Selection(bByDate);
        std::vector<std::vector<PageLine>> all;
        ListPlace place;
        const int nPages = CountListPages<CTrip>(doc, sel, letterHeight);
        for (int nPage = 1; nPage <= nPages; ++nPage) {
            CRecordingDC dc(true);
            PrintListPage<CTrip>(dc, doc, sel, nPage, letterHeight, place);
            std::vector<PageLine>& page = all.emplace_back();
            for (const CRecordingDC::Call& call : dc.Calls()) {
                const bool bText = call.kind == CRecordingDC::Call::textOut;
                page.push_back({bText, call.x, -call.y, bText ? call.nRight.value_or(-1) : call.x2,
                                -call.y2, QString::fromLatin1(call.text.GetString())});
            }
        }
        return all;
    }();
    return pages;
}

// The baseline: a bare QPdfWriter on the file, drawing those lines at its own resolution in a
// 10-point fixed-pitch font, a cut text by whole character cells.
template <bool bByDate> void PrintPdfRaw(benchmark::State& state) {
    NeedGui();
    const auto& pages = RecordedPages<bByDate>();
    const QString path = Folder().filePath(QStringLiteral("print-raw.pdf"));
    for (auto _ : state) {
        QPdfWriter writer(path);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                         QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
        QPainter painter(&writer);
        QFont font(QStringLiteral("DejaVu Sans Mono"));
        font.setPointSize(10);
        painter.setFont(font);
        const QFontMetricsF metrics(font, &writer);
        const double unit = writer.resolution() / 100.0;
        const double cell = metrics.horizontalAdvance(u'0');
        painter.setPen(QPen(Qt::black, unit, Qt::SolidLine, Qt::FlatCap));
        for (std::size_t n = 0; n < pages.size(); ++n) {
            if (n > 0)
                writer.newPage();
            for (const PageLine& line : pages[n]) {
                if (!line.bText) {
                    painter.drawLine(QPointF(line.x * unit, line.y * unit),
                                     QPointF(line.x2 * unit, line.y2 * unit));
                    continue;
                }
                const qsizetype nFit =
                    line.x2 < 0 ? line.text.size()
                                : static_cast<qsizetype>((line.x2 - line.x) * unit / cell);
                painter.drawText(QPointF(line.x * unit, line.y * unit + metrics.ascent()),
                                 line.text.first(std::min(nFit, line.text.size())));
            }
        }
        if (!painter.end())
            state.SkipWithError("the PDF was not written");
    }
}

} // namespace

BENCHMARK(PaintVisiblePage<10, 0>)->Name("PaintPage10Trips")->Unit(benchmark::kMicrosecond);
BENCHMARK(PaintVisiblePage<40, 0>)->Name("PaintPage40Trips")->Unit(benchmark::kMicrosecond);
BENCHMARK(PaintVisiblePage<32000, 0>)
    ->Name("PaintPage32000TripsTop")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(PaintVisiblePage<32000, 5>)
    ->Name("PaintPage32000TripsMiddle")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(PaintVisiblePage<32000, 10>)
    ->Name("PaintPage32000TripsBottom")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(PrintPdf<false>)->Name("PrintTrips32000")->Unit(benchmark::kMillisecond);
BENCHMARK(PrintPdfRaw<false>)->Name("PrintTrips32000Raw")->Unit(benchmark::kMillisecond);
BENCHMARK(PrintPdf<true>)->Name("PrintTrips32000ByDate")->Unit(benchmark::kMillisecond);
BENCHMARK(PrintPdfRaw<true>)->Name("PrintTrips32000ByDateRaw")->Unit(benchmark::kMillisecond);

namespace {

const BenchRatios printRatios({
    {"PrintTrips32000", "PrintTrips32000Raw", 1.1},
    {"PrintTrips32000ByDate", "PrintTrips32000ByDateRaw", 1.1},
    {"PaintPage32000TripsBottom", "PaintPage40Trips", 0},
});

} // namespace
