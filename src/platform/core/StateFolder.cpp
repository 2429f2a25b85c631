// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/StateFolder.h"

#include <QDir>

QString AfxStateFolder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/tresslin");
}
