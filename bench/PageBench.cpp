// Painting one visible page of a trip list (a 600-pixel clip of the view, as a maximised window
// shows it) through the screen list on a painter surface: 10 trips, 40 trips (enough to fill the
// window), and 32,000 trips scrolled to the top, the middle and the bottom. A paint draws only
// the rows it shows, so a full window costs the same whatever the length of the list.
// Printing the 32,000 trips, every page on a recording surface: the whole list, and the same
// trips chosen by date (a range that holds them all), which should cost no more a page.
#include "data/TresslinDoc.h"
#include "data/Trip.h"
#include "pages/ListPages.h"
#include "platform/core/RecordingDC.h"
#include "platform/paint/PainterDC.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int clipHeight = 600;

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

template <bool ByDate> void PrintEveryPage(benchmark::State& state) {
    const CTresslinDoc& doc = TripLog<32000>();
    const PrintSelection sel =
        ByDate ? PrintSelection{true, "01/01/94", "12/31/94"} : PrintSelection{};
    for (auto _ : state) {
        const int nPages = CountListPages<CTrip>(doc, sel, letterHeight);
        ListPlace place;
        for (int nPage = 1; nPage <= nPages; ++nPage) {
            CRecordingDC dc(true);
            PrintListPage<CTrip>(dc, doc, sel, nPage, letterHeight, place);
            benchmark::DoNotOptimize(dc.Calls().data());
        }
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
BENCHMARK(PrintEveryPage<false>)->Name("PrintTrips32000Whole")->Unit(benchmark::kMillisecond);
BENCHMARK(PrintEveryPage<true>)->Name("PrintTrips32000ByDate")->Unit(benchmark::kMillisecond);
