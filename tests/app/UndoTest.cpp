// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"

#include "data/Trip.h"
#include "platform/ui/FormView.h"
#include "resources/LogSheetTemplate.h"
#include "resources/SearchDialogs.h"
#include "views/LogListView.h"

#include <QFile>
#include <QLineEdit>

#include <functional>

namespace {

using namespace Qt::Literals::StringLiterals;

class Undo : public AppTest {
protected:
    // A log of two trips, as saved: its states are what the changes start from.
    CTresslinDoc* TwoTripLog() {
        CTresslinDoc* pDoc = NewLog();
        if (!pDoc)
            return nullptr;
        pDoc->m_tripList.AddTail(new CTrip("01/02/27", 1000, 1100, 100, "first"));
        pDoc->m_tripList.AddTail(new CTrip("01/03/27", 1100, 1150, 50, "second"));
        pDoc->RecalcTotals();
        pDoc->m_lastTrip = *static_cast<CTrip*>(pDoc->m_tripList.GetTail());
        pDoc->SetModifiedFlag(false);
        for (CView* pView : pDoc->GetViews())
            pView->OnUpdate(nullptr, 0, nullptr);
        return pDoc;
    }
    QString ItemText(unsigned nID) {
        Frame().UpdateFrame();
        return Frame().CommandAction(nID)->text();
    }
    QString SheetText(int nID) const {
        auto* pSheet = static_cast<CFormView*>(Active()->GetActiveView());
        auto* pField = qobject_cast<QLineEdit*>(pSheet->GetDlgItem(nID));
        return pField ? pField->text() : QString();
    }
    // Search and edit on the trip at 01/03/27 of the Trip Log, then `button` on it.
    void EditSecondTrip(int button) {
        script.Then([button](DialogUser& user) {
            Activate(user);
            user.Fill(IDC_SEARCHDATE, u"01/03/27"_s);
            user.Click(IDC_SEARCH);
            user.Fill(IDC_MEMO, u"changed"_s);
            user.Click(button);
            user.Click(IDOK);
        });
        Frame().SendCommand(ID_TRIP_LOG);
        Frame().SendCommand(ID_SEARCH_TRIPS);
    }
};

// Each kind of change is taken back whole and made again, under its own name.
TEST_F(Undo, EachKindOfChangeIsTakenBackAndMadeAgain) {
    struct Case {
        const char* what;
        QString name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a trip entered", u"Log Entry"_s,
         [this] {
             script.Then([](DialogUser& user) {
                 Activate(user);
                 user.Fill(IDC_DATE, u"01/04/27"_s);
                 user.Fill(IDC_STARTING, u"1150"_s);
                 user.Fill(IDC_ENDING, u"1190"_s);
                 user.Fill(IDC_TOTAL, u"40"_s);
                 user.Fill(IDC_MEMO, u"third"_s);
                 user.Click(IDC_ENTRY_OK);
             });
             Frame().SendCommand(ID_LOG_ENTRY);
         }},
        {"expenses entered", u"Expense Entry"_s,
         [this] {
             script.Then([](DialogUser& user) {
                 Activate(user);
                 user.Choose(IDC_CATEGORY, u"Tires"_s);
                 user.Fill(IDC_EXPDATE, u"01/05/27"_s);
                 user.Fill(IDC_AMOUNT, u"12"_s);
                 user.Click(IDC_DONE);
             });
             Frame().SendCommand(ID_EXPENSE_ENTRY);
         }},
        {"maintenance entered", u"Maintenance Entry"_s,
         [this] {
             script.Then([](DialogUser& user) {
                 Activate(user);
                 user.Fill(IDC_MAINTDATE, u"01/05/27"_s);
                 user.Fill(IDC_MILEAGE, u"1150"_s);
                 user.Fill(IDC_DESCRIPTION, u"Oil"_s);
                 user.Click(IDC_ENTRY_OK);
             });
             Frame().SendCommand(ID_MAINTENANCE_ENTRY);
         }},
        {"an update in search and edit", u"Update"_s, [this] { EditSecondTrip(IDC_UPDATE); }},
        {"a delete in search and edit", u"Delete"_s, [this] { EditSecondTrip(IDC_DELETE); }},
        {"the last entry deleted", u"Delete Last Entry"_s,
         [this] {
             messages->Answer(IDYES);
             auto* pSheet = static_cast<CFormView*>(Active()->GetActiveView());
             QTest::mouseClick(pSheet->GetDlgItem(IDC_SHEET_DELETE_LAST), Qt::LeftButton);
         }},
        {"an import", u"Import"_s,
         [this] {
             const QString csv = home.Path(u"trips.csv"_s);
             QFile file(csv);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("Date,Start,End,Purpose\n2027-01-06,1150,1200,Client\n");
             file.close();
             Frame().SendCommand(ID_TRIP_LOG);
             script.Then([](DialogUser& user) {
                 Activate(user);
                 user.Click(IDOK);
             });
             CFileDialog::Answers().Push(csv);
             Frame().SendCommand(ID_FILE_IMPORT);
         }},
        {"the vehicle information changed", u"Vehicle Information"_s,
         [this] {
             script.Then([](DialogUser& user) {
                 Activate(user);
                 user.Fill(IDC_MODEL, u"Escort"_s);
                 user.Choose(IDC_DISTANCEUNIT, u"Kilometres"_s);
                 user.Click(IDC_NEWVEHICLE_OK);
             });
             Frame().SendCommand(ID_VEHICLE_INFO);
         }},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTresslinDoc* pDoc = TwoTripLog();
        ASSERT_NE(pDoc, nullptr);
        EXPECT_FALSE(Enabled(ID_EDIT_UNDO));
        EXPECT_EQ(ItemText(ID_EDIT_UNDO), u"&Undo\tCtrl+Z"_s);
        const QByteArray before = pDoc->StateBytes();
        c.change();
        const QByteArray after = pDoc->StateBytes();
        ASSERT_NE(after, before);
        EXPECT_EQ(ItemText(ID_EDIT_UNDO), u"&Undo "_s + c.name + u"\tCtrl+Z"_s);
        EXPECT_FALSE(Enabled(ID_EDIT_REDO));

        pDoc->SetModifiedFlag(false);
        Frame().SendCommand(ID_EDIT_UNDO);
        EXPECT_EQ(pDoc->StateBytes(), before);
        EXPECT_TRUE(pDoc->IsModified());
        EXPECT_FALSE(Enabled(ID_EDIT_UNDO));
        EXPECT_EQ(ItemText(ID_EDIT_REDO), u"&Redo "_s + c.name + u"\tCtrl+Y"_s);

        Frame().SendCommand(ID_EDIT_REDO);
        EXPECT_EQ(pDoc->StateBytes(), after);
        EXPECT_FALSE(Enabled(ID_EDIT_REDO));
        EXPECT_EQ(ItemText(ID_EDIT_UNDO), u"&Undo "_s + c.name + u"\tCtrl+Z"_s);
    }
}

// The keys reach the log's undo from its windows, the sheet shows each step, and a field one can
// type in keeps Ctrl+Z for its own typing. A new change drops what was taken back.
TEST_F(Undo, KeysStepThroughTheChangesAndEveryWindowFollows) {
    Start();
    CTresslinDoc* pDoc = TwoTripLog();
    ASSERT_NE(pDoc, nullptr);
    messages->Answer(IDYES);
    auto* pSheet = static_cast<CFormView*>(Active()->GetActiveView());
    QTest::mouseClick(pSheet->GetDlgItem(IDC_SHEET_DELETE_LAST), Qt::LeftButton);
    ASSERT_EQ(SheetText(IDC_SHEET_LAST_DATE), u"01/02/27"_s);

    ActivateFrame();
    QTest::keyClick(pSheet, Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(pDoc->m_tripList.GetCount(), 2);
    EXPECT_EQ(SheetText(IDC_SHEET_LAST_DATE), u"01/03/27"_s);
    EXPECT_EQ(SheetText(IDC_SHEET_BUSINESS_MILEAGE), u"150"_s);
    QTest::keyClick(pSheet, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(pDoc->m_tripList.GetCount(), 1);
    EXPECT_EQ(SheetText(IDC_SHEET_LAST_DATE), u"01/02/27"_s);

    // From the Trip Log window; the sheet, hidden behind it, shows the trip put back.
    Frame().SendCommand(ID_TRIP_LOG);
    auto* pList = dynamic_cast<CLogListView*>(Active()->GetActiveView());
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->TableRowCount(), 1);
    ActivateFrame();
    QTest::keyClick(pList, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(pList->TableRowCount(), 2);
    Frame().SendCommand(ID_LOG_SHEET);
    EXPECT_EQ(SheetText(IDC_SHEET_LAST_DATE), u"01/03/27"_s);

    // In the sheet's one field Ctrl+Z takes back the typing, not the log's change.
    auto* pField = qobject_cast<QLineEdit*>(
        static_cast<CFormView*>(Active()->GetActiveView())->GetDlgItem(IDC_SHEET_EXPENSE_TOTAL));
    ASSERT_NE(pField, nullptr);
    ASSERT_FALSE(pField->isReadOnly());
    const QString shown = pField->text();
    pField->setFocus();
    pField->selectAll();
    QTest::keyClicks(pField, u"12"_s);
    QTest::keyClick(pField, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(pField->text(), shown);
    EXPECT_EQ(pDoc->m_tripList.GetCount(), 2);
    EXPECT_TRUE(Enabled(ID_EDIT_REDO));

    // A change after an undo leaves nothing to redo.
    messages->Answer(IDYES);
    QTest::mouseClick(
        static_cast<CFormView*>(Active()->GetActiveView())->GetDlgItem(IDC_SHEET_DELETE_LAST),
        Qt::LeftButton);
    EXPECT_FALSE(Enabled(ID_EDIT_REDO));
    EXPECT_TRUE(Enabled(ID_EDIT_UNDO));
}

} // namespace
