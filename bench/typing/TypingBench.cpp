// SPDX-License-Identifier: GPL-3.0-or-later
// Typing into a large log: the longest the window's thread is kept from its events while keys
// come at a typist's pace into a log of 32,000 trips, with the recovery copy kept (one a second
// while changes come) and, taking turns with it, without it, as the machine's own unrest. Each
// key marks the log changed, as an edit does; a timer due every millisecond notes each time the
// thread comes back to its events, and a gap between two of its turns is the thread held. Then
// the time a copy alone keeps the thread, which the machine's unrest hardly reaches.
// Usage: tresslin-typingbench [TURNS [MS]] (3 turns by default, each 3000 ms with the copy and
// as long without)
#include "app/TresslinApp.h"
#include "data/TresslinDoc.h"
#include "data/Trip.h"
#include "platform/core/Document.h"
#include "platform/core/RecoveryStore.h"
#include "platform/ui/RecoveryKeeper.h"
#include "platform/ui/StandardIds.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kTrips = 32000;
constexpr int kKeyEveryMs = 60; // about 170 keys a minute
constexpr qint64 kGoalNs = 4'000'000;

// The gaps between the thread's turns at its events over `ms`, while keys are typed into `doc`.
std::vector<qint64> GapsWhileTyping(CTresslinDoc& doc, int ms) {
    std::vector<qint64> gaps;
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        gaps.push_back(now - last);
        last = now;
    });
    int nKey = 0;
    QTimer keys;
    keys.setInterval(kKeyEveryMs);
    QObject::connect(&keys, &QTimer::timeout, [&] {
        doc.m_strModel = (++nKey % 2) ? "Vester" : "Vesta";
        doc.SetModifiedFlag();
    });
    probe.start();
    keys.start();
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return gaps;
}

qint64 Longest(const std::vector<qint64>& gaps) {
    return gaps.empty() ? 0 : *std::max_element(gaps.begin(), gaps.end());
}

long Over(const std::vector<qint64>& gaps, qint64 ns) {
    return static_cast<long>(
        std::count_if(gaps.begin(), gaps.end(), [&](qint64 g) { return g > ns; }));
}

} // namespace

int main(int argc, char** argv) {
    const int nTurns = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const int nTurnMs = argc > 2 ? std::max(100, std::atoi(argv[2])) : 3000;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_STATE_HOME", home.filePath(QStringLiteral("state")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    auto app = std::make_unique<CTresslinApp>();
    app->m_strCmdLine.clear();
    if (!app->InitInstance() || !app->GetRecovery())
        return 1;
    const QString log = home.filePath(QStringLiteral("trips.log"));
    {
        CTresslinDoc doc;
        doc.m_strMake = "Lumo";
        std::int32_t mileage = 12000;
        for (int i = 0; i < kTrips; ++i) {
            CString date;
            date.Format("%02d/%02d/%02d", i / 28 % 12 + 1, i % 28 + 1, (94 + i / 336) % 100);
            doc.m_tripList.AddTail(new CTrip(date, mileage, mileage + 25, 25, "Client visit"));
            mileage += 25;
        }
        doc.RecalcTotals();
        doc.SetModifiedFlag();
        if (!doc.OnSaveDocument(log))
            return 1;
    }
    auto* pDoc = dynamic_cast<CTresslinDoc*>(app->OpenDocumentFile(log));
    if (!pDoc)
        return 1;
    const QString copy = CRecoveryStore::DefaultFolder() + u'/' + CRecoveryStore::KeyForPath(log) +
                         QStringLiteral(".log");
    CDocumentWatcher* pKeeper = CDocument::GetWatcher();
    // The work a window leaves until after it is first shown is done before anything is noted.
    CDocument::SetWatcher(nullptr);
    GapsWhileTyping(*pDoc, 1000);
    std::vector<qint64> with;
    std::vector<qint64> without;
    for (int turn = 0; turn < nTurns; ++turn) {
        CDocument::SetWatcher(pKeeper);
        const std::vector<qint64> kept = GapsWhileTyping(*pDoc, nTurnMs);
        app->GetRecovery()->WaitForWriting();
        if (!QFileInfo::exists(copy)) {
            std::fprintf(stderr, "no recovery copy was written\n");
            return 1;
        }
        with.insert(with.end(), kept.begin(), kept.end());
        CDocument::SetWatcher(nullptr);
        const std::vector<qint64> bare = GapsWhileTyping(*pDoc, nTurnMs);
        without.insert(without.end(), bare.begin(), bare.end());
    }
    // The copy's own part on the window's thread, each time alone: a change, then its copy.
    CDocument::SetWatcher(pKeeper);
    std::vector<qint64> copies;
    for (int i = 0; i < 5 * nTurns; ++i) {
        pDoc->m_strModel = (i % 2) ? "Vester" : "Vesta";
        pDoc->SetModifiedFlag();
        QElapsedTimer copying;
        copying.start();
        app->GetRecovery()->WriteChanged();
        copies.push_back(copying.nsecsElapsed());
        app->GetRecovery()->WaitForWriting();
    }
    std::sort(copies.begin(), copies.end());
    std::printf("%-46s %14s %16s\n", "typing into 32,000 trips", "longest gap ms",
                "gaps over 4 ms");
    std::printf("%-46s %14.2f %16ld   goal: longest at most 4 ms\n", "with the recovery copy",
                static_cast<double>(Longest(with)) / 1e6, Over(with, kGoalNs));
    std::printf("%-46s %14.2f %16ld\n", "without it (the machine's own)",
                static_cast<double>(Longest(without)) / 1e6, Over(without, kGoalNs));
    std::printf("%-46s %14.2f %16s   median %.2f ms; goal: at most 4 ms\n",
                "a copy's own part on the window's thread",
                static_cast<double>(copies.back()) / 1e6, "",
                static_cast<double>(copies[copies.size() / 2]) / 1e6);
    // Closed as given up, without the question: the copy goes with it.
    pDoc->SetModifiedFlag(false);
    app->GetMainWnd()->SendCommand(ID_FILE_CLOSE);
    return 0;
}
