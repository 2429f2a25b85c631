// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/DesktopUrl.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QProcess>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// An opener that runs the program it chose in its own place ends with that program, and its
// exit then tells of the program, not of the opening.
constexpr qint64 openingMs = 10000;

void RunDesktopOpener(const QUrl& url, const std::function<void()>& failed) {
    // Owned by the application, so it outlives the command that started it.
    auto* pOpener = new QProcess(QCoreApplication::instance());
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(pOpener, &QProcess::finished, pOpener,
                     [pOpener, started, failed](int nExitCode, QProcess::ExitStatus status) {
                         if ((status != QProcess::NormalExit || nExitCode != 0) &&
                             started->elapsed() < openingMs)
                             failed();
                         pOpener->deleteLater();
                     });
    QObject::connect(pOpener, &QProcess::errorOccurred, pOpener,
                     [pOpener, url, failed](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         // No xdg-open: Qt's own way to the desktop, which says only whether it
                         // could hand the URL on.
                         if (!QDesktopServices::openUrl(url))
                             failed();
                         pOpener->deleteLater();
                     });
    pOpener->start(u"xdg-open"_s, {url.toString(QUrl::FullyEncoded)});
}

} // namespace

void OpenDesktopUrl(const QUrl& url, std::function<void()> failed) {
    if (const DesktopUrlOpener& opener = DesktopUrlOpenerSeam().Get())
        opener(url, std::move(failed));
    else
        RunDesktopOpener(url, failed);
}

Seam<DesktopUrlOpener>& DesktopUrlOpenerSeam() {
    static Seam<DesktopUrlOpener> opener;
    return opener;
}
