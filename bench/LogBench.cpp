// Saving and opening logs through the document, each beside a baseline that saves and opens
// the same bytes through the same file layer with no encoding or parsing.
#include "BenchLogs.h"
#include "RatioReporter.h"
#include "data/TresslinDoc.h"
#include "platform/core/File.h"
#include "platform/core/FileLayer.h"
#include "platform/core/SaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    return folder;
}

// A document cannot be copied or moved; build it in place.
template <void (*Fill)(CTresslinDoc&)> CTresslinDoc& LogDoc() {
    static CTresslinDoc* doc = [] {
        auto* d = new CTresslinDoc;
        Fill(*d);
        return d;
    }();
    return *doc;
}

template <void (*Fill)(CTresslinDoc&)> const QString& LogPath() {
    static const QString path = [] {
        QString p =
            Folder().filePath(QStringLiteral("bench-%1.log").arg(reinterpret_cast<quintptr>(Fill)));
        if (!LogDoc<Fill>().OnSaveDocument(p))
            std::abort();
        return p;
    }();
    return path;
}

template <void (*Fill)(CTresslinDoc&)> void Save(benchmark::State& state) {
    CTresslinDoc& doc = LogDoc<Fill>();
    const QString path = Folder().filePath(QStringLiteral("save.log"));
    for (auto _ : state) {
        if (!doc.OnSaveDocument(path))
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() * SavedBytes(doc).size());
}

template <void (*Fill)(CTresslinDoc&)> void SaveRaw(benchmark::State& state) {
    const QByteArray bytes = SavedBytes(LogDoc<Fill>());
    const QString path = Folder().filePath(QStringLiteral("save-raw.log"));
    CFileLayer layer;
    for (auto _ : state) {
        auto file = layer.CreateForSave(path);
        file->Write(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        file->Commit();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// The same save beside 20,000 other files: a save looks only at its own log's names, so the
// crowd costs it nothing: its time is to be read beside SaveYear's.
void SaveCrowded(benchmark::State& state) {
    static QTemporaryDir crowded;
    static const bool filled = [] {
        for (int i = 0; i < 20000; ++i) {
            QFile file(crowded.filePath(QStringLiteral("other-%1.log").arg(i)));
            if (!file.open(QIODevice::WriteOnly))
                return false;
        }
        return true;
    }();
    if (!filled)
        state.SkipWithError("the crowd could not be made");
    CTresslinDoc& doc = LogDoc<FillYearLog>();
    const QString path = crowded.filePath(QStringLiteral("save.log"));
    for (auto _ : state) {
        if (!doc.OnSaveDocument(path))
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() * SavedBytes(doc).size());
}

template <void (*Fill)(CTresslinDoc&)> void Open(benchmark::State& state) {
    const QString& path = LogPath<Fill>();
    for (auto _ : state) {
        CTresslinDoc doc;
        if (!doc.OnOpenDocument(path) || doc.m_bDamaged)
            state.SkipWithError("open failed");
        benchmark::DoNotOptimize(doc.m_tripList.GetCount());
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}

template <void (*Fill)(CTresslinDoc&)> void OpenRaw(benchmark::State& state) {
    const QString& path = LogPath<Fill>();
    CFileLayer layer;
    for (auto _ : state) {
        auto file = layer.OpenForRead(path);
        std::vector<char> bytes(static_cast<std::size_t>(file->GetLength()));
        if (file->Read(bytes.data(), bytes.size()) != bytes.size())
            state.SkipWithError("short read");
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}

BENCHMARK(Save<FillLargestLog>)->Name("SaveLargest")->Unit(benchmark::kMillisecond);
BENCHMARK(SaveRaw<FillLargestLog>)->Name("SaveLargestRaw")->Unit(benchmark::kMillisecond);
BENCHMARK(Open<FillLargestLog>)->Name("OpenLargest")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenRaw<FillLargestLog>)->Name("OpenLargestRaw")->Unit(benchmark::kMillisecond);
BENCHMARK(Save<FillYearLog>)->Name("SaveYear")->Unit(benchmark::kMillisecond);
BENCHMARK(SaveRaw<FillYearLog>)->Name("SaveYearRaw")->Unit(benchmark::kMillisecond);
BENCHMARK(SaveCrowded)->Name("SaveYearCrowded")->Unit(benchmark::kMillisecond);
BENCHMARK(Open<FillYearLog>)->Name("OpenYear")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenRaw<FillYearLog>)->Name("OpenYearRaw")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
