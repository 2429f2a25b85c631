// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliCommands.h"

#include "BackupCommands.h"
#include "HistoryCommands.h"
#include "LogFromJson.h"
#include "LogToJson.h"
#include "MessageCapture.h"
#include "OpenedLog.h"
#include "PrintCommand.h"
#include "ServiceCommands.h"
#include "WriteHold.h"
#include "data/CsvExport.h"
#include "data/DateText.h"
#include "data/OdometerCheck.h"
#include "data/RecordTraits.h"
#include "data/TresslinDoc.h"

#include <QFile>

using namespace Qt::StringLiterals;

const char cliUsage[] =
    "usage: tresslin-cli json FILE.log\n"
    "       tresslin-cli build FILE.json OUT.log\n"
    "       tresslin-cli csv trips|expenses|maintenance FILE.log OUT.csv\n"
    "       tresslin-cli check FILE.log\n"
    "       tresslin-cli history [--json] FILE.log\n"
    "       tresslin-cli verify FILE.log\n"
    "       tresslin-cli print trips|expenses|maintenance|summary FILE.log "
    "OUT.pdf [--from mm/dd/yy --to mm/dd/yy]\n"
    "                  [--kind KIND]   (trips only)\n"
    "       tresslin-cli print tax --year YYYY --rate R [--medical-rate R] [--charity-rate R]\n"
    "                  [--year-start mm/dd] [--band N:R] FILE.log [FILE.log ...] OUT.pdf\n"
    "       tresslin-cli print year --year YYYY [--year-start mm/dd] FILE.log OUT.pdf\n"
    "       tresslin-cli print history FILE.log OUT.pdf\n"
    "       tresslin-cli due FILE.log [--interval NAME=MILES,MONTHS]...\n"
    "       tresslin-cli import trips|expenses|maintenance FILE.log IN.csv "
    "OUT.log [--again]\n"
    "       tresslin-cli restore [--discard] FILE.log\n";

namespace {

// The CSV of the list `list` names, or null when it names none.
CsvWriter CsvOfList(const QString& list) {
    CsvWriter csv = nullptr;
    ForRecordKindNamed(list, [&]<class Record>() { csv = ListCsv<Record>; });
    return csv;
}

} // namespace

int RunJson(const QString& logPath, QByteArray& out, QByteArray& err) {
    OpenedLog log;
    if (!log.Open(logPath, err))
        return exitRefused;
    out += LogToJson(log.doc);
    return log.doc.m_bDamaged ? exitFindings : exitWhole;
}

int RunBuild(const QString& jsonPath, const QString& logPath, QByteArray& err) {
    QFile file(jsonPath);
    if (!file.open(QIODevice::ReadOnly)) {
        err += (jsonPath + QStringLiteral(": ") + file.errorString() + u'\n').toUtf8();
        return exitRefused;
    }
    CTresslinDoc doc;
    QString error;
    if (!LogFromJson(file.readAll(), doc, error)) {
        err += (jsonPath + QStringLiteral(": ") + error + u'\n').toUtf8();
        return exitRefused;
    }
    // A rebuilt log never passes as untouched.
    doc.AddHistoryRecord(HistoryWhat::built);
    if (BackupWaits(logPath, err))
        return exitRefused;
    CLogLock lock;
    if (!HoldForWriting(logPath, lock, err))
        return exitRefused;
    MessageCapture messages;
    if (!doc.OnSaveDocument(logPath)) {
        err += messages.Text();
        return exitRefused;
    }
    return exitWhole;
}

int RunCsv(CsvWriter csv, const QString& logPath, const QString& csvPath, QByteArray& err) {
    OpenedLog log;
    if (!log.Open(logPath, err))
        return exitRefused;
    if (!CDocument::SaveFile(csvPath, csv(log.doc))) {
        err += log.messages.Text();
        return exitRefused;
    }
    if (!log.doc.m_bDamaged)
        return exitWhole;
    err += log.messages.Text();
    return exitFindings;
}

int RunCheck(const QString& logPath, QByteArray& out, QByteArray& err) {
    OpenedLog log;
    if (!log.Open(logPath, err))
        return exitRefused;
    const CTresslinDoc& doc = log.doc;
    const OdometerCheck check = CheckOdometer(doc, CalendarToday());
    for (const QString& line : check.Lines())
        out += (line + u'\n').toUtf8();
    // What was not read was not checked.
    if (doc.m_bDamaged) {
        err += log.messages.Text();
        return exitFindings;
    }
    return check.findings.empty() ? exitWhole : exitFindings;
}

int RunCliArguments(const QList<QByteArray>& args, QByteArray& out, QByteArray& err) {
    QStringList decoded;
    for (const QByteArray& arg : args) {
        decoded.append(QString::fromLocal8Bit(arg));
        if (decoded.back().toLocal8Bit() != arg) {
            err += "tresslin-cli: " + arg + ": not valid UTF-8; please rename the file\n";
            return exitRefused;
        }
    }
    return RunCli(decoded, out, err);
}

int RunCli(const QStringList& args, QByteArray& out, QByteArray& err) {
    if (args == QStringList{u"--help"_s} || args == QStringList{u"-h"_s}) {
        out += cliUsage;
        return exitWhole;
    }
    if (args.size() == 2 && args[0] == u"json")
        return RunJson(args[1], out, err);
    if (args.size() == 3 && args[0] == u"build")
        return RunBuild(args[1], args[2], err);
    if (args.size() == 4 && args[0] == u"csv" && CsvOfList(args[1]))
        return RunCsv(CsvOfList(args[1]), args[2], args[3], err);
    if (args.size() == 2 && args[0] == u"check")
        return RunCheck(args[1], out, err);
    if (args.size() == 2 && args[0] == u"history")
        return RunHistory(args[1], false, out, err);
    if (args.size() == 3 && args[0] == u"history" && args[1] == u"--json")
        return RunHistory(args[2], true, out, err);
    if (args.size() == 2 && args[0] == u"verify")
        return RunVerify(args[1], out, err);
    if (args.size() >= 2 && args[0] == u"due")
        return RunDue(args.mid(1), out, err);
    if ((args.size() == 5 || (args.size() == 6 && args[5] == u"--again")) && args[0] == u"import" &&
        CsvOfList(args[1]))
        return RunImport(args.mid(1), out, err);
    if (args.size() == 2 && args[0] == u"restore")
        return RunRestore(args[1], false, out, err);
    if (args.size() == 3 && args[0] == u"restore" && args[1] == u"--discard")
        return RunRestore(args[2], true, out, err);
    if (!args.isEmpty() && args[0] == u"print")
        return RunPrint(args.mid(1), err);
    err += cliUsage;
    return exitRefused;
}
