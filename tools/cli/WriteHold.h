// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/LogLock.h"
#include "platform/core/StringTable.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Holds the log at `path` locked while a command writes it, as a window does while it has the
// log open. False, with who has it on `err`, when TRESSLIN has it open elsewhere: writing it
// would drop what that window saves, or be dropped by it.
inline bool HoldForWriting(const QString& path, CLogLock& lock, QByteArray& err) {
    std::optional<CLogLock::Holder> elsewhere;
    lock = CLogLock::Take(path, &elsewhere);
    if (!elsewhere)
        return true;
    err += (CLogLock::Message(IDP_SAVE_OPEN_ELSEWHERE, path, *elsewhere) + u'\n').toUtf8();
    return false;
}
