// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintCommand.h"

#include "CliCommands.h"
#include "MessageCapture.h"
#include "OpenedLog.h"
#include "data/DateText.h"
#include "data/RecordTraits.h"
#include "data/ServiceDue.h"
#include "pages/HistoryPage.h"
#include "pages/ListPages.h"
#include "pages/TaxSummary.h"
#include "pages/YearAtGlance.h"
#include "platform/core/Document.h"
#include "platform/core/Profile.h"
#include "platform/core/StringTable.h"
#include "platform/core/Windows1252.h"
#include "platform/paint/PdfPages.h"

#include <QGuiApplication>

#include <clocale>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// What the print command was asked for.
struct PrintJob {
    // The list printed; none for the summary, or the tax summary.
    int (*countPages)(const CTresslinDoc& doc, const PrintSelection& sel,
                      int nPageHeight) = nullptr;
    void (*printPage)(CDC& dc, const CTresslinDoc& doc, const PrintSelection& sel, int nPage,
                      int nPageHeight, ListPlace& place) = nullptr;
    QStringList logPaths; // one, or the tax summary's one or more
    QString pdfPath;
    PrintSelection sel;
    std::optional<TaxYearSpan> taxYear; // the tax summary of this year
    MileageRates taxRates;
    std::optional<TaxYearSpan> glanceYear; // the year at a glance of this year
    bool bHistory = false;
};

enum class Parse { ok, usage, refused };

bool KindOf(const QString& word, PrintJob& job) {
    return ForRecordKindNamed(word,
                              [&]<class Record>() {
                                  job.countPages = CountListPages<Record>;
                                  job.printPage = PrintListPage<Record>;
                              }) ||
           word == u"summary";
}

Parse Refuse(QByteArray& err, const QString& message) {
    err += (message + u'\n').toUtf8();
    return Parse::refused;
}

// `tax --year YYYY --rate R [--medical-rate R] [--charity-rate R] [--year-start mm/dd]
// [--band N:R] FILE.log [FILE.log ...] OUT.pdf`, the options in any order, checked as the tax
// summary's dialog checks them.
Parse ReadTaxJob(const QStringList& args, PrintJob& job, QByteArray& err) {
    static const QStringList names{u"--year"_s,         u"--rate"_s,       u"--medical-rate"_s,
                                   u"--charity-rate"_s, u"--year-start"_s, u"--band"_s};
    std::vector<std::optional<QString>> given(names.size());
    qsizetype i = 1;
    for (; i < args.size() && args[i].startsWith(u"--"); i += 2) {
        const qsizetype n = names.indexOf(args[i]);
        if (n < 0 || given[static_cast<std::size_t>(n)] || i + 1 >= args.size())
            return Parse::usage;
        given[static_cast<std::size_t>(n)] = args[i + 1];
    }
    const auto& [year, rate, medical, charity, start, band] =
        std::tie(given[0], given[1], given[2], given[3], given[4], given[5]);
    if (!year || !rate || args.size() - i < 2)
        return Parse::usage;
    job.logPaths = args.mid(i, args.size() - i - 1);
    job.pdfPath = args.back();
    const std::optional<int> nYear = ReadTaxYearText(*year);
    if (!nYear)
        return Refuse(err, LoadResourceString(IDP_PARSE_INT_RANGE)
                               .arg(TwoDigitYears().nFirst)
                               .arg(TwoDigitYears().nLast));
    const std::optional<YearStart> yearStart =
        start ? ReadYearStartText(*start) : std::optional(YearStart{});
    if (!yearStart)
        return Refuse(err, *start + u": "_s + LoadResourceString(IDP_BAD_YEAR_START));
    job.taxYear = TaxYearSpan{*nYear, *yearStart};
    for (const auto& [text, pRate] :
         {std::pair{rate, &job.taxRates.dBusiness}, std::pair{charity, &job.taxRates.dCharity}}) {
        if (!text)
            continue;
        const std::optional<double> dRate = ReadMileageRateText(*text);
        if (!dRate)
            return Refuse(err, LoadResourceString(IDP_BAD_MILEAGE_RATE));
        *pRate = *dRate;
    }
    if (medical) {
        job.taxRates.dMedical = ReadMileageRateText(*medical);
        if (!job.taxRates.dMedical)
            return Refuse(err, LoadResourceString(IDP_BAD_MILEAGE_RATE));
    }
    if (band) {
        job.taxRates.band = ReadRateBandText(*band);
        if (!job.taxRates.band)
            return Refuse(err, *band + u": "_s + LoadResourceString(IDP_BAD_RATE_BAND));
    }
    return Parse::ok;
}

// `year --year YYYY [--year-start mm/dd] FILE.log OUT.pdf`, the options in either order,
// checked as the tax summary's.
Parse ReadGlanceJob(const QStringList& args, PrintJob& job, QByteArray& err) {
    std::optional<QString> year;
    std::optional<QString> start;
    qsizetype i = 1;
    for (; i + 1 < args.size() && args[i].startsWith(u"--"); i += 2) {
        std::optional<QString>& option = args[i] == u"--year" ? year : start;
        if ((args[i] != u"--year" && args[i] != u"--year-start") || option)
            return Parse::usage;
        option = args[i + 1];
    }
    if (!year || args.size() - i != 2)
        return Parse::usage;
    job.logPaths = {args[i]};
    job.pdfPath = args[i + 1];
    const std::optional<int> nYear = ReadTaxYearText(*year);
    if (!nYear)
        return Refuse(err, LoadResourceString(IDP_PARSE_INT_RANGE)
                               .arg(TwoDigitYears().nFirst)
                               .arg(TwoDigitYears().nLast));
    const std::optional<YearStart> yearStart =
        start ? ReadYearStartText(*start) : std::optional(YearStart{});
    if (!yearStart)
        return Refuse(err, *start + u": "_s + LoadResourceString(IDP_BAD_YEAR_START));
    job.glanceYear = TaxYearSpan{*nYear, *yearStart};
    return Parse::ok;
}

// The year at a glance names the services due by the settings' intervals, as `due` does.
QStringList DueMessages(const CTresslinDoc& doc) {
    QStringList dues;
    for (const CServiceState& state :
         ServiceStates(doc, ReadServiceIntervals(CProfile(CProfile::UserPath())), CalendarToday()))
        if (state.status == CServiceState::due)
            dues << state.DueMessage();
    return dues;
}

// The same checks as the print options: both bounds or neither, each a date text; a kind of
// trip by its name, letter case ignored.
Parse ReadJob(const QStringList& args, PrintJob& job, QByteArray& err) {
    if (!args.isEmpty() && args[0] == u"tax")
        return ReadTaxJob(args, job, err);
    if (!args.isEmpty() && args[0] == u"year")
        return ReadGlanceJob(args, job, err);
    if (args.size() == 3 && args[0] == u"history") {
        job.bHistory = true;
        job.logPaths = {args[1]};
        job.pdfPath = args[2];
        return Parse::ok;
    }
    if (args.size() < 3 || !KindOf(args[0], job))
        return Parse::usage;
    job.logPaths = {args[1]};
    job.pdfPath = args[2];
    std::optional<QString> from;
    std::optional<QString> to;
    std::optional<QString> kind;
    for (qsizetype i = 3; i < args.size(); i += 2) {
        if (i + 1 >= args.size())
            return Parse::usage;
        std::optional<QString>& given = args[i] == u"--from" ? from
                                        : args[i] == u"--to" ? to
                                                             : kind;
        if ((args[i] != u"--from" && args[i] != u"--to" && args[i] != u"--kind") || given)
            return Parse::usage;
        given = args[i + 1];
    }
    if (kind) {
        // Only the trip list has kinds.
        if (args[0] != QLatin1StringView(RecordTraits<CTrip>::name))
            return Parse::usage;
        job.sel.m_kind = TripKindFromKey(*kind);
        if (!job.sel.m_kind)
            return Refuse(err, LoadResourceString(IDS_CSV_KIND).arg(*kind));
    }
    if (!from && !to)
        return Parse::ok;
    if (!job.countPages)
        return Parse::usage; // the summary always prints whole
    // An empty bound is a box left empty.
    if (!from || !to || from->isEmpty() || to->isEmpty()) {
        err += (LoadResourceString(IDP_BOTH_DATES) + u'\n').toUtf8();
        return Parse::refused;
    }
    for (const auto& [text, date] :
         {std::pair{*from, &job.sel.m_strBeginDate}, std::pair{*to, &job.sel.m_strEndDate}}) {
        if (!EncodeWindows1252(text, *date) || !IsValidDateText(*date)) {
            err += (text + QStringLiteral(": ") + LoadResourceString(IDP_DATE_FORMAT) + u'\n')
                       .toUtf8();
            return Parse::refused;
        }
    }
    if (DateComesAfter(job.sel.m_strBeginDate, job.sel.m_strEndDate)) {
        err += (LoadResourceString(IDP_RANGE_BACKWARDS).arg(*from, *to) + u'\n').toUtf8();
        return Parse::refused;
    }
    job.sel.m_bByDate = true;
    return Parse::ok;
}

QtMessageHandler g_previousHandler = nullptr;

// Starting the platform looks for a display server's socket in the runtime folder and warns when
// there is none; pages need no runtime folder, so that warning would only alarm.
void DropRuntimeFolderWarnings(QtMsgType type, const QMessageLogContext& context,
                               const QString& message) {
    if (type == QtWarningMsg && message.startsWith(u"QStandardPaths: "))
        return;
    g_previousHandler(type, context, message);
}

// Pages need a QGuiApplication; without a display, Qt's offscreen platform does.
std::unique_ptr<QGuiApplication> GuiForPages() {
    if (QCoreApplication::instance())
        return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tresslin-cli";
    static char* argv[] = {name, nullptr};
    g_previousHandler = qInstallMessageHandler(DropRuntimeFolderWarnings);
    auto gui = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(g_previousHandler);
    // Qt takes on the user's locale; the pages write their numbers with a point, as on screen.
    std::setlocale(LC_NUMERIC, "C");
    return gui;
}

} // namespace

int RunPrint(const QStringList& args, QByteArray& err) {
    PrintJob job;
    switch (ReadJob(args, job, err)) {
    case Parse::usage:
        err += cliUsage;
        return exitRefused;
    case Parse::refused:
        return exitRefused;
    case Parse::ok:
        break;
    }
    // Each log stays where it was opened: its document is no object to move.
    std::vector<std::unique_ptr<OpenedLog>> logs;
    std::vector<const CTresslinDoc*> docs;
    bool bDamaged = false;
    for (const QString& path : job.logPaths) {
        logs.push_back(std::make_unique<OpenedLog>());
        if (!logs.back()->Open(path, err))
            return exitRefused;
        docs.push_back(&logs.back()->doc);
        if (docs.back()->m_bDamaged) {
            err += logs.back()->messages.Text();
            bDamaged = true;
        }
    }
    const CTresslinDoc& doc = *docs.front();

    std::optional<CTaxPage> taxPage;
    if (job.taxYear)
        taxPage = ReadTaxPage(docs, *job.taxYear, job.taxRates, CalendarToday());
    std::optional<CGlanceYear> glanceYear;
    if (job.glanceYear)
        glanceYear = ReadGlanceYear(doc, *job.glanceYear, DueMessages(doc));

    std::optional<HistoryLayout> history;
    if (job.bHistory)
        history = LayOutHistory(HistoryItems(doc.History()));

    const auto gui = GuiForPages();
    ListPlace place;
    QByteArray pdf;
    QString error;
    const bool drawn = DrawPdfPages(
        [&](int nPageHeight) {
            if (job.countPages)
                return job.countPages(doc, job.sel, nPageHeight);
            if (history)
                return CountHistoryPages(doc, *history, nPageHeight);
            return taxPage ? CountTaxSummaryPages(*taxPage, nPageHeight) : 1;
        },
        [&](CDC& dc, int nPage, int nPageHeight) {
            if (job.printPage)
                job.printPage(dc, doc, job.sel, nPage, nPageHeight, place);
            else if (taxPage)
                PrintTaxSummaryPage(dc, *taxPage, nPage, nPageHeight);
            else if (glanceYear)
                DrawYearAtGlance(dc, doc, *glanceYear);
            else if (history)
                PrintHistoryPage(dc, doc, *history, nPage, nPageHeight);
            else
                PrintSummaryPage(dc, doc);
        },
        pdf, error);
    if (!drawn) {
        err += (job.pdfPath + QStringLiteral(": ") + error + u'\n').toUtf8();
        return exitRefused;
    }
    MessageCapture saving;
    if (!CDocument::SaveFile(job.pdfPath, pdf)) {
        err += saving.Text();
        return exitRefused;
    }
    return bDamaged ? exitFindings : exitWhole;
}
