// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/Dialog.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/ComboBoxItems.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogLayout.h"
#include "platform/ui/MessageBeep.h"
#include "support/MessageRecorder.h"
#include "support/ModalScript.h"
#include "support/TakingFocus.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;

namespace {

enum {
    ID_NAME = 10,
    ID_COUNT = 11,
    ID_AMOUNT = 12,
    ID_LIST = 13,
    ID_NOTES = 14,
    ID_RADIO_A = 15,
    ID_RADIO_B = 16,
    ID_OTHER = 20,
    ID_OFF = 21,
};

// Positions and sizes are in dialog units, not pixels. The order of the rows matters: the tab
// order is tested against it, and the two radio buttons stand together with CS_GROUP on the first,
// whose id stands for the pair in the data exchange.
const DialogTemplate& TestTemplate() {
    using enum ControlKind;
    static const DialogTemplate tmpl{
        900,
        "Test Dialog",
        10,
        10,
        200,
        120,
        "MS Sans Serif",
        8,
        DS_MODALFRAME,
        {
            {ID_NAME, edit, "", 40, 5, 80, 12},
            {ID_COUNT, edit, "", 40, 20, 40, 12},
            {ID_AMOUNT, edit, "", 40, 35, 40, 12},
            {ID_LIST, dropDownList, "", 40, 50, 80, 60, CS_SORT | CS_VSCROLL},
            {ID_NOTES, multiLineEdit, "", 5, 70, 120, 24},
            {ID_RADIO_A, radioButton, "A", 130, 5, 30, 10, CS_GROUP},
            {ID_RADIO_B, radioButton, "B", 130, 17, 30, 10},
            {IDOK, pushButton, "OK", 140, 60, 50, 14},
            {IDCANCEL, pushButton, "Cancel", 140, 78, 50, 14},
            {ID_OTHER, pushButton, "Other", 140, 96, 50, 14},
            {-1, label, "Name:", 5, 6, 30, 8},
            {ID_OFF, edit, "", 40, 100, 40, 12, CS_DISABLED},
        }};
    return tmpl;
}

// A dialog with one field of every kind; its exchange order is that of the table.
class CTestDlg : public CDialog {
public:
    CTestDlg() : CDialog(TestTemplate()) {}

    using CDialog::OnCommand;
    using CDialog::OnKillFocus;

    CString m_strName{"Smith"};
    std::int32_t m_lCount = 0;
    float m_fAmount = 0.0f;
    CString m_strItem;
    CString m_strNotes;
    // Index of the marked button within its group: 0 is A, 1 is B, -1 is no mark.
    int m_nRadio = 1;
    int m_nCanceled = 0;

protected:
    // Name, count, amount in this order is what the refused field test relies on: a refused count
    // leaves the name already read and the amount not yet touched.
    void DoDataExchange(CDataExchange& dx) override {
        DDX_Text(dx, ID_NAME, m_strName);
        DDX_Text(dx, ID_COUNT, m_lCount);
        DDX_Text(dx, ID_AMOUNT, m_fAmount);
        DDX_CBString(dx, ID_LIST, m_strItem);
        DDX_Text(dx, ID_NOTES, m_strNotes);
        DDX_Radio(dx, ID_RADIO_A, m_nRadio);
    }
    // The items go in before the base class does its part, so the list is filled by the time a
    // member's text has to be matched against it.
    bool OnInitDialog() override {
        auto* pList = qobject_cast<QComboBox*>(GetDlgItem(ID_LIST));
        for (const QString& item : {u"Tolls"_s, u"gas"_s, u"Other"_s, u"Tires"_s})
            AddComboString(*pList, item);
        return CDialog::OnInitDialog();
    }
    // Counts before ending, and the count is not reset between showings. The Cancel button, Esc
    // and the close box are all expected to come through here.
    void OnCancel() override {
        ++m_nCanceled;
        CDialog::OnCancel();
    }
};

QStringList Items(QComboBox* pBox) {
    QStringList items;
    for (int i = 0; i < pBox->count(); ++i)
        items << pBox->itemText(i);
    return items;
}

// Members are destroyed in reverse order: the dialog goes first, then the script, which fails the
// test if a queued script was never used, then the message recorder.
class DialogTest : public ::testing::Test {
protected:
    MessageRecorder messages;
    ModalScript script;
    CTestDlg dlg;
};

TEST_F(DialogTest, LaysOutEveryControlInDialogUnitsOfItsFont) {
    script.Then([](DialogUser& user) {
        CDialog& d = user.Dialog();
        const QFont font = DialogFont(TestTemplate());
        const DialogBaseUnits units = MeasureDialogBaseUnits(font);
        const QFontMetrics metrics(font);
        const int letters =
            metrics.horizontalAdvance(u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"_s);
        // The average width of the 52 letters, rounded to the nearest pixel: 340 gives 366 / 52 =
        // 7, where plain division would give 6.
        EXPECT_EQ(units.cxChar, (letters + 26) / 52);
        EXPECT_EQ(units.cyChar, metrics.height());
        EXPECT_EQ(QFontInfo(d.font()).pointSize(), 8);

        // A unit is a quarter of cxChar across and an eighth of cyChar down. With 6 and 13 the
        // dialog is 200 * 6 / 4 = 300 by 120 * 13 / 8 = 195 pixels.
        EXPECT_EQ(d.size(), QSize(200 * units.cxChar / 4, 120 * units.cyChar / 8));
        // Multiplied before dividing, as the division drops the remainder: with cyChar 13, 5 * 13
        // / 8 is 8, while 5 * (13 / 8) would be 5.
        EXPECT_EQ(user.Item(ID_NAME)->geometry(),
                  QRect(40 * units.cxChar / 4, 5 * units.cyChar / 8, 80 * units.cxChar / 4,
                        12 * units.cyChar / 8));
        EXPECT_EQ(user.Item(IDCANCEL)->geometry().topLeft(),
                  QPoint(140 * units.cxChar / 4, 78 * units.cyChar / 8));
        EXPECT_EQ(d.windowTitle(), u"Test Dialog"_s);
        EXPECT_EQ(qobject_cast<QPushButton*>(user.Item(IDCANCEL))->text(), u"Cancel"_s);
        EXPECT_FALSE(user.Item(ID_OFF)->isEnabled());
        user.Esc();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// Right to left, every control takes its place mirrored across the dialog, as Qt's layouts
// place them: the label stands on the right of its field, the buttons on the left.
TEST(DialogLayout, RightToLeftMirrorsEveryPlace) {
    QWidget leftToRight;
    LayOutDialog(leftToRight, TestTemplate());
    QWidget rightToLeft;
    rightToLeft.setLayoutDirection(Qt::RightToLeft);
    LayOutDialog(rightToLeft, TestTemplate());
    ASSERT_EQ(rightToLeft.size(), leftToRight.size());
    const int nWidth = leftToRight.width();
    for (const ControlTemplate& ctl : TestTemplate().controls) {
        if (ctl.nID == -1)
            continue;
        const QRect place = FindDlgItem(leftToRight, ctl.nID)->geometry();
        EXPECT_EQ(FindDlgItem(rightToLeft, ctl.nID)->geometry(),
                  QRect(nWidth - place.right() - 1, place.y(), place.width(), place.height()))
            << ctl.nID;
    }
    const QWidget* pName = FindDlgItem(rightToLeft, ID_NAME);
    const auto labels = rightToLeft.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_GE(labels.front()->geometry().left(), pName->geometry().right());
}

TEST_F(DialogTest, OpensWithMembersShownAndTheFirstFieldSelected) {
    dlg.m_lCount = -12;
    dlg.m_fAmount = 0.05f;
    // Matched as a prefix without regard to case, so the list is to open on "Other".
    dlg.m_strItem = "oth";
    // The member holds CR LF line ends, the control plain LF; the pair must come back unchanged
    // after OK.
    dlg.m_strNotes = "one\r\ntwo";
    script.Then([](DialogUser& user) {
        EXPECT_EQ(user.Text(ID_NAME), u"Smith"_s);
        EXPECT_EQ(user.Text(ID_COUNT), u"-12"_s);
        // Small amounts are shown with an exponent, which here has three digits.
        EXPECT_EQ(user.Text(ID_AMOUNT), u"5.e-002"_s);
        EXPECT_EQ(user.Text(ID_LIST), u"Other"_s);
        EXPECT_EQ(user.Text(ID_NOTES), u"one\ntwo"_s);
        EXPECT_TRUE(qobject_cast<QAbstractButton*>(user.Item(ID_RADIO_B))->isChecked());
        EXPECT_EQ(user.FocusID(), ID_NAME);
        EXPECT_TRUE(user.AllSelected(ID_NAME));
        user.Type(u"Jones"_s); // typing replaces the selected text
        EXPECT_EQ(user.Text(ID_NAME), u"Jones"_s);
        user.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strName, "Jones");
    EXPECT_EQ(dlg.m_strNotes, "one\r\ntwo");
    EXPECT_EQ(dlg.m_nRadio, 1);
}

TEST_F(DialogTest, TabOrderIsTableOrderAndSelectsWhatItEnters) {
    dlg.m_strNotes = "one\r\ntwo";
    script.Then([](DialogUser& user) {
        std::vector<int> order;
        // Focus starts on the name field. Eight steps visit the other stops and the ninth comes
        // back round to the name.
        for (int i = 0; i < 9; ++i) {
            user.Tab();
            order.push_back(user.FocusID());
            if (user.FocusID() == ID_NOTES) {
                EXPECT_TRUE(user.AllSelected(ID_NOTES)) << "a several-line field too";
            }
        }
        // Labels and disabled fields are passed over; a radio group is one stop, on its marked
        // button.
        EXPECT_THAT(order, ElementsAre(ID_COUNT, ID_AMOUNT, ID_LIST, ID_NOTES, ID_RADIO_B, IDOK,
                                       IDCANCEL, ID_OTHER, ID_NAME));
        EXPECT_TRUE(user.AllSelected(ID_NAME));
        user.Tab();
        EXPECT_TRUE(user.AllSelected(ID_COUNT));
        user.Esc();
    });
    dlg.DoModal();
}

TEST_F(DialogTest, DropDownListIsSortedWithoutAChoiceAndChoosesByPrefix) {
    script.Then([](DialogUser& user) {
        auto* pList = qobject_cast<QComboBox*>(user.Item(ID_LIST));
        // Sorted without regard to case: by character code "gas" would come last, after the
        // capitals.
        EXPECT_EQ(Items(pList), QStringList({u"gas"_s, u"Other"_s, u"Tires"_s, u"Tolls"_s}));
        EXPECT_EQ(pList->currentIndex(), -1);
        CTestDlg& d = static_cast<CTestDlg&>(user.Dialog());
        // With nothing chosen, a read succeeds and gives the empty string.
        ASSERT_TRUE(d.UpdateData(true));
        EXPECT_EQ(d.m_strItem, "");

        // Each case starts from what the one before left in the list. An empty text and "xyz"
        // choose nothing, so "Tires" stays. "t" fits both "Tires" and "Tolls" and gives the first
        // in sorted order; "to" is needed to reach "Tolls".
        const struct {
            const char* written;
            const char* shown;
        } cases[] = {{"TI", "Tires"}, {"", "Tires"},   {"xyz", "Tires"},
                     {"t", "Tires"},  {"to", "Tolls"}, {"G", "gas"}};
        for (const auto& c : cases) {
            d.m_strItem = c.written;
            d.UpdateData(false);
            EXPECT_EQ(pList->currentText().toStdString(), c.shown) << c.written;
        }
        user.Esc();
    });
    dlg.DoModal();
}

TEST_F(DialogTest, RadioGroupIsTheIndexOfItsMarkedButtonOrMinusOne) {
    dlg.m_nRadio = -1;
    script.Then([&](DialogUser& user) {
        auto* pA = qobject_cast<QAbstractButton*>(user.Item(ID_RADIO_A));
        auto* pB = qobject_cast<QAbstractButton*>(user.Item(ID_RADIO_B));
        EXPECT_FALSE(pA->isChecked());
        EXPECT_FALSE(pB->isChecked());
        // Reading a group without a mark must keep -1 and not fall back to the first button.
        ASSERT_TRUE(dlg.UpdateData(true));
        EXPECT_EQ(dlg.m_nRadio, -1);
        // B is marked first so that the click on A has a mark to take away; OK then reads index 0.
        user.Click(ID_RADIO_B);
        user.Click(ID_RADIO_A);
        EXPECT_FALSE(pB->isChecked()) << "one group, one mark";
        user.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nRadio, 0);
}

TEST_F(DialogTest, RefusedFieldStopsThePassAndKeepsTheDialogOpen) {
    dlg.m_fAmount = 3.0f;
    script.Then([&](DialogUser& user) {
        user.Fill(ID_NAME, u"Brown"_s);
        // The leading digits do not save it: the whole text has to be a number, and the refused
        // text stays in the field for the user to correct.
        user.Fill(ID_COUNT, u"12abc"_s);
        user.Fill(ID_AMOUNT, u"4.5"_s);
        user.Click(IDOK);
        EXPECT_FALSE(user.Ended());
        EXPECT_THAT(messages.Texts(), ElementsAre(u"Please enter an integer."_s));
        EXPECT_EQ(user.FocusID(), ID_COUNT);
        EXPECT_TRUE(user.AllSelected(ID_COUNT));
        EXPECT_EQ(user.Text(ID_COUNT), u"12abc"_s);
        // Read up to the refused field, not beyond it.
        EXPECT_EQ(dlg.m_strName, "Brown");
        // Still the value set before the dialog opened, though the field already shows 4.5.
        EXPECT_EQ(dlg.m_fAmount, 3.0f);

        // The refused text is left selected, so typing replaces "12abc" and does not add to it.
        user.Type(u"12"_s);
        // Well formed but too large for a float, whose limit is about 3.4e38, so it is refused
        // like a text that is no number.
        user.Fill(ID_AMOUNT, u"1e39"_s);
        user.Click(IDOK);
        EXPECT_EQ(messages.Texts().back(), u"Please enter a number."_s);
        EXPECT_EQ(user.FocusID(), ID_AMOUNT);
        // Blanks around a number are accepted, and this pass reads to the end.
        user.Fill(ID_AMOUNT, u" 12.50 "_s);
        user.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_lCount, 12);
    EXPECT_EQ(dlg.m_fAmount, 12.5f);
}

TEST_F(DialogTest, EnterAndEscape) {
    int nOther = 0;
    dlg.OnCommand(ID_OTHER, [&] { ++nOther; });
    script.Then([&](DialogUser& user) {
        // No default button: Enter in a one-line field is the OK command, which reads and ends.
        user.Click(ID_NOTES);
        user.Type(u"a"_s);
        user.Enter();
        user.Type(u"b"_s);
        EXPECT_EQ(user.Text(ID_NOTES), u"a\nb"_s) << "a several-line field takes Enter";
        user.Tab();
        EXPECT_EQ(user.FocusID(), ID_RADIO_B) << "Tab leaves a several-line field";
        user.Click(ID_OTHER);
        user.Enter();
        // One press from the click and one from Enter, as the click left the focus on the button.
        EXPECT_EQ(nOther, 2) << "a click and Enter on a button both press it";
        user.CloseBox();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_nCanceled, 1);

    // The same dialog object is shown again, so the cancel count goes on from 1 to 2.
    script.Then([](DialogUser& user) { user.Esc(); });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_nCanceled, 2);

    script.Then([](DialogUser& user) {
        user.Fill(ID_COUNT, u"7"_s);
        user.Enter();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_lCount, 7);
}

TEST_F(DialogTest, FailedFocusCheckTakesTheFocusBackAndCancelsTheClick) {
    int nChecks = 0;
    // The member has to be read from the field first, as the test for an empty name looks at the
    // member. The focus goes back only after the message has been closed.
    dlg.OnKillFocus(ID_NAME, [&] {
        ++nChecks;
        dlg.UpdateData(true);
        if (dlg.m_strName.IsEmpty()) {
            AfxMessageBox(u"Name needed"_s);
            dlg.GotoDlgCtrl(dlg.GetDlgItem(ID_NAME));
        }
    });
    // Leaving the count field would check too, if a check could start inside another.
    int nCountChecks = 0;
    dlg.OnKillFocus(ID_COUNT, [&] { ++nCountChecks; });
    // Each message now takes the focus away while the check is still running, which is when a
    // second check could be set off.
    messages.WhileShown(TakingFocus());
    script.Then([&](DialogUser& user) {
        user.Fill(ID_NAME, u""_s);
        user.Key(Qt::Key_Delete);
        user.Click(ID_COUNT);
        // One click sets off one check. Although the click was on the count field, the focus ends
        // on the name, and the count field's own check has not run.
        EXPECT_EQ(nChecks, 1);
        EXPECT_EQ(nCountChecks, 0);
        EXPECT_EQ(user.FocusID(), ID_NAME);

        user.Click(IDCANCEL);
        EXPECT_FALSE(user.Ended()) << "the button whose click failed the check does nothing";
        EXPECT_EQ(nChecks, 2);
        EXPECT_EQ(messages.Texts().size(), 2u);
        EXPECT_EQ(user.FocusID(), ID_NAME);

        // With a name in the field the third check passes, so this click does reach Cancel; it is
        // the only one of the two that is counted.
        user.Type(u"X"_s);
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(nChecks, 3);
    EXPECT_EQ(dlg.m_nCanceled, 1);
}

// Clicking Cancel moves the focus and so runs the check, but Esc leaves the focus where it is. The
// check must not run while the dialog closes either.
TEST_F(DialogTest, EscapeEndsWithoutCheckingTheField) {
    int nChecks = 0;
    dlg.OnKillFocus(ID_NAME, [&] { ++nChecks; });
    script.Then([](DialogUser& user) { user.Esc(); });
    dlg.DoModal();
    EXPECT_EQ(nChecks, 0);
}

TEST_F(DialogTest, FieldsRefuseCharactersALogCannotHoldWithABeep) {
    int nBeeps = 0;
    // Held in a variable to the end of the test, as the replacement lasts only as long as this
    // object.
    const auto beeps = BeepSinkSeam().Replace([&] { ++nBeeps; });
    script.Then([&](DialogUser& user) {
        // Windows-1252 has the accented e and the euro sign, but neither the Chinese character nor
        // the Greek Delta, hence two beeps.
        user.Fill(ID_NAME, u"Caf\u00e9 \u20ac\u4e2d\u0394"_s);
        EXPECT_EQ(user.Text(ID_NAME), u"Caf\u00e9 \u20ac"_s);
        EXPECT_EQ(nBeeps, 2) << "each refused key";

        QApplication::clipboard()->setText(u"ok \u4e2d"_s);
        user.Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(user.Text(ID_NAME), u"Caf\u00e9 \u20ac"_s) << "a paste that cannot be held";
        // A refused paste beeps once, however long it is: "ok " could be held, but is not put in
        // without the rest.
        EXPECT_EQ(nBeeps, 3);

        user.Click(ID_NOTES);
        user.Type(u"\u0394x\u00fc"_s);
        // Only the Delta is refused; the x and the accented u typed after it are kept.
        EXPECT_EQ(nBeeps, 4);
        user.Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(user.Text(ID_NOTES), u"x\u00fc"_s) << "refused whole, not in part";
        EXPECT_EQ(nBeeps, 5);
        QApplication::clipboard()->setText(u"\u2019s"_s);
        user.Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(user.Text(ID_NOTES), u"x\u00fc\u2019s"_s);
        EXPECT_EQ(nBeeps, 5);
        user.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The members hold one Windows-1252 byte a character: E9 and 80 here, FC and 92 below. A \x
    // escape takes in every hex digit that follows, so a letter from a to f straight after one
    // would change the byte.
    EXPECT_EQ(dlg.m_strName, "Caf\xe9 \x80");
    EXPECT_EQ(dlg.m_strNotes, "x\xfc\x92s");
}

TEST_F(DialogTest, AltWithALetterTypesNothingAndBeeps) {
    int nBeeps = 0;
    const auto beeps = BeepSinkSeam().Replace([&] { ++nBeeps; });
    script.Then([&](DialogUser& user) {
        // The list is included because a plain letter there would choose an item, O giving "Other"
        // and T "Tires"; its text must stay empty.
        for (const int nID : {ID_NAME, ID_NOTES, ID_LIST}) {
            user.Dialog().GetDlgItem(nID)->setFocus();
            user.Key(Qt::Key_O, Qt::AltModifier);
            user.Key(Qt::Key_T, Qt::AltModifier | Qt::ShiftModifier);
        }
        EXPECT_EQ(user.Text(ID_NAME), u"Smith"_s);
        EXPECT_EQ(user.Text(ID_NOTES), QString());
        EXPECT_EQ(user.Text(ID_LIST), QString());
        // Three fields with two keys each.
        EXPECT_EQ(nBeeps, 6);
        user.Esc();
    });
    dlg.DoModal();
}

TEST_F(DialogTest, EveryShowingStartsFromTheTemplate) {
    script.Then([](DialogUser& user) { user.Esc(); });
    script.Then([](DialogUser& user) {
        // Four items are added on every showing, so a list kept from the first one would hold
        // eight by now.
        EXPECT_EQ(qobject_cast<QComboBox*>(user.Item(ID_LIST))->count(), 4);
        user.Esc();
    });
    dlg.DoModal();
    dlg.DoModal();
}

} // namespace

namespace {

const DialogTemplate& AccessKeyTemplate() {
    using enum ControlKind;
    static const DialogTemplate tmpl{901,
                                     "Access Keys",
                                     10,
                                     10,
                                     120,
                                     40,
                                     "MS Sans Serif",
                                     8,
                                     DS_MODALFRAME,
                                     {
                                         {ID_NAME, edit, "", 5, 5, 60, 12},
                                         {ID_OTHER, pushButton, "&Go on", 70, 5, 40, 14},
                                         {IDCANCEL, pushButton, "Cancel", 70, 22, 40, 14},
                                     }};
    return tmpl;
}

// A dialog whose one field must not be left empty, and a button with an access key.
class CAccessKeyDlg : public CDialog {
public:
    CAccessKeyDlg() : CDialog(AccessKeyTemplate()) {
        OnCommand(ID_OTHER, [this] {
            m_pressedWith = GetDlgControl<QLineEdit>(ID_NAME).text();
            EndDialog(IDOK);
        });
        OnKillFocus(ID_NAME, [this] {
            if (GetDlgControl<QLineEdit>(ID_NAME).text().isEmpty()) {
                AfxMessageBox(u"Name needed"_s);
                GotoDlgCtrl(GetDlgItem(ID_NAME));
            }
        });
    }
    QString m_pressedWith;
};

// The access key presses its button from a field as a click would: the field's check first,
// and a check that keeps the focus cancels the press.
TEST(DialogAccessKeys, AButtonsAccessKeyPressesItOnceTheFieldsCheckLetsGo) {
    MessageRecorder messages;
    messages.WhileShown(TakingFocus());
    ModalScript script;
    CAccessKeyDlg dlg;
    script.Then([&](DialogUser& user) {
        user.Dialog().GetDlgItem(ID_NAME)->setFocus();
        user.Key(Qt::Key_G, Qt::AltModifier);
        EXPECT_FALSE(QTest::qWaitFor([&] { return user.Ended(); }, 300));
        EXPECT_THAT(messages.Texts(), ElementsAre(u"Name needed"_s));
        EXPECT_EQ(user.FocusID(), ID_NAME);
        user.Type(u"Smith"_s);
        user.Key(Qt::Key_G, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return user.Ended(); }));
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_pressedWith, u"Smith"_s);
}

} // namespace
