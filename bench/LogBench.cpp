// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and opening logs through the document, each beside baselines written with nothing of
// the program's: a save beside write, fsync and rename of the same bytes; an open beside a bare
// read() of the file and beside a read that also checks it as the open does (LogScan). And one
// change of the largest log as a command makes it, its undo state and history record included,
// and one trip added to it.
#include "BenchLogs.h"
#include "BenchMain.h"
#include "LogScan.h"
#include "data/ChangeScope.h"
#include "data/RecordTraits.h"
#include "data/TresslinDoc.h"
#include "platform/core/StringIds.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace {

// Made at the first call, and deleted with its files when the program exits normally.
QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    return folder;
}

// A document cannot be copied or moved; build it in place.
template <void (*Fill)(CTresslinDoc&)> CTresslinDoc& LogDoc() {
    // One document for each Fill, built at the first call and kept until the program ends, so that
    // the cases and LogPath share it.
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
    // The size comes from a serialization of its own, placed after the loop so that it is not
    // timed.
    state.SetBytesProcessed(state.iterations() * SavedBytes(doc).size());
}

// The save's own work without the disk: the log's bytes as a save writes them, into memory.
template <void (*Fill)(CTresslinDoc&)> void SaveBytes(benchmark::State& state) {
    CTresslinDoc& doc = LogDoc<Fill>();
    for (auto _ : state)
        benchmark::DoNotOptimize(SavedBytes(doc).size());
}

// The bytes to a new file beside the log, synced, then renamed over it.
template <void (*Fill)(CTresslinDoc&)> void SaveRaw(benchmark::State& state) {
    const QByteArray bytes = SavedBytes(LogDoc<Fill>());
    const QByteArray path = QFile::encodeName(Folder().filePath(QStringLiteral("save-raw.log")));
    const QByteArray temp = path + ".tmp";
    for (auto _ : state) {
        const int fd = open(temp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const bool ok =
            fd >= 0 && write(fd, bytes.constData(), bytes.size()) == bytes.size() && fsync(fd) == 0;
        if (fd >= 0)
            close(fd);
        if (!ok || rename(temp.constData(), path.constData()) != 0)
            state.SkipWithError("raw save failed");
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

// Reads the whole file with read() into `bytes`; false when it could not.
bool ReadWhole(const QByteArray& path, std::vector<unsigned char>& bytes) {
    const int fd = open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = fstat(fd, &st) == 0;
    bytes.resize(ok ? static_cast<std::size_t>(st.st_size) : 0);
    std::size_t got = 0;
    while (ok && got < bytes.size()) {
        const ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
        ok = n > 0;
        got += ok ? static_cast<std::size_t>(n) : 0;
    }
    close(fd);
    return ok;
}

template <void (*Fill)(CTresslinDoc&)> void Open(benchmark::State& state) {
    // Asking for the path here builds and saves the log before the timing starts.
    const QString& path = LogPath<Fill>();
    for (auto _ : state) {
        // Each pass loads into a new document, so constructing and destroying it is timed too.
        CTresslinDoc doc;
        // A document that opens but is marked damaged counts as a failure as well.
        if (!doc.OnOpenDocument(path) || doc.m_bDamaged)
            state.SkipWithError("open failed");
        benchmark::DoNotOptimize(doc.m_tripList.GetCount());
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}

template <void (*Fill)(CTresslinDoc&), bool bScan> void OpenRaw(benchmark::State& state) {
    const QByteArray path = QFile::encodeName(LogPath<Fill>());
    for (auto _ : state) {
        std::vector<unsigned char> bytes;
        if (!ReadWhole(path, bytes) || (bScan && !ScanLog(bytes.data(), bytes.size())))
            state.SkipWithError(bScan ? "the scan refused the log" : "short read");
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(LogPath<Fill>()).size());
}

// One trip's memo changed through a command's scope: the states before and after, the diff of
// the lists and the history's record with its hashes.
void ChangeLargest(benchmark::State& state) {
    CTresslinDoc doc;
    FillLargestLog(doc);
    CTrip& trip = *static_cast<CTrip*>(RecordTraits<CTrip>::List(doc).GetHead());
    int n = 0;
    for (auto _ : state) {
        const CChangeScope scope(doc, IDS_CHANGE_UPDATE);
        trip.m_strMemo.Format("Memo %d", ++n);
    }
}

// One trip added as Log Entry adds it, which also gives it its time of entry; taken away again
// (Delete Last Entry) outside the clock, since the largest log has room for only one more.
void AddLargest(benchmark::State& state) {
    CTresslinDoc doc;
    FillLargestLog(doc);
    CObList& trips = RecordTraits<CTrip>::List(doc);
    delete trips.RemoveTail();
    const CTrip& last = *static_cast<const CTrip*>(trips.GetTail());
    for (auto _ : state) {
        {
            const CChangeScope scope(doc, IDS_CHANGE_LOG_ENTRY);
            trips.AddTail(new CTrip(last.m_strDate, last.m_lEndMileage, last.m_lEndMileage + 7, 7,
                                    CString("Added")));
        }
        state.PauseTiming();
        {
            const CChangeScope scope(doc, IDS_CHANGE_DELETE_LAST);
            delete trips.RemoveTail();
        }
        state.ResumeTiming();
    }
}

BENCHMARK(ChangeLargest)->Name("ChangeLargest")->Unit(benchmark::kMillisecond);
BENCHMARK(AddLargest)->Name("AddLargest")->Unit(benchmark::kMillisecond);
BENCHMARK(Save<FillLargestLog>)->Name("SaveLargest")->Unit(benchmark::kMillisecond);
BENCHMARK(SaveRaw<FillLargestLog>)->Name("SaveLargestRaw")->Unit(benchmark::kMillisecond);
BENCHMARK(SaveBytes<FillLargestLog>)->Name("SaveLargestBytes")->Unit(benchmark::kMillisecond);
BENCHMARK(Open<FillLargestLog>)->Name("OpenLargest")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenRaw<FillLargestLog, false>)->Name("OpenLargestRead")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenRaw<FillLargestLog, true>)->Name("OpenLargestScan")->Unit(benchmark::kMillisecond);
BENCHMARK(Save<FillYearLog>)->Name("SaveYear")->Unit(benchmark::kMillisecond);
BENCHMARK(SaveRaw<FillYearLog>)->Name("SaveYearRaw")->Unit(benchmark::kMillisecond);
BENCHMARK(SaveCrowded)->Name("SaveYearCrowded")->Unit(benchmark::kMillisecond);
BENCHMARK(Open<FillYearLog>)->Name("OpenYear")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenRaw<FillYearLog, true>)->Name("OpenYearScan")->Unit(benchmark::kMillisecond);

const BenchRatios logRatios({
    {"SaveLargest", "SaveLargestRaw", 1.3},
    {"OpenLargest", "OpenLargestScan", 4.0},
    {"OpenLargest", "OpenLargestRead", 0},
    {"SaveYear", "SaveYearRaw", 1.3},
    {"SaveYearCrowded", "SaveYear", 0},
    {"OpenYear", "OpenYearScan", 4.0},
});

} // namespace
