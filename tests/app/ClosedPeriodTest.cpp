// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"

#include "data/ClosedPeriod.h"
#include "data/Trip.h"
#include "platform/ui/FormView.h"
#include "resources/LogSheetTemplate.h"
#include "resources/PeriodDialogs.h"
#include "resources/SearchDialogs.h"
#include "resources/ServiceDialogs.h"

#include <QFile>
#include <QLabel>

#include <functional>

namespace {

using namespace Qt::Literals::StringLiterals;

const QString closedMessage = u"Entries through 12/31/26 are closed."_s;

QString StateShown(const DialogUser& user) {
    return user.Dialog().GetDlgControl<QLabel>(IDC_CLOSEDSTATE).text();
}

class ClosedPeriod : public AppTest {
protected:
    // A log of a trip in the closed period and one after it, closed through `through`.
    CTresslinDoc* ClosedLog(const CString& through) {
        CTresslinDoc* pDoc = NewLog();
        if (!pDoc)
            return nullptr;
        pDoc->m_tripList.AddTail(new CTrip("12/30/26", 1000, 1100, 100, "closed"));
        pDoc->m_tripList.AddTail(new CTrip("01/02/27", 1100, 1150, 50, "open"));
        pDoc->RecalcTotals();
        pDoc->m_lastTrip = *static_cast<CTrip*>(pDoc->m_tripList.GetTail());
        ClosePeriod(*pDoc, through);
        for (CView* pView : pDoc->GetViews())
            pView->OnUpdate(nullptr, 0, nullptr);
        return pDoc;
    }
    // Search and edit of the trips from the Trip Log: the trip of `date` shown, `edit` done.
    void EditTrip(const QString& date, const std::function<void(DialogUser&)>& edit) {
        script.Then([date, edit](DialogUser& user) {
            Activate(user);
            user.Fill(IDC_SEARCHDATE, date);
            user.Click(IDC_SEARCH);
            edit(user);
            user.Click(IDOK);
        });
        Frame().SendCommand(ID_TRIP_LOG);
        Frame().SendCommand(ID_SEARCH_TRIPS);
    }
    // The entry dialog refused its date and came back with it: the user leaves.
    void LeavesRefusedDialog(int nDateID, const QString& date) {
        script.Then([nDateID, date](DialogUser& user) {
            Activate(user);
            EXPECT_EQ(user.Text(nDateID), date);
            user.Esc();
        });
    }
};

// Every command that changes entries refuses one dated in the closed period, with one message,
// and leaves the log as it was; an import adds only its rows after the period.
TEST_F(ClosedPeriod, EveryCommandRefusesAClosedEntry) {
    struct Case {
        const char* what;
        CString through;
        std::function<void()> change;
        int nTripsAdded = 0;
    };
    const Case cases[] = {
        {"a trip entered", "12/31/26",
         [this] {
             script.Then([](DialogUser& user) {
                 Activate(user);
                 user.Fill(IDC_DATE, u"12/31/26"_s);
                 user.Fill(IDC_STARTING, u"1150"_s);
                 user.Fill(IDC_ENDING, u"1160"_s);
                 user.Click(IDC_ENTRY_OK);
             });
             LeavesRefusedDialog(IDC_DATE, u"12/31/26"_s);
             Frame().SendCommand(ID_LOG_ENTRY);
         }},
        {"an expense entered", "12/31/26",
         [this] {
             script.Then([](DialogUser& user) {
                 Activate(user);
                 user.Choose(IDC_CATEGORY, u"Tires"_s);
                 user.Fill(IDC_EXPDATE, u"12/15/26"_s);
                 user.Fill(IDC_AMOUNT, u"12"_s);
                 user.Click(IDC_DONE);
             });
             LeavesRefusedDialog(IDC_EXPDATE, u"12/15/26"_s);
             Frame().SendCommand(ID_EXPENSE_ENTRY);
         }},
        {"maintenance entered", "12/31/26",
         [this] {
             script.Then([](DialogUser& user) {
                 Activate(user);
                 user.Fill(IDC_MAINTDATE, u"12/15/26"_s);
                 user.Fill(IDC_MILEAGE, u"1050"_s);
                 user.Fill(IDC_DESCRIPTION, u"Oil"_s);
                 user.Click(IDC_ENTRY_OK);
             });
             LeavesRefusedDialog(IDC_MAINTDATE, u"12/15/26"_s);
             Frame().SendCommand(ID_MAINTENANCE_ENTRY);
         }},
        {"a closed trip updated", "12/31/26",
         [this] {
             // OK then asks about the change left in the fields: No drops it.
             messages->Answer(IDOK);
             messages->Answer(IDNO);
             EditTrip(u"12/30/26"_s, [](DialogUser& user) {
                 user.Fill(IDC_MEMO, u"changed"_s);
                 user.Click(IDC_UPDATE);
             });
         }},
        {"an open trip moved into the period", "12/31/26",
         [this] {
             messages->Answer(IDOK);
             messages->Answer(IDNO);
             EditTrip(u"01/02/27"_s, [](DialogUser& user) {
                 user.Fill(IDC_SEARCHDATE, u"12/31/26"_s);
                 user.Click(IDC_UPDATE);
             });
         }},
        {"a closed trip deleted", "12/31/26",
         [this] { EditTrip(u"12/30/26"_s, [](DialogUser& user) { user.Click(IDC_DELETE); }); }},
        {"the last entry deleted", "01/02/27",
         [this] {
             auto* pSheet = static_cast<CFormView*>(Active()->GetActiveView());
             QTest::mouseClick(pSheet->GetDlgItem(IDC_SHEET_DELETE_LAST), Qt::LeftButton);
         }},
        {"an import", "12/31/26",
         [this] {
             const QString csv = home.Path(u"trips.csv"_s);
             QFile file(csv);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("Date,Start,End,Purpose\n2026-12-29,900,950,Late\n"
                        "2027-01-03,1150,1200,Client\n");
             file.close();
             Frame().SendCommand(ID_TRIP_LOG);
             script.Then([](DialogUser& user) {
                 Activate(user);
                 EXPECT_EQ(user.Lines(IDC_REFUSED),
                           QStringList{u"[ ] Entries through 12/31/26 are closed. 1 row of the "
                                       u"file is dated in that period."_s});
                 user.Click(IDOK);
             });
             CFileDialog::Answers().Push(csv);
             Frame().SendCommand(ID_FILE_IMPORT);
         },
         1},
        {"the closing undone", "12/31/26", [this] { Frame().SendCommand(ID_EDIT_UNDO); }},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTresslinDoc* pDoc = ClosedLog(c.through);
        ASSERT_NE(pDoc, nullptr);
        const QByteArray before = pDoc->StateBytes();
        messages->Clear();
        c.change();
        if (c.nTripsAdded == 0) {
            EXPECT_EQ(pDoc->StateBytes(), before);
            ASSERT_FALSE(messages->Texts().empty());
            EXPECT_EQ(messages->Texts().front(), u"Entries through %1 are closed."_s.arg(
                                                     QLatin1StringView(c.through.GetString())));
        } else {
            EXPECT_TRUE(messages->Texts().empty());
            EXPECT_EQ(pDoc->m_tripList.GetCount(), 2 + c.nTripsAdded);
            EXPECT_EQ(static_cast<CTrip*>(pDoc->m_tripList.GetHead())->m_strDate, "12/30/26");
        }
        // What the refusal left is still there to take back: the closing.
        EXPECT_TRUE(Enabled(ID_EDIT_UNDO));
        Frame().SendCommand(ID_FILE_CLOSE);
    }
}

// Closing and reopening through the dialog, keyboard only, each kept through a save and an open.
TEST_F(ClosedPeriod, CloseAndReopenAreKeptWithTheReason) {
    Start();
    const QString path = home.Path(u"closed.log"_s);
    CTresslinDoc* pDoc = NewLog();
    ASSERT_NE(pDoc, nullptr);
    script.Then([](DialogUser& user) {
        Activate(user);
        EXPECT_EQ(user.Text(IDC_CLOSETHROUGH), u"12/31/26"_s);
        EXPECT_EQ(StateShown(user), u"No entries are closed."_s);
        EXPECT_FALSE(user.Dialog().GetDlgControl(IDC_REOPEN).isEnabled());
        user.Enter();
    });
    Frame().SendCommand(ID_FILE_CLOSE_PERIOD);
    EXPECT_TRUE(IsClosedDate(*pDoc, "12/31/26"));
    EXPECT_FALSE(IsClosedDate(*pDoc, "01/01/27"));
    CFileDialog::Answers().Push(path);
    Frame().SendCommand(ID_FILE_SAVE_AS);
    Frame().SendCommand(ID_FILE_CLOSE);

    CFileDialog::Answers().Push(path);
    Frame().SendCommand(ID_FILE_OPEN);
    pDoc = ActiveDoc();
    ASSERT_NE(pDoc, nullptr);
    EXPECT_EQ(ClosedMessage(*pDoc), closedMessage);
    messages->Clear();
    script.Then([](DialogUser& user) {
        Activate(user);
        EXPECT_EQ(StateShown(user), closedMessage);
        // Fewer entries closed is a reopening; a reopening needs its reason.
        user.Fill(IDC_CLOSETHROUGH, u"12/30/26"_s);
        user.Enter();
        user.Fill(IDC_REOPENREASON, u"  "_s);
        user.Tab();
        ASSERT_EQ(user.FocusID(), IDC_REOPEN);
        user.Key(Qt::Key_Space);
        user.Fill(IDC_REOPENREASON, u"A receipt of 12/29 came late"_s);
        user.Tab();
        user.Key(Qt::Key_Space);
    });
    Frame().SendCommand(ID_FILE_CLOSE_PERIOD);
    EXPECT_EQ(
        messages->Texts(),
        (std::vector<QString>{closedMessage + u" To close fewer entries, reopen them first."_s,
                              u"Type the reason for reopening the closed entries."_s}));
    EXPECT_TRUE(ClosedMessage(*pDoc).isEmpty());
    Frame().SendCommand(ID_FILE_SAVE);
    Frame().SendCommand(ID_FILE_CLOSE);

    CFileDialog::Answers().Push(path);
    Frame().SendCommand(ID_FILE_OPEN);
    pDoc = ActiveDoc();
    ASSERT_NE(pDoc, nullptr);
    EXPECT_TRUE(pDoc->m_extension.closedThrough.IsEmpty());
    // Each is a record of the history, with the date and the reason.
    const std::vector<HistoryRecord>& records = pDoc->History().records;
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records[records.size() - 2].what, HistoryWhat::periodClosed);
    EXPECT_EQ(records[records.size() - 2].note, u"entries through 12/31/26"_s);
    EXPECT_EQ(records.back().what, HistoryWhat::periodReopened);
    EXPECT_EQ(records.back().note,
              u"entries through 12/31/26; reason: A receipt of 12/29 came late"_s);
}

} // namespace
