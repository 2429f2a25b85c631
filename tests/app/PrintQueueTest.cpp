// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"

#include "data/Trip.h"
#include "pages/ListPages.h"
#include "platform/paint/PdfPages.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/PrintJobWatch.h"
#include "platform/ui/Printer.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/WinApp.h"
#include "resources/PrintOptionsTemplate.h"
#include "resources/ReportDialogs.h"
#include "support/FixedToday.h"

#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

// The print system that scripts/test-cupsd.sh starts, its folder named by CUPS_SERVER, its socket.
QString PrintSystemFolder() {
    return QFileInfo(qEnvironmentVariable("CUPS_SERVER")).path();
}

// A log with trips in 1995, printed on the queues of that print system, which really prints,
// refuses, holds and aborts the jobs. Skipped where it does not answer, unless
// TRESSLIN_PRINT_QUEUES is set, as CI sets it.
class PrintQueues : public AppTest {
protected:
    void SetUp() override {
        const QStringList queues = QPrinterInfo::availablePrinterNames();
        for (const char* queue :
             {"tresslin-pdf", "tresslin-reject", "tresslin-stopped", "tresslin-abort"}) {
            if (queues.contains(QString::fromUtf8(queue)))
                continue;
            if (qEnvironmentVariableIsSet("TRESSLIN_PRINT_QUEUES"))
                FAIL() << "no print queue " << queue << " (scripts/test-cupsd.sh)";
            GTEST_SKIP() << "no print system of scripts/test-cupsd.sh answers";
        }
        Start();
        pDoc = NewLog();
        ASSERT_NE(pDoc, nullptr);
        pDoc->m_tripList.AddTail(new CTrip("03/01/95", 1000, 1100, 100, "Client, north"));
        pDoc->RecalcTotals();
    }

    // Prints the Trip Log on `queue`, the user pressing OK in both dialogs.
    void PrintList(const QString& queue) {
        app->GetPrinter().setPrinterName(queue);
        Frame().SendCommand(ID_TRIP_LOG);
        script.Then([](DialogUser& user) {
            Activate(user);
            user.Click(IDC_PRINT_WHOLE);
            user.Click(IDOK);
        });
        CPrintDialog::Answers().Push(CPrintDialog::Answer{});
        Frame().SendCommand(ID_FILE_PRINT);
    }
    // Prints the tax page of 1995 on `queue`.
    void PrintTaxPage(const QString& queue) {
        app->GetPrinter().setPrinterName(queue);
        script.Then([](DialogUser& user) {
            Activate(user);
            user.Fill(IDC_TAXRATE, u"0.3"_s);
            user.Click(IDOK);
        });
        CPrintDialog::Answers().Push(CPrintDialog::Answer{});
        Frame().SendCommand(ID_FILE_PRINT_TAX);
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const QString& text : messages->Texts())
            texts.push_back(text.toStdString());
        return texts;
    }
    // Whether the program still follows a job.
    bool Watching() const { return !Frame().findChildren<CPrintJobWatch*>().isEmpty(); }
    QString StatusText() const { return Frame().GetStatusBar()->GetMessageText(); }

    FixedToday today{QDate(1995, 6, 30)};
    CTresslinDoc* pDoc = nullptr;
};

TEST_F(PrintQueues, AQueueThatRefusesTheJobSaysWhyAtOnce) {
    const auto refused = AllOf(StartsWith("Could not start print job.\n"),
                               HasSubstr("\"tresslin-reject\" is not accepting jobs"));
    PrintList(u"tresslin-reject"_s);
    EXPECT_THAT(Messages(), ElementsAre(refused));
    EXPECT_FALSE(Watching());
    messages->Clear();
    PrintTaxPage(u"tresslin-reject"_s);
    EXPECT_THAT(Messages(), ElementsAre(refused));
}

TEST_F(PrintQueues, AJobTheQueueAbortsIsToldWithThePrintersReason) {
    PrintList(u"tresslin-abort"_s);
    EXPECT_TRUE(Watching());
    EXPECT_THAT(messages->Texts(), IsEmpty());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Watching(); }, 5000));
    EXPECT_THAT(messages->Texts(),
                ElementsAre(u"Could not start print job.\nOut of paper in the test"_s));
}

TEST_F(PrintQueues, AStoppedQueueThatHoldsTheJobSaysSoOnceInTheStatusBar) {
    const QString stopped =
        u"The printer tresslin-stopped is stopped: the print job waits in its queue."_s;
    // The queue would keep the job for the next run, however this one ends.
    const auto cancelAll = [] {
        return QProcess::execute(u"cancel"_s, {u"-a"_s, u"tresslin-stopped"_s});
    };
    auto cancel = qScopeGuard(cancelAll);
    PrintTaxPage(u"tresslin-stopped"_s);
    EXPECT_THAT(messages->Texts(), IsEmpty());
    EXPECT_TRUE(Watching());
    EXPECT_TRUE(QTest::qWaitFor([&] { return StatusText() == stopped; }, 5000))
        << StatusText().toStdString();
    // The status bar moves on, and the next polls leave it.
    Frame().GetStatusBar()->SetMessageText(u"Ready"_s);
    QTest::qWait(2500);
    EXPECT_EQ(StatusText(), u"Ready"_s);
    EXPECT_TRUE(Watching());
    // Cancelled by whoever looked at the queue: nothing more to tell.
    cancel.dismiss();
    ASSERT_EQ(cancelAll(), 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Watching(); }, 5000));
    EXPECT_THAT(messages->Texts(), IsEmpty());
}

// The rows of a PDF's first page as pdftotext reads them, in points from the top: each row's
// bottom and the right edges of its words. The printer's PDFs draw the text in bitmap fonts, whose
// words split elsewhere and whose boxes are a little taller; the right edges stay in place.
struct Row {
    double yMax;
    std::vector<double> rightEdges;
};
std::vector<Row> Rows(const QString& path, QString& page) {
    QProcess text;
    text.start(u"pdftotext"_s, {u"-bbox"_s, u"-l"_s, u"1"_s, path, u"-"_s});
    EXPECT_TRUE(text.waitForFinished(30000));
    const QString html = QString::fromUtf8(text.readAllStandardOutput());
    static const QRegularExpression pageSize(
        uR"re(<page width="([0-9.]+)" height="([0-9.]+)">)re"_s);
    const QRegularExpressionMatch size = pageSize.match(html);
    page = size.hasMatch() ? size.captured(1) + u" x "_s + size.captured(2) : QString();
    static const QRegularExpression word(
        uR"re(<word xMin="[-0-9.]+" yMin="[-0-9.]+" xMax="([-0-9.]+)" yMax="([-0-9.]+)">)re"_s);
    std::vector<Row> rows;
    for (const QRegularExpressionMatch& m : word.globalMatch(html)) {
        const double yMax = m.captured(2).toDouble();
        auto row = std::find_if(rows.begin(), rows.end(),
                                [yMax](const Row& r) { return std::abs(r.yMax - yMax) < 0.5; });
        if (row == rows.end())
            row = rows.insert(rows.end(), Row{yMax, {}});
        row->rightEdges.push_back(m.captured(1).toDouble());
    }
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.yMax < b.yMax; });
    return rows;
}

// The queue prints the program's own pages, as tresslin-cli writes them: US Letter, each word
// where the program puts it.
TEST_F(PrintQueues, AJobThePrinterTakesPrintsTheProgramsPagesAndSaysNothing) {
    const QDir pdfs(PrintSystemFolder() + u"/pdf"_s);
    const QStringList before = pdfs.entryList(QDir::Files);
    PrintList(u"tresslin-pdf"_s);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Watching(); }, 10000));
    EXPECT_THAT(messages->Texts(), IsEmpty());
    QStringList printed = pdfs.entryList(QDir::Files);
    for (const QString& name : before)
        printed.removeAll(name);
    ASSERT_EQ(printed.size(), 1) << pdfs.path().toStdString();

    QTemporaryDir dir;
    const QString written = dir.filePath(u"written.pdf"_s);
    QByteArray pdf;
    QString error;
    ListPlace place;
    ASSERT_TRUE(
        DrawPdfPages([&](int nPageHeight) { return CountListPages<CTrip>(*pDoc, {}, nPageHeight); },
                     [&](CDC& dc, int nPage, int nPageHeight) {
                         PrintListPage<CTrip>(dc, *pDoc, {}, nPage, nPageHeight, place);
                     },
                     pdf, error))
        << error.toStdString();
    ASSERT_TRUE(CDocument::SaveFile(written, pdf));

    QString printedPage;
    QString writtenPage;
    const std::vector<Row> fromQueue = Rows(pdfs.filePath(printed.front()), printedPage);
    const std::vector<Row> fromWriter = Rows(written, writtenPage);
    EXPECT_EQ(printedPage, u"612.000000 x 792.000000"_s);
    EXPECT_EQ(writtenPage, printedPage);
    // The title, the headings, the trip, and the foot line naming the new log's history.
    ASSERT_EQ(fromQueue.size(), 4u);
    ASSERT_EQ(fromWriter.size(), fromQueue.size());
    EXPECT_NEAR(fromQueue[0].yMax, fromWriter[0].yMax, 3.0);
    for (std::size_t i = 0; i < fromWriter.size(); ++i) {
        EXPECT_NEAR(fromQueue[i].yMax - fromQueue[0].yMax, fromWriter[i].yMax - fromWriter[0].yMax,
                    0.5)
            << "row " << i;
        for (const double edge : fromWriter[i].rightEdges)
            EXPECT_TRUE(std::any_of(fromQueue[i].rightEdges.begin(), fromQueue[i].rightEdges.end(),
                                    [edge](double e) { return std::abs(e - edge) < 1.0; }))
                << "row " << i << ", a word ending at " << edge;
    }
}

} // namespace
