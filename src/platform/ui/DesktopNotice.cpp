// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/DesktopNotice.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QVariantMap>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString service = u"org.freedesktop.Notifications"_s;

void NotifyDesktop(const QString& summary, const QString& body) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusConnectionInterface* pBus = bus.interface();
    if (!bus.isConnected() || !pBus || !pBus->isServiceRegistered(service))
        return;
    QDBusMessage notify = QDBusMessage::createMethodCall(
        service, u"/org/freedesktop/Notifications"_s, service, u"Notify"_s);
    // app name, replaces id, icon, summary, body, actions, hints, timeout (-1: the server's)
    notify << QCoreApplication::applicationName() << 0u << u"tresslin"_s << summary << body
           << QStringList() << QVariantMap() << -1;
    // No answer is awaited: a notice must never hold the window.
    bus.call(notify, QDBus::NoBlock);
}

} // namespace

Seam<DesktopNoticeSink>& DesktopNoticeSeam() {
    static Seam<DesktopNoticeSink> seam{DesktopNoticeSink(NotifyDesktop)};
    return seam;
}
