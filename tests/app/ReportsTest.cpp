// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"
#include "app/GlanceView.h"

#include "data/CsvExport.h"
#include "data/Expense.h"
#include "data/Maintenance.h"
#include "data/Trip.h"
#include "pages/PageFooter.h"
#include "platform/core/Profile.h"
#include "platform/ui/FormView.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/Printer.h"
#include "resources/CommandIds.h"
#include "resources/EntryDialogs.h"
#include "resources/LogSheetTemplate.h"
#include "resources/Menus.h"
#include "resources/ReportDialogs.h"
#include "support/FixedToday.h"
#include "support/RecordingPrinter.h"
#include "views/HistoryView.h"

#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>

#include <algorithm>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The items of a popup of a menu resource, a separator as "-".
QStringList PopupItems(unsigned nMenu, const QString& popup) {
    QStringList texts;
    for (const MenuItem& top : MenuResource(nMenu)) {
        // The popup is matched by its full text, ampersand included; a name that is not in the
        // menu gives an empty list.
        if (top.text != popup)
            continue;
        for (const MenuItem& item : top.items)
            texts << (item.kind == MenuItem::separator ? u"-"_s : item.text);
    }
    return texts;
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, so a missing file shows up as a difference in
    // the comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A log with a trip, an expense and a service, in a "Log Sheet" window.
class Reports : public AppTest {
protected:
    void SetUp() override {
        Start();
        pDoc = NewLog();
        ASSERT_NE(pDoc, nullptr);
        // The two trips drive 100 miles each, from 1000 to 1100 and from 1150 to 1250, which
        // leaves 50 miles between them. The tests below count on these numbers: 200 business miles
        // and one gap.
        pDoc->m_tripList.AddTail(new CTrip("03/01/95", 1000, 1100, 100, "Client, north"));
        pDoc->m_tripList.AddTail(new CTrip("03/02/95", 1150, 1250, 100, "Client"));
        pDoc->m_expenseList.AddTail(new CExpense("Parts", "03/05/95", "Wipers", 12.5f));
        pDoc->m_maintList.AddTail(new CMaintenance("03/06/95", "Oil", 1250));
        // The entries went straight into the lists, past the entry commands, so the totals have to
        // be worked out here.
        pDoc->RecalcTotals();
    }
    // The user reads the list of findings and presses OK.
    void ExpectFindings(const QStringList& expected) {
        // Queued before the command is sent, because the dialog is up and closed again by the time
        // SendCommand returns.
        script.Then([expected](DialogUser& user) {
            Activate(user);
            EXPECT_EQ(user.Dialog().windowTitle(), u"Check Odometer"_s);
            auto* pList = qobject_cast<QListWidget*>(user.Item(IDC_FINDINGS));
            ASSERT_NE(pList, nullptr);
            QStringList shown;
            for (int i = 0; i < pList->count(); ++i)
                shown << pList->item(i)->text();
            // Compares the whole list, so an extra finding or another order fails as well as a
            // missing one.
            EXPECT_EQ(shown, expected);
            user.Click(IDOK);
        });
        Frame().SendCommand(ID_CHECK_ODOMETER);
    }
    // The settings as text from the file, which shows what was really stored and not what the
    // program remembers.
    QString Settings() const { return QString::fromUtf8(ReadFile(app->GetProfilePath())); }

    FixedToday today{QDate(1995, 6, 30)};
    // Set by SetUp to the log the fixture opened; nothing here deletes it.
    CTresslinDoc* pDoc = nullptr;
};

TEST_F(Reports, MenusKeepEveryItemInItsPlaceAndAddTheirsAfter) {
    EXPECT_EQ(PopupItems(IDR_LOGTYPE, u"&File"_s),
              QStringList({u"&New\tCtrl+N"_s, u"&Open...\tCtrl+O"_s, u"&Close"_s,
                           u"&Save\tCtrl+S"_s, u"Save &As..."_s, u"&Export..."_s, u"&Import..."_s,
                           u"C&lose Entries Through..."_s, u"-"_s, u"&Print...\tCtrl+P"_s,
                           u"P&rint Setup..."_s, u"Print &Tax Summary..."_s, u"-"_s,
                           u"Recent File"_s, u"-"_s, u"E&xit"_s}));
    EXPECT_EQ(
        PopupItems(IDR_LOGTYPE, u"&Edit"_s),
        QStringList({u"&Log Entry\tF2"_s, u"&Maintenance Entry\tF3"_s, u"&Expense Entry\tF4"_s,
                     u"-"_s, u"&Search   "_s, u"&Check Odometer..."_s, u"Service &Intervals..."_s,
                     u"Service &Due..."_s, u"-"_s, u"&Undo\tCtrl+Z"_s, u"&Redo\tCtrl+Y"_s, u"-"_s,
                     u"&Vehicle Information..."_s}));
    EXPECT_EQ(PopupItems(IDR_LOGTYPE, u"&Window"_s),
              QStringList({u"-"_s, u"&Cascade"_s, u"&Tile"_s, u"&Arrange Icons"_s, u"-"_s,
                           u"&Log Sheet\tF7"_s, u"Tri&p Log\tF8"_s, u"&Maintenance Log\tF9"_s,
                           u"&Expense Log\tF10"_s, u"Year at a &Glance"_s, u"&History"_s}));
    EXPECT_FALSE(PopupItems(IDR_MAINFRAME, u"&File"_s).contains(u"&Export..."_s));

    // A key two items of one popup share only moves between them: Alt+F, X must still exit.
    for (unsigned nMenu : {IDR_MAINFRAME, IDR_LOGTYPE}) {
        for (const MenuItem& top : MenuResource(nMenu)) {
            QString keys;
            for (const MenuItem& item : top.items) {
                const qsizetype amp = item.text.indexOf(u'&');
                if (amp < 0 || amp + 1 >= item.text.size())
                    continue;
                const QChar key = item.text.at(amp + 1).toLower();
                EXPECT_FALSE(keys.contains(key))
                    << top.text.toStdString() << ": " << key.toLatin1();
                keys += key;
            }
        }
    }

    // Export belongs to the list windows; the check and the summary to every log window.
    EXPECT_FALSE(Enabled(ID_FILE_EXPORT));
    EXPECT_TRUE(Enabled(ID_CHECK_ODOMETER));
    EXPECT_TRUE(Enabled(ID_FILE_PRINT_TAX));
    Frame().SendCommand(ID_TRIP_LOG);
    EXPECT_TRUE(Enabled(ID_FILE_EXPORT));
    EXPECT_TRUE(Enabled(ID_CHECK_ODOMETER));
    EXPECT_TRUE(Enabled(ID_FILE_PRINT_TAX));
}

TEST_F(Reports, ExportWritesTheWindowsListAddingTheExtension) {
    // The typed names cover the three ways of an ending: none gets .csv, .CSV is kept as typed,
    // and .txt stays and has .csv added after it. The offered name is the title of the log with
    // the name of the list.
    const struct {
        unsigned nWindow;
        QByteArray (*csv)(const CTresslinDoc&);
        QString typed;
        QString offered;
        QString written;
    } cases[] = {
        {ID_TRIP_LOG, ListCsv<CTrip>, u"trips"_s, u"LOG1 trips.csv"_s, u"trips.csv"_s},
        {ID_EXPENSE_LOG, ListCsv<CExpense>, u"costs.CSV"_s, u"LOG1 expenses.csv"_s, u"costs.CSV"_s},
        {ID_MAINTENANCE_LOG, ListCsv<CMaintenance>, u"service.txt"_s, u"LOG1 maintenance.csv"_s,
         u"service.txt.csv"_s},
    };
    for (const auto& c : cases) {
        Frame().SendCommand(c.nWindow);
        CFileDialog::Answers().Push(home.Path(c.typed));
        Frame().SendCommand(ID_FILE_EXPORT);
        const CFileDialog::Request request = CFileDialog::LastRequest();
        // Not an open dialog: the export asks where to save.
        EXPECT_FALSE(request.bOpen);
        EXPECT_EQ(request.fileName, c.offered);
        EXPECT_EQ(request.filters, QStringList{u"CSV Files (*.csv)"_s});
        // The expected text comes from ListCsv on the same document, so this checks which list
        // went into which file, not how a line of it is laid out.
        EXPECT_EQ(ReadFile(home.Path(c.written)), c.csv(*pDoc)) << c.written.toStdString();
    }
    EXPECT_THAT(messages->Texts(), IsEmpty());
}

TEST_F(Reports, AFailedExportSaysSoAndCancelWritesNothing) {
    Frame().SendCommand(ID_TRIP_LOG);
    // An empty answer is the user's Cancel. The single message counted below must then belong to
    // the second export, into a folder that does not exist.
    CFileDialog::Answers().Push(std::nullopt);
    Frame().SendCommand(ID_FILE_EXPORT);
    CFileDialog::Answers().Push(home.Path(u"no folder/trips.csv"_s));
    Frame().SendCommand(ID_FILE_EXPORT);
    ASSERT_EQ(messages->Texts().size(), 1u);
    EXPECT_TRUE(messages->Texts()[0].endsWith(u"Cannot find this file.\nPlease verify that the "
                                              u"correct path and file name are given."_s))
        << messages->Texts()[0].toStdString();
    EXPECT_EQ(QDir(home.Path({})).entryList(QStringList{u"*.csv"_s}), QStringList());
}

TEST_F(Reports, CheckOdometerListsTheFindingsOrSaysThereAreNone) {
    // The second trip starts at 1150 and the first ends at 1100: 50 miles driven between them,
    // which is reported but is no problem.
    ExpectFindings(
        {u"No problems found."_s, u"Personal driving between trips: 50 miles in 1 gap."_s});
    // Moves the start back to 1050 and leaves the total at 100. That breaks two rules at once:
    // 1250 - 1050 is 200, not 100, and 1050 lies 50 below the 1100 of the trip before. The overlap
    // does not count as a gap, so personal driving falls to 0 miles.
    static_cast<CTrip*>(pDoc->m_tripList.GetTail())->m_lStartMileage = 1050;
    ExpectFindings({u"03/02/95 \"Client\": its total is 100 miles, but its ending less its "
                    u"starting mileage is 1250 - 1050 = 200 miles."_s,
                    u"03/02/95 \"Client\": starts at 1050, 50 miles below the end of the trip "
                    u"before it by date, 03/01/95 \"Client, north\" (1100): the odometer runs "
                    u"backwards."_s,
                    u"Personal driving between trips: 0 miles in 0 gaps."_s});
    EXPECT_THAT(messages->Texts(), IsEmpty());
}

TEST_F(Reports, TaxSummaryPrintsTheYearAndRemembersItsRate) {
    RecordingPrinter printer;
    script.Then([](DialogUser& user) {
        Activate(user);
        EXPECT_EQ(user.Text(IDC_TAXYEAR), u"1995"_s); // the year of the latest trip
        EXPECT_EQ(user.Text(IDC_TAXRATE), QString()); // no rate is built in
        user.Fill(IDC_TAXRATE, u"0.3"_s);
        user.Click(IDOK);
    });
    CPrintDialog::Answers().Push(CPrintDialog::Answer{});
    Frame().SendCommand(ID_FILE_PRINT_TAX);
    ASSERT_EQ(printer.Pages().size(), 1u);
    std::vector<std::string> texts;
    for (const CRecordingDC::Call& call : printer.Pages()[0].Calls())
        texts.push_back(call.text.str());
    EXPECT_EQ(texts.front(), "TAX YEAR SUMMARY 1995");
    EXPECT_THAT(texts, ::testing::Contains(::testing::MatchesRegex(
                           "  200 business miles x \\$0\\.30 a mile +\\$60\\.00")));
    EXPECT_TRUE(Settings().contains(u"[Mileage Rates]\n1995=0.30\n"_s)) << Settings().toStdString();

    // The rate comes back with its year only, and what does not read is refused.
    script.Then([this](DialogUser& user) {
        Activate(user);
        EXPECT_EQ(user.Text(IDC_TAXRATE), u"0.30"_s);
        user.Fill(IDC_TAXYEAR, u"1996"_s);
        user.Tab();
        EXPECT_EQ(user.Text(IDC_TAXRATE), QString());
        user.Fill(IDC_TAXYEAR, u"1995"_s);
        user.Tab();
        EXPECT_EQ(user.Text(IDC_TAXRATE), u"0.30"_s);
        user.Fill(IDC_TAXRATE, u"abc"_s);
        user.Click(IDOK);
        EXPECT_FALSE(user.Ended());
        EXPECT_EQ(user.FocusID(), IDC_TAXRATE);
        user.Fill(IDC_TAXYEAR, u"1900"_s);
        user.Click(IDOK);
        EXPECT_FALSE(user.Ended());
        EXPECT_EQ(user.FocusID(), IDC_TAXYEAR);
        user.Fill(IDC_TAXYEAR, u"1995"_s);
        user.Fill(IDC_TAXRATE, u"10.5"_s);
        user.Click(IDOK);
        EXPECT_FALSE(user.Ended());
        const QString badRate = u"Please enter a rate from 0 to 10 dollars a mile, with at most "
                                u"four decimals, such as 0.655."_s;
        EXPECT_THAT(
            messages->Texts(),
            ElementsAre(badRate, u"Please enter an integer between 1915 and 2014."_s, badRate));
        user.Esc();
    });
    Frame().SendCommand(ID_FILE_PRINT_TAX);
    EXPECT_EQ(printer.Pages().size(), 1u);
    EXPECT_EQ(script.Shown(), 3);
}

// A rate above two dollars a mile is asked about once: No stays in the dialog at the rate.
TEST_F(Reports, TaxSummaryAsksOnceOfAnUnlikelyRate) {
    RecordingPrinter printer;
    messages->Answer(IDNO);
    messages->Answer(IDYES);
    script.Then([](DialogUser& user) {
        Activate(user);
        user.Fill(IDC_TAXRATE, u"2.9"_s);
        user.Click(IDOK);
        EXPECT_FALSE(user.Ended());
        EXPECT_EQ(user.FocusID(), IDC_TAXRATE);
        user.Click(IDOK);
        EXPECT_TRUE(user.Ended());
    });
    CPrintDialog::Answers().Push(CPrintDialog::Answer{});
    Frame().SendCommand(ID_FILE_PRINT_TAX);
    EXPECT_THAT(messages->Texts(),
                ElementsAre(u"Is $2.90 a mile right?"_s, u"Is $2.90 a mile right?"_s));
    ASSERT_EQ(printer.Pages().size(), 1u);

    // The rate remembered for the year was asked of when it was given; 2.00 is no question.
    for (const char16_t* rate : {u"2.90", u"2"}) {
        script.Then([rate](DialogUser& user) {
            Activate(user);
            user.Fill(IDC_TAXRATE, QString::fromUtf16(rate));
            user.Click(IDOK);
            EXPECT_TRUE(user.Ended());
        });
        CPrintDialog::Answers().Push(CPrintDialog::Answer{});
        Frame().SendCommand(ID_FILE_PRINT_TAX);
    }
    EXPECT_EQ(messages->Texts().size(), 2u);
}

// Enter is OK with the focus where it is: leaving the year for another is no check then, so the
// rate typed is the one printed, not the one remembered for the year.
TEST_F(Reports, TaxSummaryEnterPrintsTheRateTyped) {
    {
        CProfile profile(app->GetProfilePath());
        profile.WriteProfileString(u"Mileage Rates"_s, u"1994"_s, u"0.2"_s);
        profile.Flush();
    }
    RecordingPrinter printer;
    script.Then([](DialogUser& user) {
        Activate(user);
        user.Fill(IDC_TAXRATE, u"0.5"_s);
        user.Key(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(user.FocusID(), IDC_TAXYEAR);
        user.Type(u"1994"_s);
        user.Enter();
    });
    CPrintDialog::Answers().Push(CPrintDialog::Answer{});
    Frame().SendCommand(ID_FILE_PRINT_TAX);
    ASSERT_EQ(printer.Pages().size(), 1u);
    std::vector<std::string> texts;
    for (const CRecordingDC::Call& call : printer.Pages()[0].Calls())
        texts.push_back(call.text.str());
    EXPECT_EQ(texts.front(), "TAX YEAR SUMMARY 1994");
    EXPECT_THAT(texts, ::testing::Contains(::testing::HasSubstr("x $0.50 a mile")));
    EXPECT_THAT(messages->Texts(), IsEmpty());
}

// The user keeps the PDF name offered each time and prints three years in a row, on a machine
// without printers.
TEST_F(Reports, TaxSummaryOffersTheYearPrintedLastForTheLogAndNamesThePdfAfterTheYear) {
    const auto noPrinters = CPrinter::NamesSeam().Replace([] { return QStringList(); });
    RecordingPrinter printer;
    pDoc->SetPathName(home.Path(u"van.log"_s));
    pDoc->m_tripList.AddTail(new CTrip("01/02/96", 1250, 1300, 50, "Next year"));
    QStringList offered;
    const auto prompt =
        CPrintDialog::PromptSeam().Replace([&offered](const CPrintDialog::Request& request) {
            offered << QFileInfo(request.outputFile).fileName();
            return std::optional(CPrintDialog::Answer{request.outputFile});
        });
    const auto printYear = [this](const QString& shown, const QString& year) {
        script.Then([shown, year](DialogUser& user) {
            Activate(user);
            EXPECT_EQ(user.Text(IDC_TAXYEAR), shown);
            user.Fill(IDC_TAXYEAR, year);
            user.Tab();
            user.Fill(IDC_TAXRATE, u"0.655"_s);
            user.Click(IDOK);
        });
        Frame().SendCommand(ID_FILE_PRINT_TAX);
    };
    printYear(u"1996"_s, u"1994"_s); // the latest trip's year, before any was printed
    printYear(u"1994"_s, u"1995"_s);
    printYear(u"1995"_s, u"1996"_s);
    EXPECT_EQ(offered,
              QStringList({u"van.log tax summary 1994.pdf"_s, u"van.log tax summary 1995.pdf"_s,
                           u"van.log tax summary 1996.pdf"_s}));
    ASSERT_EQ(printer.Pages().size(), 3u);
    std::vector<std::string> texts;
    for (const CRecordingDC::Call& call : printer.Pages()[1].Calls())
        texts.push_back(call.text.str());
    EXPECT_EQ(texts.front(), "TAX YEAR SUMMARY 1995");
    EXPECT_THAT(texts, ::testing::Contains(::testing::MatchesRegex(
                           "  200 business miles x \\$0\\.655 a mile +\\$131\\.00")));

    // Another log starts from its own latest trip.
    CTresslinDoc* pOther = NewLog();
    ASSERT_NE(pOther, nullptr);
    pOther->m_tripList.AddTail(new CTrip("05/01/97", 10, 20, 10, "Elsewhere"));
    script.Then([](DialogUser& user) {
        Activate(user);
        EXPECT_EQ(user.Text(IDC_TAXYEAR), u"1997"_s);
        user.Esc();
    });
    Frame().SendCommand(ID_FILE_PRINT_TAX);
    EXPECT_EQ(script.Shown(), 6); // with the two New Vehicle dialogs
}

} // namespace

namespace {

// The cells of a table widget, row by row.
std::vector<QStringList> Cells(const QTableWidget& table) {
    std::vector<QStringList> rows;
    for (int r = 0; r < table.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < table.columnCount(); ++c)
            row << (table.item(r, c) ? table.item(r, c)->text() : QString());
        rows.push_back(row);
    }
    return rows;
}

TEST_F(Reports, YearAtAGlanceFollowsTheLogAndPrintsWhatItShows) {
    Frame().SendCommand(ID_YEAR_AT_GLANCE);
    auto* pView = Active() ? dynamic_cast<CGlanceView*>(Active()->GetActiveView()) : nullptr;
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(Frame().GetBaseCaption(), u"Year at a Glance"_s);
    auto* pTable = pView->findChild<QTableWidget*>();
    ASSERT_NE(pTable, nullptr);
    EXPECT_EQ(Cells(*pTable)[2],
              (QStringList{u"Mar"_s, u"200"_s, u"50"_s, u"250"_s, u"$12.50"_s, u"$12.50"_s}));

    // A trip of a later year, entered while another window was in front, adds that year first
    // in the list once the window is back, and leaves the year chosen as it was.
    CMDIChildWnd* pFrame = Active();
    pFrame->hide();
    pDoc->m_tripList.AddTail(new CTrip("02/01/96", 1300, 1400, 100, "Client"));
    pFrame->show();
    QStringList years;
    for (int i = 0; i < pView->YearBox()->count(); ++i)
        years << pView->YearBox()->itemText(i);
    EXPECT_EQ(years, (QStringList{u"1996"_s, u"1995"_s}));
    EXPECT_EQ(pView->Year().span.nYear, 1995);
    pView->YearBox()->setCurrentIndex(0);
    EXPECT_EQ(Cells(*pTable)[1][1], u"100"_s);
    EXPECT_EQ(Cells(*pTable)[1][2], u"50"_s); // since the end of 1995's last trip

    RecordingPrinter printer;
    CPrintDialog::Answers().Push(CPrintDialog::Answer{});
    Frame().SendCommand(ID_FILE_PRINT);
    ASSERT_EQ(printer.Pages().size(), 1u);
    CRecordingDC screen;
    DrawYearAtGlance(screen, *pDoc, pView->Year());
    const auto texts = [](const CRecordingDC& dc) {
        std::vector<std::string> all;
        for (const CRecordingDC::Call& call : dc.Calls())
            all.push_back(call.text.str());
        return all;
    };
    // The page and the screen match but for the page's foot, which names the history.
    std::vector<std::string> printed = texts(printer.Pages()[0]);
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed.back(), HistoryFooterText(*pDoc).toStdString());
    printed.pop_back();
    EXPECT_EQ(printed, texts(screen));
    EXPECT_EQ(texts(screen).front(), "YEAR AT A GLANCE 1996");
}

// Beside the log sheet and the Trip Log, the window follows a trip entered, its undo and redo,
// and an import; a year the tax summary was given 04/06 for runs from it.
TEST_F(Reports, YearAtAGlanceFollowsEachChangeAndTheYearsStart) {
    CMDIChildWnd* pSheet = Active();
    Frame().SendCommand(ID_YEAR_AT_GLANCE);
    CMDIChildWnd* pGlance = Active();
    auto* pView = pGlance ? dynamic_cast<CGlanceView*>(pGlance->GetActiveView()) : nullptr;
    ASSERT_NE(pView, nullptr);
    auto* pTable = pView->findChild<QTableWidget*>();
    ASSERT_NE(pTable, nullptr);
    const auto marchMiles = [&] {
        QCoreApplication::processEvents();
        return Cells(*pTable)[2][1];
    };
    EXPECT_EQ(marchMiles(), u"200"_s);
    Frame().MDIActivate(pSheet);
    ASSERT_TRUE(pView->isVisible());
    script.Then([](DialogUser& user) {
        Activate(user);
        user.Fill(IDC_DATE, u"03/10/95"_s);
        user.Fill(IDC_STARTING, u"1250"_s);
        user.Fill(IDC_ENDING, u"1290"_s);
        user.Fill(IDC_TOTAL, u"40"_s);
        user.Click(IDC_ENTRY_OK);
    });
    Frame().SendCommand(ID_LOG_ENTRY);
    EXPECT_EQ(marchMiles(), u"240"_s);
    Frame().MDIActivate(pGlance);
    Frame().SendCommand(ID_EDIT_UNDO);
    EXPECT_EQ(marchMiles(), u"200"_s);
    Frame().SendCommand(ID_EDIT_REDO);
    EXPECT_EQ(marchMiles(), u"240"_s);
    const QString csv = home.Path(u"trips.csv"_s);
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Date,Start,End,Purpose\n1995-03-20,1300,1330,Client\n");
    file.close();
    // The Trip Log in front hides the window; the window list brings it back, and Tile puts
    // the two side by side.
    Frame().SendCommand(ID_TRIP_LOG);
    CMDIChildWnd* pTrips = Active();
    Frame().MDIActivate(pGlance);
    Frame().SendCommand(ID_WINDOW_TILE_HORZ);
    Frame().MDIActivate(pTrips);
    ASSERT_TRUE(pView->isVisible());
    script.Then([](DialogUser& user) {
        Activate(user);
        user.Click(IDOK);
    });
    CFileDialog::Answers().Push(csv);
    Frame().SendCommand(ID_FILE_IMPORT);
    EXPECT_EQ(marchMiles(), u"270"_s);

    app->GetProfile().WriteProfileString(u"Tax Year Starts"_s, u"1994"_s, u"04/06"_s);
    pGlance->hide();
    pGlance->show();
    EXPECT_EQ(pView->YearBox()->currentText(), u"1994-95"_s);
    EXPECT_EQ(pView->YearBox()->count(), 1);
    // The trips of 03/01 and 03/02 fall in the month to 03/05, those of 03/10 and 03/20 in the
    // next.
    EXPECT_EQ(Cells(*pTable)[10][0], u"Feb (02/06 to 03/05)"_s);
    EXPECT_EQ(Cells(*pTable)[10][1], u"200"_s);
    EXPECT_EQ(Cells(*pTable)[11][1], u"70"_s);
}

// Two vehicles on one UK tax year with a band: the user checks the logs, gives the year's
// start, band and rates, and finds them again the next time that year is chosen.
TEST_F(Reports, TaxSummaryTakesTheCheckedLogsAndRemembersTheYearsStartBandAndRates) {
    CTresslinDoc* pVan = NewLog(u"Vanda"_s);
    ASSERT_NE(pVan, nullptr);
    pVan->m_tripList.AddTail(new CTrip("02/01/95", 0, 11000, 11000, "Depot"));
    pVan->RecalcTotals();
    RecordingPrinter printer;
    script.Then([](DialogUser& user) {
        Activate(user);
        EXPECT_EQ(user.Lines(IDC_TAXLOGS),
                  QStringList({u"[ ] LOG1, 1992 Ford"_s, u"[x] LOG2, 1992 Vanda"_s}));
        EXPECT_EQ(user.Text(IDC_TAXYEARSTART), u"01/01"_s);
        EXPECT_EQ(user.Text(IDC_TAXMEDICALRATE), QString());
        EXPECT_EQ(user.Text(IDC_TAXCHARITYRATE), u"0.14"_s);
        EXPECT_EQ(user.Text(IDC_TAXBANDMILES), QString());
        EXPECT_EQ(user.Text(IDC_TAXBANDRATE), QString());
        user.Fill(IDC_TAXYEAR, u"1994"_s);
        user.Tab();
        user.Fill(IDC_TAXRATE, u"0.45"_s);
        user.Fill(IDC_TAXMEDICALRATE, u"0.21"_s);
        user.Fill(IDC_TAXCHARITYRATE, u"0.2"_s);
        user.Fill(IDC_TAXBANDMILES, u"10000"_s);
        user.Toggle(IDC_TAXLOGS, u"LOG2"_s);
        // Each field refused keeps the dialog open, with the focus on it.
        for (const auto& [nID, text, nFocus] :
             {std::tuple{IDC_TAXYEARSTART, u"4/6"_s, IDC_TAXYEARSTART},
              std::tuple{IDC_TAXYEARSTART, u"04/06"_s, IDC_TAXBANDRATE},
              std::tuple{IDC_TAXBANDRATE, u"0.25"_s, IDC_TAXLOGS}}) {
            user.Fill(nID, text);
            user.Click(IDOK);
            EXPECT_FALSE(user.Ended());
            EXPECT_EQ(user.FocusID(), nFocus) << text.toStdString();
        }
        user.Toggle(IDC_TAXLOGS, u"LOG2"_s);
        user.Toggle(IDC_TAXLOGS, u"LOG1"_s);
        user.Click(IDOK);
        EXPECT_TRUE(user.Ended());
    });
    CPrintDialog::Answers().Push(CPrintDialog::Answer{});
    Frame().SendCommand(ID_FILE_PRINT_TAX);
    EXPECT_THAT(messages->Texts(),
                ElementsAre(u"Please enter the day the tax year starts on as mm/dd, a day every "
                            u"year has, such as 01/01 or 04/06."_s,
                            u"Please enter the business miles after which the band applies as a "
                            u"whole number, such as 10000, and the band's rate, such as 0.25, or "
                            u"leave both empty."_s,
                            u"Please check at least one log to summarize."_s));
    // The band counts the van's miles first, by date, then the car's.
    std::vector<std::string> texts;
    for (const auto& page : printer.Pages())
        for (const CRecordingDC::Call& call : page.Calls())
            texts.push_back(call.text.str());
    const auto line = [](const char* pattern) {
        return ::testing::Contains(::testing::MatchesRegex(pattern));
    };
    EXPECT_EQ(texts.front(), "TAX YEAR SUMMARY 1994-95 (04/06/94 to 04/05/95)");
    EXPECT_THAT(texts, line("Vehicle 1 of 2 : 1992 Ford +\\(LOG1\\)"));
    EXPECT_THAT(texts, line("All 2 vehicles"));
    EXPECT_THAT(texts, line("  10000 business miles x \\$0\\.45 a mile +\\$4500\\.00"));
    EXPECT_THAT(texts, line("  \\+ 1200 business miles after the first 10000 x \\$0\\.25 a mile "
                            "+\\$300\\.00"));
    EXPECT_THAT(texts, line("  0 charity miles x \\$0\\.20 a mile +\\$0\\.00"));

    script.Then([](DialogUser& user) {
        Activate(user);
        user.Fill(IDC_TAXYEAR, u"1994"_s);
        user.Tab();
        EXPECT_EQ(user.Text(IDC_TAXRATE), u"0.45"_s);
        EXPECT_EQ(user.Text(IDC_TAXYEARSTART), u"04/06"_s);
        EXPECT_EQ(user.Text(IDC_TAXMEDICALRATE), u"0.21"_s);
        EXPECT_EQ(user.Text(IDC_TAXCHARITYRATE), u"0.20"_s);
        EXPECT_EQ(user.Text(IDC_TAXBANDMILES), u"10000"_s);
        EXPECT_EQ(user.Text(IDC_TAXBANDRATE), u"0.25"_s);
        user.Fill(IDC_TAXYEAR, u"1995"_s);
        user.Tab();
        EXPECT_EQ(user.Text(IDC_TAXYEARSTART), u"01/01"_s);
        EXPECT_EQ(user.Text(IDC_TAXCHARITYRATE), u"0.14"_s);
        EXPECT_EQ(user.Text(IDC_TAXBANDMILES), QString());
        user.Esc();
    });
    Frame().SendCommand(ID_FILE_PRINT_TAX);
}

// Window > History beside the log sheet follows a trip entered there, a Delete Last Entry and
// its undo; assistive technology reads its rows; it prints the lines it shows, the hash at
// each page's foot.
TEST_F(Reports, HistoryWindowFollowsEachChangeAndPrintsWhatItShows) {
    CMDIChildWnd* pSheet = Active();
    Frame().SendCommand(ID_HISTORY);
    CMDIChildWnd* pWindow = Active();
    auto* pView = pWindow ? dynamic_cast<CHistoryView*>(pWindow->GetActiveView()) : nullptr;
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(Frame().GetBaseCaption(), u"History"_s);
    const auto whats = [&] {
        QCoreApplication::processEvents();
        QStringList texts;
        for (const HistoryItem& item : pView->Items())
            texts << item.what;
        return texts;
    };
    EXPECT_EQ(whats(), QStringList{u"log created"_s});

    Frame().MDIActivate(pSheet);
    ASSERT_TRUE(pView->isVisible());
    script.Then([](DialogUser& user) {
        Activate(user);
        user.Fill(IDC_DATE, u"03/10/95"_s);
        user.Fill(IDC_STARTING, u"1250"_s);
        user.Fill(IDC_ENDING, u"1290"_s);
        user.Fill(IDC_TOTAL, u"40"_s);
        user.Fill(IDC_MEMO, u"Bank"_s);
        user.Click(IDC_ENTRY_OK);
    });
    Frame().SendCommand(ID_LOG_ENTRY);
    EXPECT_EQ(whats(), (QStringList{u"log created"_s, u"add"_s}));
    messages->Answer(IDYES);
    auto* pSheetView = static_cast<CFormView*>(pSheet->GetActiveView());
    QTest::mouseClick(pSheetView->GetDlgItem(IDC_SHEET_DELETE_LAST), Qt::LeftButton);
    Frame().SendCommand(ID_EDIT_UNDO);
    EXPECT_EQ(whats(),
              (QStringList{u"log created"_s, u"add"_s, u"Delete Last Entry"_s, u"undo"_s}));

    // The removed trip's values are struck through and said in words.
    QAccessibleInterface* pAccessible = QAccessible::queryAccessibleInterface(pView);
    ASSERT_NE(pAccessible, nullptr);
    QAccessibleTableInterface* pTable = pAccessible->tableInterface();
    ASSERT_NE(pTable, nullptr);
    ASSERT_EQ(pTable->rowCount(), 4);
    EXPECT_EQ(pTable->columnDescription(2), u"Entry"_s);
    EXPECT_EQ(pTable->cellAt(2, 2)->text(QAccessible::Name), u"trip 03/10/95"_s);
    EXPECT_TRUE(pTable->cellAt(2, 3)->text(QAccessible::Name).contains(u"memo was Bank"_s));

    Frame().MDIActivate(pWindow);
    RecordingPrinter printer;
    CPrintDialog::Answers().Push(CPrintDialog::Answer{});
    Frame().SendCommand(ID_FILE_PRINT);
    ASSERT_EQ(printer.Pages().size(), 1u);
    CRecordingDC screen;
    DrawHistoryScreen(screen, LayOutHistory(pView->Items()));
    std::vector<std::pair<std::string, bool>> shown;
    for (const CRecordingDC::Call& call : screen.Calls())
        shown.emplace_back(call.text.str(), call.bStruck);
    std::vector<std::pair<std::string, bool>> printed;
    for (const CRecordingDC::Call& call : printer.Pages()[0].Calls())
        if (call.kind == CRecordingDC::Call::textOut)
            printed.emplace_back(call.text.str(), call.bStruck);
    ASSERT_GE(printed.size(), 2U);
    EXPECT_EQ(printed.front().first, "HISTORY");
    EXPECT_EQ(printed.back().first, HistoryFooterText(*pDoc).toStdString());
    EXPECT_EQ(std::vector(printed.begin() + 1, printed.end() - 1), shown);
    EXPECT_TRUE(std::ranges::count(shown, std::pair<std::string, bool>{"Bank", true}) == 1);
}

} // namespace
