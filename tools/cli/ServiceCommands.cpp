// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServiceCommands.h"

#include "BackupCommands.h"
#include "CliCommands.h"
#include "OpenedLog.h"
#include "WriteHold.h"
#include "data/ClosedPeriod.h"
#include "data/CsvImport.h"
#include "data/DateText.h"
#include "data/ImportEntries.h"
#include "data/RecordTraits.h"
#include "data/ServiceDue.h"
#include "data/TresslinDoc.h"
#include "platform/core/Profile.h"
#include "platform/core/StringTable.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The rows of one list of a CSV file added to the log, those it holds already only when
// `bAgain`; the exit code, with why on `err`.
template <class Record>
int Import(const QString& csvPath, bool bAgain, CTresslinDoc& doc, QByteArray& out,
           QByteArray& err) {
    QString error;
    const std::optional<QByteArray> bytes = ReadCsvFile(csvPath, error);
    if (!bytes) {
        err += (error + u'\n').toUtf8();
        return exitRefused;
    }
    CCsvImport<Record> import = RecordTraits<Record>::ReadCsv(*bytes, std::nullopt);
    if (!import.strError.isEmpty()) {
        err += (csvPath + u": "_s + import.strError + u'\n').toUtf8();
        return exitRefused;
    }
    // Rows dated in the closed period are refused as any other row the log cannot take.
    const std::size_t nClosed = LeaveOutClosed(doc, import);
    if (nClosed > 0)
        err += (csvPath + u": "_s + ClosedRowsMessage(doc, nClosed) + u'\n').toUtf8();
    for (const CCsvRefusal& refusal : import.refused)
        err += u"%1:%2: %3\n"_s.arg(csvPath).arg(refusal.nLine).arg(refusal.strWhy).toUtf8();
    if (import.nRefused > import.refused.size()) {
        err += (csvPath + u": "_s +
                LoadResourceString(IDS_IMPORT_MORE_REFUSED)
                    .arg(import.nRefused - import.refused.size()) +
                u'\n')
                   .toUtf8();
    }
    if (import.nRefused > 0 || nClosed > 0)
        return exitFindings;
    const std::vector<bool> known = FindKnown(doc, import.entries);
    const auto nKnown = static_cast<std::size_t>(std::count(known.begin(), known.end(), true));
    const std::vector<Record> entries =
        bAgain ? import.entries : LeaveOutKnown(import.entries, known);
    const std::size_t nAdding = import.nEntries - (bAgain ? 0 : nKnown);
    if (!AddEntries(doc, entries)) {
        err += (NoRoomMessage<Record>(doc, nAdding) + u'\n').toUtf8();
        return exitRefused;
    }
    if (import.bDateOrderTaken)
        err += (DateOrderTakenText(import.dateOrder) + u'\n').toUtf8();
    if (nKnown > 0 && !bAgain)
        err += ((nKnown == 1 ? LoadResourceString(IDS_IMPORT_KNOWN_LEFT_OUT_ONE)
                             : LoadResourceString(IDS_IMPORT_KNOWN_LEFT_OUT).arg(nKnown)) +
                u'\n')
                   .toUtf8();
    out += (LoadResourceString(IDS_IMPORT_ADDED).arg(entries.size()) + u'\n').toUtf8();
    return exitWhole;
}

} // namespace

int RunDue(const QStringList& args, QByteArray& out, QByteArray& err) {
    std::vector<CServiceInterval> given;
    for (qsizetype i = 1; i < args.size(); i += 2) {
        const std::optional<CServiceInterval> interval =
            args[i] == u"--interval" && i + 1 < args.size() ? ReadServiceInterval(args[i + 1])
                                                            : std::nullopt;
        if (!interval) {
            err += "tresslin-cli: an interval is NAME=MILES,MONTHS, either number may be empty\n";
            err += cliUsage;
            return exitRefused;
        }
        given.push_back(*interval);
    }
    OpenedLog log;
    if (!log.Open(args.value(0), err))
        return exitRefused;
    const std::vector<CServiceInterval> intervals =
        !given.empty() ? given : ReadServiceIntervals(CProfile(CProfile::UserPath()));
    if (intervals.empty())
        out += "No service intervals are set.\n";
    bool bDue = false;
    for (const CServiceState& state : ServiceStates(log.doc, intervals, CalendarToday())) {
        out += (state.Line() + u'\n').toUtf8();
        bDue = bDue || state.status == CServiceState::due;
    }
    // The latest service may be in the part that was not read: neither due nor not due holds.
    if (log.doc.m_bDamaged) {
        err += log.messages.Text();
        return exitRefused;
    }
    return bDue ? exitFindings : exitWhole;
}

int RunImport(const QStringList& args, QByteArray& out, QByteArray& err) {
    // Held from before the reading, so that no window saves between it and the writing.
    CLogLock lock;
    if (!HoldForWriting(args[3], lock, err))
        return exitRefused;
    OpenedLog log;
    if (!log.Open(args[1], err))
        return exitRefused;
    // Saving a damaged log keeps only what could be read: nothing is added to one.
    if (log.doc.m_bDamaged) {
        err += log.messages.Text();
        return exitRefused;
    }
    int code = exitRefused;
    const bool bAgain = args.size() == 5 && args[4] == u"--again";
    ForRecordKindNamed(args[0], [&]<class Record>() {
        code = Import<Record>(args[2], bAgain, log.doc, out, err);
    });
    if (code != exitWhole)
        return code;
    if (BackupWaits(args[3], err)) {
        out.clear();
        return exitRefused;
    }
    if (!log.doc.OnSaveDocument(args[3])) {
        err += log.messages.Text();
        out.clear();
        return exitRefused;
    }
    return exitWhole;
}
