// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/DialogLayout.h"
#include "resources/PrintOptionsTemplate.h"
#include "support/MessageRecorder.h"
#include "support/ModalScript.h"
#include "views/PrintOptionsDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString bothDates =
    u"Both ending and beginning dates must be entered in the proper format."_s;
const QString dateFormat = u"Date format must be mm/dd/yy\nExample : 04/18/94"_s;

void Activate(DialogUser& user) {
    QApplication::setActiveWindow(&user.Dialog());
    user.Dialog().setFocus();
}

bool Marked(DialogUser& user, int nID) {
    auto* pButton = qobject_cast<QAbstractButton*>(user.Item(nID));
    return pButton && pButton->isChecked();
}

TEST(PrintOptions, OpensEmptyWithNeitherMarkedAndByDateGoesOnToTheBeginning) {
    MessageRecorder messages;
    ModalScript script;
    script.Then([](DialogUser& user) {
        Activate(user);
        EXPECT_EQ(user.Dialog().windowTitle(), u"Log Printing Options"_s);
        EXPECT_FALSE(Marked(user, IDC_PRINT_WHOLE));
        EXPECT_FALSE(Marked(user, IDC_PRINT_BYDATE));
        EXPECT_EQ(user.Text(IDC_BEGINDATE), QString());
        EXPECT_EQ(user.Text(IDC_ENDDATE), QString());
        // The group is one stop after Cancel, on its first button while neither is marked.
        user.Click(IDC_BEGINDATE);
        const int order[] = {IDC_ENDDATE, IDOK, IDCANCEL, IDC_PRINT_WHOLE, IDC_BEGINDATE};
        for (int nID : order) {
            user.Tab();
            EXPECT_EQ(user.FocusID(), nID);
        }
        user.Click(IDC_PRINT_WHOLE);
        EXPECT_EQ(user.FocusID(), IDC_PRINT_WHOLE);
        user.Click(IDC_PRINT_BYDATE);
        EXPECT_TRUE(Marked(user, IDC_PRINT_BYDATE));
        EXPECT_FALSE(Marked(user, IDC_PRINT_WHOLE));
        EXPECT_EQ(user.FocusID(), IDC_BEGINDATE);
        user.Esc();
    });
    CPrintOptionsDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(messages.Texts().empty());
}

// The arrow keys mark the other button and stay on it; the stop moves with the mark. Space, like
// a click, goes on from "by date" to the beginning date.
TEST(PrintOptions, TheArrowKeysChooseAndTheStopFollowsTheChoice) {
    MessageRecorder messages;
    ModalScript script;
    script.Then([](DialogUser& user) {
        Activate(user);
        user.Click(IDC_ENDDATE);
        user.Tab();
        user.Tab();
        user.Tab();
        ASSERT_EQ(user.FocusID(), IDC_PRINT_WHOLE);
        user.Key(Qt::Key_Down);
        EXPECT_TRUE(Marked(user, IDC_PRINT_BYDATE));
        EXPECT_FALSE(Marked(user, IDC_PRINT_WHOLE));
        EXPECT_EQ(user.FocusID(), IDC_PRINT_BYDATE);
        user.Tab();
        EXPECT_EQ(user.FocusID(), IDC_BEGINDATE);
        user.Key(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(user.FocusID(), IDC_PRINT_BYDATE);
        user.Key(Qt::Key_Up);
        EXPECT_TRUE(Marked(user, IDC_PRINT_WHOLE));
        EXPECT_FALSE(Marked(user, IDC_PRINT_BYDATE));
        EXPECT_EQ(user.FocusID(), IDC_PRINT_WHOLE);
        user.Key(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(user.FocusID(), IDCANCEL);
        user.Tab();
        EXPECT_EQ(user.FocusID(), IDC_PRINT_WHOLE);
        user.Key(Qt::Key_Up);
        EXPECT_TRUE(Marked(user, IDC_PRINT_BYDATE));
        EXPECT_EQ(user.FocusID(), IDC_PRINT_BYDATE);
        user.Key(Qt::Key_Space);
        EXPECT_TRUE(Marked(user, IDC_PRINT_BYDATE));
        EXPECT_EQ(user.FocusID(), IDC_BEGINDATE);
        user.Fill(IDC_BEGINDATE, u"01/01/94"_s);
        user.Fill(IDC_ENDDATE, u"03/31/94"_s);
        user.Enter();
    });
    CPrintOptionsDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nPrintRange, 1);
    EXPECT_TRUE(messages.Texts().empty());
}

// OK with each choice: either the dialog ends with the choice, or it says why not, puts the
// focus on the box to mend and stays open.
TEST(PrintOptions, OkChecksTheDatesOnlyWhenPrintingByDate) {
    struct Case {
        const char* name;
        int nMark; // 0: neither
        QString begin;
        QString end;
        QString message; // empty: the dialog ends
        int nFocus;
        int nRange;
    };
    const Case cases[] = {
        {"no ending", IDC_PRINT_BYDATE, u"01/01/94"_s, {}, bothDates, IDC_ENDDATE, 1},
        {"no beginning", IDC_PRINT_BYDATE, {}, u"01/31/94"_s, bothDates, IDC_ENDDATE, 1},
        {"a beginning that is no date", IDC_PRINT_BYDATE, u"4/5/94"_s, u"04/30/94"_s, dateFormat,
         IDC_BEGINDATE, 1},
        {"an ending that is no date", IDC_PRINT_BYDATE, u"04/01/94"_s, u"04/30/1994"_s, dateFormat,
         IDC_ENDDATE, 1},
        {"two dates", IDC_PRINT_BYDATE, u"01/01/94"_s, u"03/31/94"_s, {}, 0, 1},
        {"a beginning after the ending", IDC_PRINT_BYDATE, u"03/31/94"_s, u"01/01/94"_s,
         u"The beginning date 03/31/94 is after the ending date 01/01/94, so nothing would be "
         u"printed."_s,
         IDC_BEGINDATE, 1},
        {"across a year end", IDC_PRINT_BYDATE, u"12/01/93"_s, u"01/31/94"_s, {}, 0, 1},
        {"one day", IDC_PRINT_BYDATE, u"01/31/94"_s, u"01/31/94"_s, {}, 0, 1},
        {"the whole log ignores the boxes", IDC_PRINT_WHOLE, u"junk"_s, {}, {}, 0, 0},
        {"neither marked", 0, {}, {}, {}, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageRecorder messages;
        ModalScript script;
        script.Then([&](DialogUser& user) {
            Activate(user);
            if (c.nMark)
                user.Click(c.nMark);
            if (!c.begin.isEmpty())
                user.Fill(IDC_BEGINDATE, c.begin);
            if (!c.end.isEmpty())
                user.Fill(IDC_ENDDATE, c.end);
            user.Click(IDOK);
            if (c.message.isEmpty())
                return;
            EXPECT_FALSE(user.Ended());
            EXPECT_EQ(user.FocusID(), c.nFocus);
            if (c.message == dateFormat) {
                EXPECT_EQ(user.Text(c.nFocus), QString());
            } else if (c.message != bothDates) {
                // The bounds stay as typed, the beginning selected to be typed over.
                EXPECT_EQ(user.Text(IDC_BEGINDATE), c.begin);
                EXPECT_EQ(user.Text(IDC_ENDDATE), c.end);
                EXPECT_TRUE(user.AllSelected(IDC_BEGINDATE));
            }
            user.Esc();
        });
        CPrintOptionsDlg dlg;
        const int nResult = dlg.DoModal();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.Texts().empty());
            EXPECT_EQ(nResult, IDOK);
            EXPECT_EQ(dlg.m_nPrintRange, c.nRange);
            EXPECT_EQ(dlg.m_strBeginDate, CString(c.begin.toLatin1().constData()));
            EXPECT_EQ(dlg.m_strEndDate, CString(c.end.toLatin1().constData()));
        } else {
            EXPECT_EQ(nResult, IDCANCEL);
            EXPECT_EQ(messages.Texts(), std::vector<QString>{c.message});
        }
    }
}

// Enter in a date box is OK where the user is: a refused bound keeps the focus on its box, and
// once mended Enter prints by the dates typed.
TEST(PrintOptions, EnterIsOkWithTheFocusLeftInTheBox) {
    MessageRecorder messages;
    ModalScript script;
    script.Then([](DialogUser& user) {
        Activate(user);
        user.Click(IDC_PRINT_BYDATE);
        user.Type(u"12/01/94"_s);
        user.Tab();
        user.Type(u"1/31/95"_s);
        user.Enter();
        EXPECT_FALSE(user.Ended());
        EXPECT_EQ(user.FocusID(), IDC_ENDDATE);
        user.Type(u"01/31/95"_s);
        user.Enter();
    });
    CPrintOptionsDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(messages.Texts(), std::vector<QString>{dateFormat});
    EXPECT_EQ(dlg.m_nPrintRange, 1);
    EXPECT_EQ(dlg.m_strBeginDate, "12/01/94");
    EXPECT_EQ(dlg.m_strEndDate, "01/31/95");
}

// For a trip log with trips of other kinds the dialog has a Kind drop-down below the rest, which
// keep their places and tab order; Tab reaches it after the ending date. Without kinds it has
// none, and is as tall as ever.
TEST(PrintOptions, AKindDropDownBelowTheRestWhenTheLogHasKinds) {
    const struct {
        QString choice; // empty: left as it opened
        std::optional<TripKind> kind;
    } cases[] = {{{}, std::nullopt}, {u"Medical"_s, TripKind::medical}, {u"All kinds"_s, {}}};
    QRect plainOk;
    QSize plainSize;
    MessageRecorder messages;
    {
        ModalScript script;
        script.Then([&](DialogUser& user) {
            EXPECT_EQ(FindDlgItem(user.Dialog(), IDC_PRINT_KIND), nullptr);
            plainOk = user.Item(IDOK)->geometry();
            plainSize = user.Dialog().size();
            user.Esc();
        });
        CPrintOptionsDlg dlg;
        dlg.DoModal();
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice.toStdString());
        ModalScript script;
        script.Then([&](DialogUser& user) {
            Activate(user);
            const auto* pBox = qobject_cast<QComboBox*>(user.Item(IDC_PRINT_KIND));
            ASSERT_NE(pBox, nullptr);
            QStringList items;
            for (int i = 0; i < pBox->count(); ++i)
                items << pBox->itemText(i);
            EXPECT_EQ(items, (QStringList{u"All kinds"_s, u"Business"_s, u"Personal"_s,
                                          u"Commute"_s, u"Medical"_s, u"Charity"_s, u"Moving"_s}));
            EXPECT_EQ(pBox->currentText(), u"All kinds"_s);
            EXPECT_EQ(user.Item(IDOK)->geometry(), plainOk);
            EXPECT_EQ(user.Dialog().width(), plainSize.width());
            EXPECT_GT(user.Dialog().height(), plainSize.height());
            EXPECT_GT(pBox->geometry().top(), user.Item(IDC_ENDDATE)->geometry().bottom());
            user.Click(IDC_ENDDATE);
            for (const int nID : {int{IDC_PRINT_KIND}, int{IDOK}}) {
                user.Tab();
                EXPECT_EQ(user.FocusID(), nID);
            }
            user.Click(IDC_PRINT_WHOLE);
            if (!c.choice.isEmpty())
                user.Choose(IDC_PRINT_KIND, c.choice);
            user.Click(IDOK);
        });
        CPrintOptionsDlg dlg(nullptr, true);
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_nPrintRange, 0);
        EXPECT_EQ(dlg.m_kind, c.kind);
    }
    EXPECT_TRUE(messages.Texts().empty());
}

// A trip list of a log with a history offers its corrected trips' earlier values, below the Kind
// when there is one: checked, they are asked for; left alone, not.
TEST(PrintOptions, TheEarlierValuesBoxBelowTheKind) {
    for (const bool bKinds : {false, true}) {
        for (const bool bCheck : {false, true}) {
            SCOPED_TRACE(std::to_string(bKinds) + " " + std::to_string(bCheck));
            ModalScript script;
            script.Then([&](DialogUser& user) {
                Activate(user);
                QWidget* pBox = user.Item(IDC_PRINT_EARLIER);
                ASSERT_NE(pBox, nullptr);
                EXPECT_FALSE(Marked(user, IDC_PRINT_EARLIER));
                const int nAbove = bKinds ? IDC_PRINT_KIND : IDC_ENDDATE;
                EXPECT_GT(pBox->geometry().top(), user.Item(nAbove)->geometry().bottom());
                EXPECT_LE(pBox->geometry().bottom(), user.Dialog().height());
                if (bCheck)
                    user.Click(IDC_PRINT_EARLIER);
                user.Click(IDOK);
            });
            CPrintOptionsDlg dlg(nullptr, bKinds, true);
            EXPECT_EQ(dlg.DoModal(), IDOK);
            EXPECT_EQ(dlg.m_bEarlier, bCheck);
        }
    }
    ModalScript script;
    script.Then([](DialogUser& user) {
        EXPECT_EQ(FindDlgItem(user.Dialog(), IDC_PRINT_EARLIER), nullptr);
        user.Esc();
    });
    CPrintOptionsDlg dlg(nullptr, true);
    dlg.DoModal();
}

} // namespace
