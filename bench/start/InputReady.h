// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QObject>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <functional>

// The start-up probes end the same way: once the main window has been painted and holds as
// many log windows as are awaited, painted since the last of them came, the first time the
// event loop has nothing left to do and would wait for the user, they print the monotonic clock
// in nanoseconds, one line on stdout, and leave the event loop. A `then` set runs at that moment
// instead, once, and more log windows may be awaited after it.
class InputReady : public QObject {
public:
    InputReady(QCoreApplication& app, int nLogWindows) : QObject(&app), m_nAwaited(nLogWindows) {
        app.installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                &InputReady::Idle);
    }

    void Then(std::function<void()> then, int nLogWindows) {
        m_then = std::move(then);
        m_nThenAwaited = nLogWindows;
    }

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        if (pEvent->type() == QEvent::Show && qobject_cast<QMdiSubWindow*>(pWatched))
            m_bPaintedSinceShow = false;
        else if (pEvent->type() == QEvent::Paint && pWatched->isWidgetType())
            (static_cast<QWidget*>(pWatched)->isWindow() ? m_bMainPainted : m_bPaintedSinceShow) =
                true;
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    static int LogWindows() {
        int n = 0;
        for (QWidget* pTop : QApplication::topLevelWidgets())
            n += static_cast<int>(pTop->findChildren<QMdiSubWindow*>().size());
        return n;
    }

    void Idle() {
        if (m_bDone || !m_bMainPainted || (m_nAwaited > 0 && !m_bPaintedSinceShow) ||
            LogWindows() < m_nAwaited)
            return;
        if (m_then) {
            m_nAwaited = m_nThenAwaited;
            std::exchange(m_then, {})();
            return;
        }
        m_bDone = true;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                  Qt::QueuedConnection);
    }

    int m_nAwaited;
    int m_nThenAwaited = 0;
    bool m_bMainPainted = false;
    bool m_bPaintedSinceShow = false;
    bool m_bDone = false;
    std::function<void()> m_then;
};
