// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"

#include "app/ServiceReminders.h"
#include "data/Maintenance.h"
#include "data/Trip.h"
#include "platform/ui/StatusBar.h"
#include "resources/CommandIds.h"
#include "resources/ServiceDialogs.h"
#include "support/FixedToday.h"
#include "support/ListAccess.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QListWidget>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Gives the texts from top to bottom. An ID that names no list widget gives an empty result, so a
// check for particular lines fails instead of crashing.
QStringList ListLines(DialogUser& user, int nID) {
    QStringList lines;
    if (auto* pList = qobject_cast<QListWidget*>(user.Item(nID))) {
        for (int i = 0; i < pList->count(); ++i)
            lines << pList->item(i)->text();
    }
    return lines;
}

QString Label(DialogUser& user, int nID) {
    auto* pLabel = qobject_cast<QLabel*>(user.Item(nID));
    return pLabel && pLabel->isVisible() ? pLabel->text() : QString();
}

// Whether the box or button is there to be clicked, and ticked.
bool Ticked(DialogUser& user, int nID) {
    auto* pButton = qobject_cast<QAbstractButton*>(user.Item(nID));
    return pButton && pButton->isVisible() && pButton->isChecked();
}

// ASSERT_TRUE returns from this helper alone, so the calling test goes on after a failed open.
// WriteOnly empties an existing file, which lets a test reuse one path for new contents.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class ServiceAndImport : public AppTest {
protected:
    void SetUp() override { Start(); }
    // The user reads the Service Due list and presses OK.
    QStringList DueLines() {
        QStringList lines;
        // The step holds a reference to a local, which works because it has run before SendCommand
        // returns and the function ends.
        script.Then([&lines](DialogUser& user) {
            Activate(user);
            EXPECT_EQ(user.Dialog().windowTitle(), u"Service Due"_s);
            lines = ListLines(user, IDC_DUELIST);
            user.Click(IDOK);
        });
        Frame().SendCommand(ID_SERVICE_DUE);
        return lines;
    }

    // As a member it is built before SetUp runs, so the date is in place when the application
    // starts. The months in the due list count from it: 01/05/26 to 10 August 2026 is 7 full
    // months.
    FixedToday today{QDate(2026, 8, 10)};
};

// The intervals typed are kept in the settings, and the due list and the status bar of an
// opened log follow them.
TEST_F(ServiceAndImport, IntervalsTypedAreKeptAndTellWhatIsDue) {
    CTresslinDoc* pDoc = NewLog();
    ASSERT_NE(pDoc, nullptr);
    EXPECT_THAT(DueLines(), ElementsAre(u"No service intervals are set: give them under Edit > "
                                        u"Service Intervals."_s));

    script.Then([](DialogUser& user) {
        Activate(user);
        EXPECT_THAT(ListLines(user, IDC_INTERVALS), IsEmpty());
        // Enter in a field adds what was typed; a name without numbers is refused.
        user.Fill(IDC_SERVICENAME, u"Oil change"_s);
        user.Enter();
        user.Fill(IDC_SERVICEMILES, u"5000"_s);
        user.Fill(IDC_SERVICEMONTHS, u"6"_s);
        user.Click(IDC_SERVICEADD);
        // The numbers are taken in the form the list shows them.
        user.Fill(IDC_SERVICENAME, u"Tires"_s);
        user.Fill(IDC_SERVICEMILES, u"40,000"_s);
        user.Click(IDC_SERVICEADD);
        user.Fill(IDC_SERVICENAME, u"Wipers"_s);
        user.Fill(IDC_SERVICEMONTHS, u"12"_s);
        user.Enter();
        EXPECT_THAT(ListLines(user, IDC_INTERVALS),
                    ElementsAre(u"Oil change: every 5,000 miles or 6 months"_s,
                                u"Tires: every 40,000 miles"_s, u"Wipers: every 12 months"_s));
        qobject_cast<QListWidget*>(user.Item(IDC_INTERVALS))->setCurrentRow(2);
        user.Click(IDC_SERVICEREMOVE);
        user.Click(IDOK);
    });
    Frame().SendCommand(ID_SERVICE_INTERVALS);
    ASSERT_EQ(messages->Texts().size(), 1u);
    EXPECT_EQ(messages->Texts()[0], u"Please enter a name and every how many miles, months or both "
                                    u"the service is due."_s);

    pDoc->m_lLastMileage = 20000;
    pDoc->m_maintList.AddTail(new CMaintenance("01/05/26", "Oil change", 14760));
    EXPECT_THAT(DueLines(), ElementsAre(u"Oil change: due, 5,240 miles and 7 months since last "
                                        u"01/05/26, Oil change at 14,760 (every 5,000 miles or 6 "
                                        u"months)"_s,
                                        u"Tires: no record yet (every 40,000 miles)"_s));

    // Opened again from its file, the log's due service is named in the status bar.
    const QString path = home.Path(u"due.log"_s);
    CFileDialog::Answers().Push(path);
    Frame().SendCommand(ID_FILE_SAVE_AS);
    Frame().SendCommand(ID_FILE_CLOSE);
    app->OpenDocumentFile(path);
    ASSERT_NE(Frame().GetStatusBar(), nullptr);
    EXPECT_EQ(Frame().GetStatusBar()->GetMessageText(),
              u"Oil change is due: 5,240 miles since 01/05/26"_s);

    // Ten services due: the first is named, the others counted, and the window keeps its width.
    std::vector<CServiceInterval> ten;
    for (int n = 1; n <= 10; ++n)
        ten.push_back({u"Oil change|Service number %1 with a long name"_s.arg(n), 5000, 6});
    ASSERT_TRUE(KeepServiceIntervals(app->GetProfile(), ten));
    Frame().SendCommand(ID_FILE_CLOSE);
    const int nWidth = Frame().width();
    app->OpenDocumentFile(path);
    EXPECT_EQ(Frame().GetStatusBar()->GetMessageText(),
              u"Oil change|Service number 1 with a long name is due: 5,240 miles since 01/05/26 "
              u"and 9 more"_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(Frame().width(), nWidth);
    EXPECT_LT(Frame().minimumSizeHint().width(), 640);
}

// A due service reaches the desktop once a day for each log; the status bar says it each time.
TEST_F(ServiceAndImport, ADueServiceIsNoticedOnceADayForEachLog) {
    ASSERT_TRUE(KeepServiceIntervals(app->GetProfile(), {{u"Oil change"_s, 5000, 6}}));
    QStringList paths;
    for (const QString& name : {u"van.log"_s, u"car.log"_s}) {
        CTresslinDoc* pDoc = NewLog();
        ASSERT_NE(pDoc, nullptr);
        pDoc->m_lLastMileage = 20000;
        pDoc->m_maintList.AddTail(new CMaintenance("01/05/26", "Oil change", 14760));
        paths << home.Path(name);
        CFileDialog::Answers().Push(paths.back());
        Frame().SendCommand(ID_FILE_SAVE_AS);
        Frame().SendCommand(ID_FILE_CLOSE);
    }
    EXPECT_THAT(notices, IsEmpty()); // a log being made is no log opened

    const std::pair due{u"Oil change is due: 5,240 miles since 01/05/26"_s, u"van.log"_s};
    const auto open = [&](const QString& path) {
        app->OpenDocumentFile(path);
        EXPECT_EQ(Frame().GetStatusBar()->GetMessageText(), due.first);
        Frame().SendCommand(ID_FILE_CLOSE);
    };
    open(paths[0]);
    EXPECT_THAT(notices, ElementsAre(due));
    open(paths[0]);
    EXPECT_THAT(notices, ElementsAre(due)); // the same day
    open(paths[1]);
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[1].second, u"car.log"_s);
    today.Set(QDate(2026, 8, 11));
    open(paths[0]);
    EXPECT_EQ(notices.size(), 3u);
    // A program started again the same day keeps the day it told.
    Stop();
    Start();
    open(paths[0]);
    EXPECT_EQ(notices.size(), 3u);
}

TEST_F(ServiceAndImport, ImportShowsWhatWillBeAddedAndAddsItOnOK) {
    CTresslinDoc* pDoc = NewLog();
    ASSERT_NE(pDoc, nullptr);
    pDoc->m_tripList.AddTail(new CTrip("12/20/25", 500, 600, 100, "a"));
    pDoc->RecalcTotals();
    // Cleared so that IsModified below can only report what the import does.
    pDoc->SetModifiedFlag(false);
    Frame().SendCommand(ID_TRIP_LOG);
    EXPECT_TRUE(Enabled(ID_FILE_IMPORT));
    const QString csv = home.Path(u"trips.csv"_s);
    WriteFile(csv, "Date,Start,End,Purpose\n2026-01-03,600,700,Client\n,1,2,x\n"
                   "2025-12-28,550,560,b\n");

    // Builds the same checks for either button, so Cancel and OK are known to have shown the same
    // preview.
    const auto preview = [](int nButton) {
        return [nButton](DialogUser& user) {
            Activate(user);
            EXPECT_EQ(user.Dialog().windowTitle(), u"Import"_s);
            auto* pCount = qobject_cast<QLabel*>(user.Item(IDC_IMPORTCOUNT));
            ASSERT_NE(pCount, nullptr);
            EXPECT_EQ(pCount->text(), u"2 trips will be added."_s);
            EXPECT_THAT(ListLines(user, IDC_REFUSED), ElementsAre(u"Line 3: no date"_s));
            user.Click(nButton);
        };
    };
    script.Then(preview(IDCANCEL));
    CFileDialog::Answers().Push(csv);
    Frame().SendCommand(ID_FILE_IMPORT);
    // Cancel after the preview leaves the one trip and the clean flag as they were.
    EXPECT_EQ(pDoc->m_tripList.GetCount(), 1);
    EXPECT_FALSE(pDoc->IsModified());

    script.Then(preview(IDOK));
    // The first import used up its answer, so the file name is given again.
    CFileDialog::Answers().Push(csv);
    Frame().SendCommand(ID_FILE_IMPORT);
    EXPECT_TRUE(CFileDialog::LastRequest().bOpen);
    ASSERT_EQ(pDoc->m_tripList.GetCount(), 3);
    // The trip listed first in the file ends up last, because imported rows are placed by date.
    // Its end, 700, becomes the last mileage, and the business miles are 100 + 100 + 10 = 210.
    EXPECT_EQ(static_cast<CTrip*>(pDoc->m_tripList.GetTail())->m_strDate.str(), "01/03/26");
    EXPECT_EQ(pDoc->m_lLastMileage, 700);
    EXPECT_EQ(pDoc->m_lBusinessMileage, 210);
    EXPECT_TRUE(pDoc->IsModified());

    // A file without the columns a list needs adds nothing and says why.
    WriteFile(csv, "When,Where\n2026-01-03,x\n");
    // No dialog step is queued: this file is refused before a preview opens. The single message
    // expected below also shows that the two earlier imports raised none.
    CFileDialog::Answers().Push(csv);
    Frame().SendCommand(ID_FILE_IMPORT);
    EXPECT_EQ(pDoc->m_tripList.GetCount(), 3);
    EXPECT_THAT(messages->Texts(), ElementsAre(csv + u"\nThe file has no date column."_s));
}

// Rows the log holds already are counted and left out; "Add them again" adds them, and
// unticking it leaves them out again.
TEST_F(ServiceAndImport, ImportLeavesOutRowsTheLogHoldsUnlessTheyAreAddedAgain) {
    CTresslinDoc* pDoc = NewLog();
    ASSERT_NE(pDoc, nullptr);
    for (const auto& [date, lStart, lEnd, memo] :
         {std::tuple("01/20/26", 100, 200, "a"), std::tuple("01/21/26", 200, 300, "b"),
          std::tuple("01/22/26", 300, 400, "c")})
        pDoc->m_tripList.AddTail(new CTrip(date, lStart, lEnd, lEnd - lStart, memo));
    pDoc->RecalcTotals();
    Frame().SendCommand(ID_TRIP_LOG);
    const QString csv = home.Path(u"trips.csv"_s);
    WriteFile(csv, "Date,Start,End,Purpose\n01/20/26,100,200,a\n01/21/26,200,300,b\n"
                   "01/22/26,300,400,c\n01/23/26,400,450,d\n");

    script.Then([](DialogUser& user) {
        Activate(user);
        EXPECT_EQ(Label(user, IDC_IMPORTCOUNT), u"1 trip will be added."_s);
        EXPECT_EQ(Label(user, IDC_IMPORTKNOWN),
                  u"3 rows are already in the log and are left out."_s);
        EXPECT_THAT(ListLines(user, IDC_FIRSTROWS),
                    ElementsAre(u"01/23/26: 400 to 450, 50 miles, d"_s));
        user.Click(IDC_ADDAGAIN);
        EXPECT_TRUE(Ticked(user, IDC_ADDAGAIN));
        EXPECT_EQ(Label(user, IDC_IMPORTCOUNT), u"4 trips will be added."_s);
        EXPECT_EQ(Label(user, IDC_IMPORTKNOWN),
                  u"3 rows are already in the log and are added again."_s);
        EXPECT_EQ(ListLines(user, IDC_FIRSTROWS).size(), 4);
        user.Click(IDC_ADDAGAIN);
        EXPECT_EQ(Label(user, IDC_IMPORTCOUNT), u"1 trip will be added."_s);
        EXPECT_EQ(ListLines(user, IDC_FIRSTROWS).size(), 1);
        user.Click(IDOK);
    });
    CFileDialog::Answers().Push(csv);
    Frame().SendCommand(ID_FILE_IMPORT);
    EXPECT_THAT(Dates<CTrip>(pDoc->m_tripList),
                ElementsAre("01/20/26", "01/21/26", "01/22/26", "01/23/26"));

    // Imported again, every row is known: OK adds nothing until the box is ticked.
    script.Then([](DialogUser& user) {
        Activate(user);
        EXPECT_EQ(Label(user, IDC_IMPORTCOUNT), u"No row of the file can be added."_s);
        EXPECT_FALSE(user.Item(IDOK)->isEnabled());
        user.Click(IDC_ADDAGAIN);
        EXPECT_EQ(Label(user, IDC_IMPORTCOUNT), u"4 trips will be added."_s);
        user.Click(IDOK);
    });
    CFileDialog::Answers().Push(csv);
    Frame().SendCommand(ID_FILE_IMPORT);
    EXPECT_EQ(pDoc->m_tripList.GetCount(), 8);
    EXPECT_THAT(Dates<CTrip>(pDoc->m_tripList), Contains("01/23/26").Times(2));
}

// A file whose dates do not tell the order is read month first, and the preview says so; the
// user's switch reads it again, with the rows the log holds found anew, and OK stores the dates
// in the order chosen.
TEST_F(ServiceAndImport, ImportReadsDatesThatDoNotTellTheirOrderInTheOrderChosen) {
    CTresslinDoc* pDoc = NewLog();
    ASSERT_NE(pDoc, nullptr);
    pDoc->m_tripList.AddTail(new CTrip("01/02/26", 100, 200, 100, "a"));
    pDoc->RecalcTotals();
    Frame().SendCommand(ID_TRIP_LOG);
    const QString csv = home.Path(u"trips.csv"_s);
    WriteFile(csv, "Date,Start,End,Purpose\n01/02/26,100,200,a\n03/04/26,200,300,b\n");

    script.Then([](DialogUser& user) {
        Activate(user);
        EXPECT_EQ(Label(user, IDC_DATEORDER),
                  u"No date of the file tells whether the day or the month comes first; they "
                  u"were read month first (mm/dd)."_s);
        EXPECT_TRUE(Ticked(user, IDC_MONTHFIRST));
        EXPECT_EQ(Label(user, IDC_IMPORTKNOWN), u"1 row is already in the log and is left out."_s);
        EXPECT_THAT(ListLines(user, IDC_FIRSTROWS),
                    ElementsAre(u"03/04/26: 200 to 300, 100 miles, b"_s));

        user.Click(IDC_DAYFIRST);
        EXPECT_TRUE(Ticked(user, IDC_DAYFIRST));
        EXPECT_FALSE(Ticked(user, IDC_MONTHFIRST));
        EXPECT_EQ(Label(user, IDC_DATEORDER),
                  u"No date of the file tells whether the day or the month comes first; they "
                  u"were read day first (dd/mm)."_s);
        EXPECT_EQ(Label(user, IDC_IMPORTKNOWN), QString());
        EXPECT_FALSE(user.Item(IDC_ADDAGAIN)->isVisible());
        EXPECT_EQ(Label(user, IDC_IMPORTCOUNT), u"2 trips will be added."_s);
        EXPECT_THAT(ListLines(user, IDC_FIRSTROWS),
                    ElementsAre(u"02/01/26: 100 to 200, 100 miles, a"_s,
                                u"04/03/26: 200 to 300, 100 miles, b"_s));
        user.Click(IDOK);
    });
    CFileDialog::Answers().Push(csv);
    Frame().SendCommand(ID_FILE_IMPORT);
    EXPECT_THAT(Dates<CTrip>(pDoc->m_tripList), ElementsAre("01/02/26", "02/01/26", "04/03/26"));
}

} // namespace
