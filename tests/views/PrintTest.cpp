// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/TresslinDoc.h"
#include "data/Trip.h"
#include "pages/ListPages.h"
#include "platform/paint/PdfPages.h"
#include "platform/ui/DialogLayout.h"
#include "platform/ui/PrintDialog.h"
#include "resources/PrintOptionsTemplate.h"
#include "support/MessageRecorder.h"
#include "support/ModalScript.h"
#include "support/RecordingPrinter.h"
#include "views/LogListView.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The texts of a page in the order they were drawn.
std::vector<std::string> Texts(const CRecordingDC& page) {
    std::vector<std::string> texts;
    for (const CRecordingDC::Call& call : page.Calls()) {
        if (call.kind == CRecordingDC::Call::textOut)
            texts.push_back(call.text.str());
    }
    return texts;
}

// The dates of the rows on a page: the texts at x = 0 below the headings.
std::vector<std::string> RowDates(const CRecordingDC& page) {
    std::vector<std::string> dates;
    for (const CRecordingDC::Call& call : page.Calls()) {
        if (call.kind == CRecordingDC::Call::textOut && call.x == 0 && call.y <= -38)
            dates.push_back(call.text.str());
    }
    return dates;
}

// The words of a PDF with their boxes in points, as pdftotext reads them, by text and place.
struct Word {
    QString text;
    double xMin, yMin, xMax, yMax;
};
std::vector<Word> Words(const QString& path) {
    QProcess text;
    text.start(u"pdftotext"_s, {u"-bbox"_s, path, u"-"_s});
    EXPECT_TRUE(text.waitForFinished(30000));
    const QString html = QString::fromUtf8(text.readAllStandardOutput());
    static const QRegularExpression word(
        uR"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">)re"
        uR"re(([^<]*)</word>)re"_s);
    std::vector<Word> words;
    for (const QRegularExpressionMatch& m : word.globalMatch(html))
        words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble()});
    // Whatever order a file draws them in; a text repeats only on other rows.
    std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
        return std::tie(a.text, a.yMin, a.xMin) < std::tie(b.text, b.yMin, b.xMin);
    });
    return words;
}

// A Trip Log window of a log with trips in January and February 1994, printed by its print
// command with the options and print dialogs played by the test.
class TripLogPrint : public ::testing::Test {
protected:
    TripLogPrint() {
        for (const char* date : {"01/05/94", "01/20/94", "02/03/94", "01/31/94", "02/14/94"})
            doc.m_tripList.AddTail(new CTrip(date, 100, 150, 50, "visit"));
        view.SetDocument(&doc);
        view.resize(800, 600);
        view.OnInitialUpdate();
    }
    ~TripLogPrint() override { view.SetDocument(nullptr); }

    // The print options as the user answers them: a button to mark (0 for none) and the bounds.
    void Options(int nMark, const QString& begin = {}, const QString& end = {}) {
        script.Then([=](DialogUser& user) {
            QApplication::setActiveWindow(&user.Dialog());
            user.Dialog().setFocus();
            if (nMark)
                user.Click(nMark);
            if (!begin.isEmpty())
                user.Fill(IDC_BEGINDATE, begin);
            if (!end.isEmpty())
                user.Fill(IDC_ENDDATE, end);
            user.Click(IDOK);
        });
    }
    void CancelOptions() {
        script.Then([](DialogUser& user) {
            QApplication::setActiveWindow(&user.Dialog());
            user.Esc();
        });
    }
    static void PrintDialog(unsigned nFrom = 0, unsigned nTo = 0) {
        CPrintDialog::Answers().Push(CPrintDialog::Answer{{}, nFrom, nTo});
    }

    CTresslinDoc doc;
    CLogListView view{listWindow<CTrip>};
    MessageRecorder messages;
    ModalScript script;
    AnswerQueue<CPrintDialog::Answer>::Scope answers = CPrintDialog::Answers().Scoped();
};

TEST_F(TripLogPrint, CancellingEitherDialogPrintsNothingAndSaysNothing) {
    RecordingPrinter printer;
    // Cancelling the options shows no print dialog (an unplanned one fails the test).
    CancelOptions();
    view.OnFilePrint();
    Options(IDC_PRINT_WHOLE);
    CPrintDialog::Answers().Push(std::nullopt);
    view.OnFilePrint();
    EXPECT_EQ(printer.Jobs(), 0);
    EXPECT_TRUE(printer.Pages().empty());
    EXPECT_TRUE(messages.Texts().empty());
}

// Room for two rows a page below the headings: the log's five trips take three pages.
constexpr int twoRowPage = 38 + 2 * 18;

// The kind of trips to print is asked only of a log that has trips of other kinds; the one
// chosen prints alone, under a title that names it.
TEST_F(TripLogPrint, OneKindOfTripsPrintsAlone) {
    {
        RecordingPrinter printer;
        script.Then([](DialogUser& user) {
            EXPECT_EQ(FindDlgItem(user.Dialog(), IDC_PRINT_KIND), nullptr);
            user.Click(IDC_PRINT_WHOLE);
            user.Click(IDOK);
        });
        PrintDialog();
        view.OnFilePrint();
        ASSERT_EQ(printer.Pages().size(), 1u);
        EXPECT_EQ(Texts(printer.Pages()[0]).front(), "TRIP LOG");
    }
    auto* pTrip = new CTrip("01/25/94", 150, 180, 30, "clinic");
    pTrip->m_kind = TripKind::medical;
    doc.m_otherTripList.AddTail(pTrip);
    RecordingPrinter printer;
    script.Then([](DialogUser& user) {
        QApplication::setActiveWindow(&user.Dialog());
        user.Click(IDC_PRINT_BYDATE);
        user.Fill(IDC_BEGINDATE, u"01/01/94"_s);
        user.Fill(IDC_ENDDATE, u"01/31/94"_s);
        user.Choose(IDC_PRINT_KIND, u"Medical"_s);
        user.Click(IDOK);
    });
    PrintDialog();
    view.OnFilePrint();
    ASSERT_EQ(printer.Pages().size(), 1u);
    const std::vector<std::string> texts = Texts(printer.Pages()[0]);
    EXPECT_EQ(texts.front(), "TRIP LOG - MEDICAL");
    EXPECT_EQ(RowDates(printer.Pages()[0]), std::vector<std::string>{"01/25/94"});
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Medical"), texts.end());
}

TEST_F(TripLogPrint, AJobThatCannotStartOrEndIsReported) {
    const struct {
        const char* name;
        void (*fail)(RecordingPrinter& printer);
        std::size_t nPages;
    } cases[] = {
        {"refused at its start", [](RecordingPrinter& p) { p.FailToStart(); }, 0},
        {"refused at its second page", [](RecordingPrinter& p) { p.FailAtPage(2); }, 1},
        {"lost at its end", [](RecordingPrinter& p) { p.FailToEnd(); }, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MessageRecorder told;
        RecordingPrinter printer(twoRowPage);
        c.fail(printer);
        Options(IDC_PRINT_WHOLE);
        PrintDialog();
        view.OnFilePrint();
        EXPECT_EQ(printer.Pages().size(), c.nPages);
        EXPECT_EQ(told.Texts(), std::vector<QString>{u"Could not start print job."_s});
    }
}

TEST_F(TripLogPrint, TheChosenEntriesReachThePage) {
    struct Case {
        const char* name;
        int nMark;
        QString begin;
        QString end;
        std::vector<std::string> dates;
    };
    const std::vector<std::string> all{"01/05/94", "01/20/94", "02/03/94", "01/31/94", "02/14/94"};
    const Case cases[] = {
        {"January",
         IDC_PRINT_BYDATE,
         u"01/01/94"_s,
         u"01/31/94"_s,
         {"01/05/94", "01/20/94", "01/31/94"}},
        {"the whole log", IDC_PRINT_WHOLE, {}, {}, all},
        {"after a range, neither marked",
         IDC_PRINT_BYDATE,
         u"02/01/94"_s,
         u"02/28/94"_s,
         {"02/03/94", "02/14/94"}},
        {"neither marked prints the whole log", 0, {}, {}, all},
        {"across a year end",
         IDC_PRINT_BYDATE,
         u"12/01/93"_s,
         u"01/20/94"_s,
         {"01/05/94", "01/20/94"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPrinter printer;
        Options(c.nMark, c.begin, c.end);
        PrintDialog();
        view.OnFilePrint();
        ASSERT_EQ(printer.Pages().size(), 1u);
        EXPECT_TRUE(printer.Ended());
        EXPECT_EQ(Texts(printer.Pages()[0]).front(), "TRIP LOG");
        EXPECT_EQ(RowDates(printer.Pages()[0]), c.dates);
    }
    EXPECT_TRUE(messages.Texts().empty());
}

// A range that ends before it begins says so and prints nothing, however the options end.
TEST_F(TripLogPrint, ARangeEndingBeforeItBeginsPrintsNothing) {
    RecordingPrinter printer;
    script.Then([](DialogUser& user) {
        QApplication::setActiveWindow(&user.Dialog());
        user.Click(IDC_PRINT_BYDATE);
        user.Fill(IDC_BEGINDATE, u"03/01/94"_s);
        user.Fill(IDC_ENDDATE, u"01/01/94"_s);
        user.Click(IDOK);
        EXPECT_FALSE(user.Ended());
        user.Esc();
    });
    view.OnFilePrint();
    EXPECT_TRUE(printer.Pages().empty());
    EXPECT_EQ(messages.Texts(), std::vector<QString>{u"The beginning date 03/01/94 is after the "
                                                     u"ending date 01/01/94, so nothing would be "
                                                     u"printed."_s});
}

TEST_F(TripLogPrint, TheDialogOffersEveryPageAndPrintsTheRangeChosen) {
    const int nPageHeight = twoRowPage;
    const int nPages = CountListPages<CTrip>(doc, {}, nPageHeight);
    ASSERT_EQ(nPages, 3);

    RecordingPrinter printer(nPageHeight);
    Options(IDC_PRINT_WHOLE);
    PrintDialog();
    view.OnFilePrint();
    EXPECT_EQ(CPrintDialog::LastRequest().nMinPage, 1u);
    EXPECT_EQ(CPrintDialog::LastRequest().nMaxPage, 3u);
    ASSERT_EQ(printer.Pages().size(), 3u);
    EXPECT_EQ(RowDates(printer.Pages()[0]), (std::vector<std::string>{"01/05/94", "01/20/94"}));
    EXPECT_EQ(RowDates(printer.Pages()[2]), std::vector<std::string>{"02/14/94"});
    const std::vector<std::string> second = Texts(printer.Pages()[1]);

    RecordingPrinter again(nPageHeight);
    Options(IDC_PRINT_WHOLE);
    PrintDialog(2, 2);
    view.OnFilePrint();
    ASSERT_EQ(again.Pages().size(), 1u);
    EXPECT_EQ(Texts(again.Pages()[0]), second);
}

// The print dialog's PDF file, through the printer the program prints on.
TEST_F(TripLogPrint, PrintsIntoAPdfFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"trips.pdf"_s);
    Options(IDC_PRINT_BYDATE, u"02/01/94"_s, u"02/28/94"_s);
    CPrintDialog::Answers().Push(CPrintDialog::Answer{path, 0, 0});
    view.OnFilePrint();
    ASSERT_TRUE(QFileInfo::exists(path));
    QProcess text;
    text.start(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString page = QString::fromUtf8(text.readAllStandardOutput());
    const qsizetype nTitle = page.indexOf(u"TRIP LOG"_s);
    EXPECT_GE(nTitle, 0) << page.toStdString();
    EXPECT_GT(page.indexOf(u"02/03/94"_s), nTitle);
    EXPECT_GT(page.indexOf(u"02/14/94"_s), page.indexOf(u"02/03/94"_s));
    EXPECT_EQ(page.indexOf(u"01/05/94"_s), -1);

    // A file that cannot be saved: the save says why, as for a log, and the job failed.
    Options(IDC_PRINT_WHOLE);
    const QString unsaved = dir.filePath(u"no/such/folder.pdf"_s);
    CPrintDialog::Answers().Push(CPrintDialog::Answer{unsaved, 0, 0});
    view.OnFilePrint();
    EXPECT_EQ(messages.Texts(),
              (std::vector<QString>{unsaved + u"\nCannot find this file.\nPlease verify that the "
                                              u"correct path and file name are given."_s,
                                    u"Could not start print job."_s}));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"trips.pdf"_s});
}

// The program's printer works at the screen's resolution and tresslin-cli's PDF writer at
// 1200 dpi: the pages are the same, word for word and place for place.
TEST_F(TripLogPrint, ThePrintoutIsTresslinCliPrintout) {
    doc.m_tripList.AddTail(
        new CTrip("02/20/94", 1234567, 1234890, 323, "Depot, northern yard, and back again"));
    ASSERT_EQ(QPrinter().resolution(), 96);
    QTemporaryDir dir;
    const QString printed = dir.filePath(u"printed.pdf"_s);
    Options(IDC_PRINT_WHOLE);
    CPrintDialog::Answers().Push(CPrintDialog::Answer{printed, 0, 0});
    view.OnFilePrint();

    const QString written = dir.filePath(u"written.pdf"_s);
    QByteArray pdf;
    QString error;
    ListPlace place;
    ASSERT_TRUE(
        DrawPdfPages([&](int nPageHeight) { return CountListPages<CTrip>(doc, {}, nPageHeight); },
                     [&](CDC& dc, int nPage, int nPageHeight) {
                         PrintListPage<CTrip>(dc, doc, {}, nPage, nPageHeight, place);
                     },
                     pdf, error))
        << error.toStdString();
    ASSERT_TRUE(CDocument::SaveFile(written, pdf));

    const std::vector<Word> fromPrinter = Words(printed);
    const std::vector<Word> fromWriter = Words(written);
    ASSERT_EQ(fromPrinter.size(), fromWriter.size());
    ASSERT_GT(fromWriter.size(), 30u);
    for (std::size_t i = 0; i < fromWriter.size(); ++i) {
        const Word& a = fromPrinter[i];
        const Word& b = fromWriter[i];
        EXPECT_EQ(a.text, b.text);
        for (const auto& [p, q] : {std::pair{a.xMin, b.xMin}, std::pair{a.yMin, b.yMin},
                                   std::pair{a.xMax, b.xMax}, std::pair{a.yMax, b.yMax}})
            EXPECT_NEAR(p, q, 0.5) << b.text.toStdString() << " at " << b.xMin << ", " << b.yMin;
    }
}

} // namespace
