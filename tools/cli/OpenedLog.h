// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BackupCommands.h"
#include "MessageCapture.h"
#include "data/TresslinDoc.h"

#include <QByteArray>
#include <QString>

// A log opened for one command as the program opens it: what opening would show is kept in
// `messages`; the document frees its records when the command ends.
struct OpenedLog {
    CTresslinDoc doc;
    MessageCapture messages;

    // False, with the program's message added to `err`, when the program would refuse the log
    // or a backup of it waits.
    bool Open(const QString& path, QByteArray& err) {
        if (BackupWaits(path, err))
            return false;
        if (doc.OnOpenDocument(path))
            return true;
        err += messages.Text();
        return false;
    }
};
