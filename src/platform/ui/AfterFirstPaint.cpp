// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/AfterFirstPaint.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget& window, QObject* pContext, std::function<void()> fn)
        : QObject(&window), m_pContext(pContext), m_fn(std::move(fn)) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        if (pEvent->type() == QEvent::Paint && !m_bSeen) {
            m_bSeen = true;
            pWatched->removeEventFilter(this);
            // The filter runs before the window handles the paint, so a direct call would delay
            // it.
            if (m_pContext)
                QMetaObject::invokeMethod(m_pContext, std::move(m_fn), Qt::QueuedConnection);
            // Deletion waits because this method is still running on the object.
            deleteLater();
        }
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    QPointer<QObject> m_pContext;
    std::function<void()> m_fn;
    bool m_bSeen = false;
};

} // namespace

void CallAfterFirstPaint(QWidget& window, QObject* pContext, std::function<void()> fn) {
    // The window owns the watch, even if it is never painted.
    new FirstPaintWatch(window, pContext, std::move(fn));
}
