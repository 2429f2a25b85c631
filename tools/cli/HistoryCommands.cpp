// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryCommands.h"

#include "CliCommands.h"
#include "HistoryJson.h"
#include "OpenedLog.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

void Line(QByteArray& out, const QString& line) {
    out += (line + u'\n').toUtf8();
}

// False, saying why on `err`, when the log has no history to show.
bool HasHistory(const OpenedLog& log, const QString& logPath, QByteArray& err) {
    const LogExtension::Reading reading = log.doc.m_extension.reading;
    if (reading == LogExtension::Reading::damaged ||
        reading == LogExtension::Reading::unknownVersion) {
        Line(err, logPath + QStringLiteral(": the history cannot be read"));
        return false;
    }
    if (log.doc.History().IsEmpty()) {
        Line(err, logPath + QStringLiteral(": no history"));
        return false;
    }
    return true;
}

} // namespace

int RunHistory(const QString& logPath, bool bJson, QByteArray& out, QByteArray& err) {
    OpenedLog log;
    if (!log.Open(logPath, err))
        return exitRefused;
    if (!HasHistory(log, logPath, err))
        return exitRefused;
    const LogHistory& history = log.doc.History();
    if (bJson) {
        out += QJsonDocument(QJsonObject{{QStringLiteral("history"), HistoryToJson(history)}})
                   .toJson(QJsonDocument::Indented);
        return exitWhole;
    }
    if (const QString begins = HistoryBeginsLine(history); !begins.isEmpty())
        Line(out, begins);
    for (const HistoryRecord& record : history.records)
        Line(out, HistoryLine(record));
    return exitWhole;
}

int RunVerify(const QString& logPath, QByteArray& out, QByteArray& err) {
    OpenedLog log;
    if (!log.Open(logPath, err))
        return exitRefused;
    if (!HasHistory(log, logPath, err))
        return exitRefused;
    const LogHistory& history = log.doc.History();
    if (!history.brokenAt && !history.outside) {
        Line(out, QStringLiteral("intact"));
        // A change made outside that is on the history leaves the log intact, and is still told.
        for (const HistoryRecord& record : history.records)
            if (record.what == HistoryWhat::changedOutside)
                Line(out, QStringLiteral("on record: changed outside TRESSLIN, found %1: %2")
                              .arg(HistoryTimeText(record.when), record.note));
        return exitWhole;
    }
    if (history.brokenAt)
        Line(out, QStringLiteral("record %1 does not follow the one before it: a record was "
                                 "removed or altered")
                      .arg(*history.brokenAt + 1));
    if (history.outside) {
        Line(out, QStringLiteral("changed outside TRESSLIN: ") + history.outside->summary);
        for (const QString& line : history.outside->lines)
            Line(out, line);
    }
    return exitFindings;
}
