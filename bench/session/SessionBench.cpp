// SPDX-License-Identifier: GPL-3.0-or-later
// A long session's memory: a small log opened and closed again and again, through each way a
// user opens one, and a file that is no log opened as often, each round one event of the loop
// as a user's command is. Prints, for each way, the heap the first round kept and what each
// later round added on average: near 0 when a second open and close keeps nothing.
// Usage: tresslin-sessionbench [ROUNDS] (300 by default; offscreen unless QT_QPA_PLATFORM says)
#include "app/TresslinApp.h"
#include "data/TresslinDoc.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/ShellOpenServer.h"
#include "resources/CommandIds.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <malloc.h>

namespace {

long long HeapInUse() {
    return static_cast<long long>(mallinfo2().uordblks);
}

// Runs the events until `done`, for at most five seconds; false when it never came.
bool WaitFor(const std::function<bool()>& done) {
    QDeadlineTimer deadline(5000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

// The user's answer to the next dialog, once it is up.
void AnswerDialog(std::function<void(QDialog&)> answer) {
    QTimer::singleShot(0, qApp, [answer = std::move(answer)] {
        if (auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            answer(*pDialog);
        else
            AnswerDialog(answer);
    });
}

} // namespace

int main(int argc, char** argv) {
    const int nRounds = argc > 1 ? std::atoi(argv[1]) : 300;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    // The offscreen desktop's notes on what it cannot do would bury the figures.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    auto app = std::make_unique<CTresslinApp>();
    app->m_strCmdLine.clear(); // the rounds are the bench's, not a file to open
    if (!app->InitInstance())
        return 1;
    // A small log of the program's own making, and a file that is none.
    const QString log = home.filePath(QStringLiteral("car.log"));
    {
        CTresslinDoc doc;
        doc.m_strMake = "Lumo";
        doc.SetModifiedFlag();
        if (!doc.OnSaveDocument(log))
            return 1;
    }
    const QString notLog = home.filePath(QStringLiteral("folder.log"));
    if (!QDir(home.path()).mkdir(QStringLiteral("folder.log")))
        return 1;

    const auto openLogs = [&] { return app->m_templates.pLogSheet->GetDocuments().size(); };
    bool bAnswered = false;
    const auto readMessage = [&] {
        bAnswered = false;
        AnswerDialog([&](QDialog& box) {
            box.accept();
            bAnswered = true;
        });
    };
    const struct {
        const char* name;
        std::function<bool()> round; // false when the round did not go as a user's would
    } phases[] = {
        {"open and close a log",
         [&] {
             app->OpenDocumentFile(log);
             const bool bOpened = openLogs() == 1;
             app->GetMainWnd()->SendCommand(ID_FILE_CLOSE);
             return bOpened && openLogs() == 0;
         }},
        {"File Open in its dialog, then close",
         [&] {
             AnswerDialog([&](QDialog& dialog) {
                 dynamic_cast<QFileDialog&>(dialog).selectFile(log);
                 QMetaObject::invokeMethod(&dialog, "accept");
             });
             app->GetMainWnd()->SendCommand(ID_FILE_OPEN);
             const bool bOpened = openLogs() == 1;
             app->GetMainWnd()->SendCommand(ID_FILE_CLOSE);
             return bOpened && openLogs() == 0;
         }},
        {"a log opened by the desktop, then closed",
         [&] {
             const bool bOpened =
                 CShellOpenServer::SendOpenRequest(app->GetShellSocketPath(), log) &&
                 WaitFor([&] { return openLogs() == 1; });
             app->GetMainWnd()->SendCommand(ID_FILE_CLOSE);
             return bOpened && openLogs() == 0;
         }},
        {"a file that is no log opened by the desktop, its message read",
         [&] {
             readMessage();
             return CShellOpenServer::SendOpenRequest(app->GetShellSocketPath(), notLog) &&
                    WaitFor([&] { return bAnswered; }) && openLogs() == 0;
         }},
        {"open a file that is no log, its message read",
         [&] {
             readMessage();
             app->OpenDocumentFile(notLog);
             return bAnswered && openLogs() == 0;
         }},
    };
    std::printf("%-64s %12s %14s\n", "", "first KB", "then B/round");
    std::size_t nPhase = 0;
    int nRound = 0;
    long long afterFirst = 0;
    long long before = 0;
    int status = 0;
    std::function<void()> step = [&] {
        // Each round is an event of its own, so that what its windows deleted later is gone.
        const long long heap = HeapInUse();
        if (nRound == 1)
            afterFirst = heap;
        if (nRound == nRounds) {
            std::printf("%-64s %12.1f %14.0f\n", phases[nPhase].name,
                        (afterFirst - before) / 1024.0,
                        static_cast<double>(heap - afterFirst) / (nRounds - 1));
            nRound = 0;
            if (++nPhase == std::size(phases)) {
                QCoreApplication::quit();
                return;
            }
        }
        if (nRound == 0)
            before = heap;
        if (!phases[nPhase].round()) {
            std::fprintf(stderr, "%s: round %d went wrong\n", phases[nPhase].name, nRound);
            status = 1;
            QCoreApplication::quit();
            return;
        }
        ++nRound;
        QTimer::singleShot(0, qApp, step);
    };
    QTimer::singleShot(0, qApp, step);
    application.exec();
    app->CloseAllDocuments();
    return status;
}
