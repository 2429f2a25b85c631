#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <cstdio>
#include <ctime>

// Both start-up probes end the same way: at the first paint of a top-level window they print
// the monotonic clock in nanoseconds, one line on stdout, and leave the event loop.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QCoreApplication& app) : QObject(&app) { app.installEventFilter(this); }

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        if (!m_bSeen && pEvent->type() == QEvent::Paint && pWatched->isWidgetType() &&
            static_cast<QWidget*>(pWatched)->isWindow()) {
            m_bSeen = true;
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        }
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    bool m_bSeen = false;
};
