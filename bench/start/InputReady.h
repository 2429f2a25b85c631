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
#include <deque>
#include <functional>

// The start-up probes note moments the same way: a moment comes once the main window has been
// painted and holds as many log windows as the moment awaits, painted since the last of them
// came, the first time the event loop has nothing left to do and would wait for the user. At
// each moment the probe prints the monotonic clock in nanoseconds, one line on stdout, and runs
// the moment's `then`; after the last moment it leaves the event loop. The first moment awaits
// no log window: it is when the user can act on the window.
class InputReady : public QObject {
public:
    explicit InputReady(QCoreApplication& app) : QObject(&app) {
        app.installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                &InputReady::Idle);
        Await(0);
    }

    // One more moment, after those awaited so far.
    void Await(int nLogWindows, std::function<void()> then = {}) {
        m_moments.push_back({nLogWindows, std::move(then)});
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
    struct Moment {
        int nLogWindows;
        std::function<void()> then;
    };

    static int LogWindows() {
        int n = 0;
        for (QWidget* pTop : QApplication::topLevelWidgets())
            n += static_cast<int>(pTop->findChildren<QMdiSubWindow*>().size());
        return n;
    }

    void Idle() {
        if (m_moments.empty() || !m_bMainPainted)
            return;
        const int nAwaited = m_moments.front().nLogWindows;
        if ((nAwaited > 0 && !m_bPaintedSinceShow) || LogWindows() < nAwaited)
            return;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        const std::function<void()> then = std::move(m_moments.front().then);
        m_moments.pop_front();
        if (then) {
            then();
            // The loop is about to wait: what `then` did may have left it nothing to wake it.
            QMetaObject::invokeMethod(
                this, [] {}, Qt::QueuedConnection);
        }
        if (m_moments.empty())
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
    }

    std::deque<Moment> m_moments;
    bool m_bMainPainted = false;
    bool m_bPaintedSinceShow = false;
};
