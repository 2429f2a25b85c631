// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/ShellResources.h"

#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace {

QString ReadResource(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// The resource file lives in a static library: it must be pulled in by name, from the global
// namespace, where its initialiser is declared.
static void InitResources() {
    static const bool done = [] {
        Q_INIT_RESOURCE(shell);
        return true;
    }();
    (void)done;
}

QString DesktopEntryResource() {
    InitResources();
    return ReadResource(u":/shell/tresslin.desktop"_s);
}

QString MimeInfoResource() {
    InitResources();
    return ReadResource(u":/shell/tresslin-log.xml"_s);
}

QString LogMimeType() {
    return u"application/x-tresslin-log"_s;
}
