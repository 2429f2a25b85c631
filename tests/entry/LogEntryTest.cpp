// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntryFixture.h"
#include "entry/EntryCommands.h"
#include "resources/EntryDialogs.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gmock/gmock.h>

#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

const QString dateMessage = u"Date format must be mm/dd/yy\nExample : 04/18/94"_s;
const QString mileageMessage = u"Ending Mileage must be greater than Starting Mileage"_s;

class LogEntry : public EntryTest {
protected:
    void OpenTrip(std::int32_t lStart, const char* memo) {
        // An ending mileage of 0 is what makes the trip open, so the dialog offers its values
        // again the next time.
        doc.m_lastTrip.Set("01/01/94", lStart, 0, 0, memo);
    }
};

TEST_F(LogEntry, OpensWithTodayAndZerosFocusedOnTheStartingMileage) {
    script.Then([](DialogUser& user) {
        EXPECT_EQ(user.Dialog().windowTitle(), u"Log Entry"_s);
        EXPECT_EQ(user.Text(IDC_DATE), u"04/18/94"_s);
        EXPECT_EQ(user.Text(IDC_STARTING), u"0"_s);
        EXPECT_EQ(user.Text(IDC_ENDING), u"0"_s);
        EXPECT_EQ(user.Text(IDC_TOTAL), u"0"_s);
        EXPECT_EQ(user.Text(IDC_MEMO), u""_s);
        EXPECT_FALSE(user.Item(IDC_TOTAL)->isEnabled());
        EXPECT_EQ(user.FocusID(), IDC_STARTING);
        EXPECT_TRUE(user.AllSelected(IDC_STARTING));
        // Neither button is the default one, so Enter in a field is free to move the focus instead
        // of closing the dialog.
        for (int nID : {int(IDC_ENTRY_OK), int(IDCANCEL)})
            EXPECT_FALSE(qobject_cast<QPushButton*>(user.Item(nID))->isDefault());
        user.Esc();
    });
    EXPECT_FALSE(EnterTrip(doc));
}

TEST_F(LogEntry, OpenTripThenCompleteIt) {
    OpenTrip(0, "");
    // Miles to date count from here: once the trip ends at 1100 they are 1100 - 1000 = 100.
    doc.m_lBeginMileage = 1000;
    script.Then([](DialogUser& user) {
        user.Fill(IDC_STARTING, u"1000"_s);
        user.Fill(IDC_MEMO, u"to the depot"_s);
        user.Click(IDC_ENTRY_OK);
    });
    ASSERT_TRUE(EnterTrip(doc));
    EXPECT_EQ(doc.m_lastTrip.m_bComplete, 0);
    EXPECT_EQ(doc.m_lastTrip.m_lStartMileage, 1000);
    EXPECT_EQ(doc.m_lastTrip.m_lEndMileage, 0);
    EXPECT_EQ(doc.m_lastTrip.m_strDate, "04/18/94");
    // An open trip is not listed and adds no business miles until it gets its ending mileage.
    EXPECT_TRUE(doc.m_tripList.IsEmpty());
    EXPECT_EQ(doc.m_lBusinessMileage, 0);

    today.Set(QDate(1994, 4, 19));
    script.Then([](DialogUser& user) {
        // The open trip is offered with today's date, not its own.
        EXPECT_EQ(user.Text(IDC_DATE), u"04/19/94"_s);
        EXPECT_EQ(user.Text(IDC_STARTING), u"1000"_s);
        EXPECT_EQ(user.Text(IDC_ENDING), u"0"_s);
        EXPECT_EQ(user.Text(IDC_MEMO), u"to the depot"_s);
        user.Fill(IDC_ENDING, u"1100"_s);
        // Leaving the ending field is what computes the total, here 1100 - 1000 = 100.
        user.Tab();
        EXPECT_EQ(user.Text(IDC_TOTAL), u"100"_s);
        user.Click(IDC_ENTRY_OK);
    });
    ASSERT_TRUE(EnterTrip(doc));
    EXPECT_EQ(doc.m_lastTrip.m_bComplete, 1);
    ASSERT_EQ(doc.m_tripList.GetCount(), 1);
    const CTrip& listed = Tail<CTrip>(doc.m_tripList);
    // The list holds an object of its own, so the next trip can overwrite m_lastTrip without
    // changing the listed one.
    EXPECT_NE(&listed, &doc.m_lastTrip);
    EXPECT_EQ(listed.m_strDate, "04/19/94");
    EXPECT_EQ(listed.m_lStartMileage, 1000);
    EXPECT_EQ(listed.m_lEndMileage, 1100);
    EXPECT_EQ(listed.m_lTotalMileage, 100);
    EXPECT_EQ(listed.m_strMemo, "to the depot");
    EXPECT_EQ(doc.m_lBusinessMileage, 100);
    EXPECT_EQ(doc.m_lLastMileage, 1100);
    EXPECT_EQ(doc.m_lMilesToDate, 100);
    EXPECT_TRUE(messages.Texts().empty());

    // After a complete trip nothing is carried over.
    script.Then([](DialogUser& user) {
        for (int nID : {IDC_STARTING, IDC_ENDING, IDC_TOTAL})
            EXPECT_EQ(user.Text(nID), u"0"_s);
        EXPECT_EQ(user.Text(IDC_MEMO), u""_s);
        user.Esc();
    });
    EXPECT_FALSE(EnterTrip(doc));
}

TEST_F(LogEntry, CancelEscAndCloseBoxChangeNothing) {
    const std::function<void(DialogUser&)> ways[] = {
        [](DialogUser& user) { user.Click(IDCANCEL); },
        [](DialogUser& user) { user.Esc(); },
        [](DialogUser& user) { user.CloseBox(); },
    };
    OpenTrip(500, "open");
    AddTrip("01/01/94", 100, 500);
    for (const auto& way : ways) {
        // Capturing by reference is sound because the step runs inside the EnterTrip call below,
        // while this turn's way still exists.
        script.Then([&](DialogUser& user) {
            user.Fill(IDC_STARTING, u"600"_s);
            user.Fill(IDC_ENDING, u"700"_s);
            // The Tab makes the dialog compute a total before it is left, so the test also covers
            // values already worked out but not confirmed.
            user.Tab();
            way(user);
        });
        EXPECT_FALSE(EnterTrip(doc));
        EXPECT_EQ(doc.m_lastTrip.m_lStartMileage, 500);
        EXPECT_EQ(doc.m_lastTrip.m_bComplete, 0);
        EXPECT_EQ(doc.m_tripList.GetCount(), 1);
    }
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(LogEntry, DateCheckEmptiesAndHoldsTheField) {
    script.Then([&](DialogUser& user) {
        user.Fill(IDC_DATE, u"4/18/94"_s);
        user.Tab();
        EXPECT_THAT(messages.Texts(), ElementsAre(dateMessage));
        EXPECT_EQ(user.FocusID(), IDC_DATE);
        EXPECT_EQ(user.Text(IDC_DATE), u""_s);

        user.Tab(); // empty fails again
        EXPECT_EQ(messages.Texts().size(), 2u);
        EXPECT_EQ(user.FocusID(), IDC_DATE);

        user.Click(IDCANCEL); // leaving by Cancel runs the check; the click does nothing
        EXPECT_EQ(messages.Texts().size(), 3u);
        EXPECT_FALSE(user.Ended());

        user.Type(u"04/19/94"_s);
        user.Click(IDC_ENTRY_OK);
    });
    ASSERT_TRUE(EnterTrip(doc));
    EXPECT_EQ(doc.m_lastTrip.m_strDate, "04/19/94");
}

TEST_F(LogEntry, MileageCheckOnLeavingTheEndingField) {
    const struct {
        const char* ending;
        bool refused;
        const char* endingAfter;
        const char* totalAfter;
    } cases[] = {
        {"0", false, "0", "0"},
        {"100", false, "100", "0"},
        {"250", false, "250", "150"},
        {"99", true, "0", "0"}, // the total follows the ending set to 0
    };
    script.Then([&](DialogUser& user) {
        user.Fill(IDC_STARTING, u"100"_s);
        for (const auto& c : cases) {
            messages.Clear();
            user.Fill(IDC_ENDING, QString::fromLatin1(c.ending));
            user.Tab();
            EXPECT_EQ(messages.Texts().size(), c.refused ? 1u : 0u) << c.ending;
            if (c.refused) {
                EXPECT_EQ(messages.Texts().front(), mileageMessage);
                EXPECT_EQ(user.FocusID(), IDC_ENDING);
            }
            EXPECT_EQ(user.Text(IDC_ENDING).toStdString(), c.endingAfter) << c.ending;
            EXPECT_EQ(user.Text(IDC_TOTAL).toStdString(), c.totalAfter) << c.ending;
        }
        user.Esc();
    });
    EnterTrip(doc);
}

TEST_F(LogEntry, LeavingTheEndingFieldRewritesOnlyTheFieldsWhoseTextChanges) {
    script.Then([](DialogUser& user) {
        user.Fill(IDC_DATE, u"04/18/94"_s);
        user.Fill(IDC_STARTING, u"500"_s);
        user.Fill(IDC_MEMO, u"Client visit"_s);
        user.Fill(IDC_ENDING, u"650"_s);
        user.Tab();
        EXPECT_EQ(user.FocusID(), IDC_MEMO);
        EXPECT_EQ(user.Text(IDC_TOTAL), u"150"_s);
        // The fields whose text stayed keep their caret and their undo.
        EXPECT_EQ(qobject_cast<QLineEdit*>(user.Item(IDC_DATE))->cursorPosition(), 8);
        EXPECT_EQ(qobject_cast<QLineEdit*>(user.Item(IDC_STARTING))->cursorPosition(), 3);
        EXPECT_TRUE(
            qobject_cast<QPlainTextEdit*>(user.Item(IDC_MEMO))->document()->isUndoAvailable());
        user.Esc();
    });
    EnterTrip(doc);
}

TEST_F(LogEntry, LettersInAMileageKeepTheDialogOpen) {
    script.Then([&](DialogUser& user) {
        user.Fill(IDC_STARTING, u"12abc"_s);
        user.Click(IDC_ENTRY_OK);
        EXPECT_FALSE(user.Ended());
        EXPECT_THAT(messages.Texts(), ElementsAre(u"Please enter an integer."_s));
        EXPECT_EQ(user.FocusID(), IDC_STARTING);
        EXPECT_TRUE(user.AllSelected(IDC_STARTING));

        // Leaving a bad ending shows only that refusal; the text stays for mending.
        messages.Clear();
        // The refused text is still selected, so this replaces "12abc" instead of adding to it.
        user.Type(u"100"_s);
        user.Fill(IDC_ENDING, u"x"_s);
        user.Tab();
        EXPECT_THAT(messages.Texts(), ElementsAre(u"Please enter an integer."_s));
        EXPECT_EQ(user.FocusID(), IDC_ENDING);
        EXPECT_EQ(user.Text(IDC_ENDING), u"x"_s);
        EXPECT_EQ(user.Text(IDC_STARTING), u"100"_s);
        user.Esc();
    });
    EXPECT_FALSE(EnterTrip(doc));
}

TEST_F(LogEntry, EnterMovesOnAndTheMemoTakesLineBreaks) {
    script.Then([](DialogUser& user) {
        // The dialog opens with the 0 of the starting mileage selected, so typing replaces it
        // without a Fill.
        user.Type(u"100"_s);
        user.Enter();
        EXPECT_EQ(user.FocusID(), IDC_ENDING);
        EXPECT_TRUE(user.AllSelected(IDC_ENDING));
        user.Type(u"130"_s);
        user.Enter(); // runs the mileage check on the way
        EXPECT_EQ(user.Text(IDC_TOTAL), u"30"_s);
        EXPECT_EQ(user.FocusID(), IDC_MEMO);
        user.Type(u"one"_s);
        // In the memo Enter breaks the line, so only Tab leads on to the OK button. There Enter
        // presses the button.
        user.Enter();
        user.Type(u"two"_s);
        user.Tab();
        EXPECT_EQ(user.FocusID(), IDC_ENTRY_OK);
        user.Enter();
    });
    ASSERT_TRUE(EnterTrip(doc));
    // The line break is stored as a carriage return and a line feed, whatever the edit control
    // uses itself.
    EXPECT_EQ(doc.m_lastTrip.m_strMemo, "one\r\ntwo");
    EXPECT_EQ(doc.m_lastTrip.m_lTotalMileage, 30);
}

// A field refused as it is left takes the focus back with all its text selected, so what is
// typed next replaces it.
TEST_F(LogEntry, AFieldRefusedOnLeavingIsSelected) {
    script.Then([this](DialogUser& user) {
        user.Type(u"100"_s);
        user.Tab();
        user.Type(u"abc"_s);
        user.Tab();
        EXPECT_THAT(messages.Texts(), ElementsAre(u"Please enter an integer."_s));
        EXPECT_EQ(user.FocusID(), IDC_ENDING);
        EXPECT_TRUE(user.AllSelected(IDC_ENDING));
        // 90 is a valid number but lies below the start of 100, so this is the other kind of
        // refusal: the field is reset to 0 instead of keeping its text.
        user.Type(u"90"_s);
        user.Tab();
        EXPECT_EQ(messages.Texts().back(), mileageMessage);
        EXPECT_EQ(user.FocusID(), IDC_ENDING);
        EXPECT_EQ(user.Text(IDC_ENDING), u"0"_s);
        EXPECT_TRUE(user.AllSelected(IDC_ENDING));
        // Were the 0 not selected, the digit would join it and the field would not read "9".
        user.Type(u"9"_s);
        EXPECT_EQ(user.Text(IDC_ENDING), u"9"_s);
        user.Esc();
    });
    EXPECT_FALSE(EnterTrip(doc));
}

class LogEntryOrder : public LogEntry {
protected:
    // `bYearStart`: the reading at the start of the trip's year is offered, and cancelled.
    bool Enter(const QString& date, const QString& start, const QString& end,
               bool bYearStart = false) {
        script.Then([=](DialogUser& user) {
            user.Fill(IDC_DATE, date);
            user.Fill(IDC_STARTING, start);
            user.Fill(IDC_ENDING, end);
            user.Click(IDC_ENTRY_OK);
        });
        if (bYearStart)
            script.Then([](DialogUser& user) { user.Esc(); });
        return EnterTrip(doc);
    }
};

TEST_F(LogEntryOrder, ATripDatedTodayGoesToTheEnd) {
    // Only a trip dated today is appended without a look at the other dates, so the test picks a
    // day that lies before a trip already listed.
    today.Set(QDate(1995, 1, 2));
    AddTrip("12/31/94", 100, 200);
    AddTrip("01/05/95", 200, 210); // written down ahead
    ASSERT_TRUE(Enter(u"01/02/95"_s, u"210"_s, u"220"_s));
    // This date is not today's, so the trip goes before the first later one, 01/05/95. The trip of
    // 01/02/95 stays at the tail, where it was appended.
    ASSERT_TRUE(Enter(u"01/01/95"_s, u"220"_s, u"230"_s));
    EXPECT_THAT(Dates<CTrip>(doc.m_tripList),
                ElementsAre("12/31/94", "01/01/95", "01/05/95", "01/02/95"));
}

// Trips entered in turn (none dated today), the order they are listed in and the log's totals.
// The first trip of a new year offers the reading at its start, which is cancelled here.
TEST_F(LogEntryOrder, TripsAreListedInCalendarOrderAndTheTotalsFollow) {
    const struct {
        std::vector<std::tuple<QString, QString, QString>> entered;
        QString offeredAfter;
        std::vector<std::string> listed;
        std::int32_t lBegin;
        std::int32_t lLast;
        std::int32_t lToDate;
        const char* pct;
    } cases[] = {
        {{{u"12/20/94"_s, u"500"_s, u"600"_s},
          {u"12/28/94"_s, u"600"_s, u"700"_s},
          {u"01/03/95"_s, u"700"_s, u"800"_s}},
         u"01/03/95"_s,
         {"12/20/94", "12/28/94", "01/03/95"},
         500,
         800,
         300,
         "100.00"},
        // A December trip written down after January's goes before it.
        {{{u"12/20/94"_s, u"500"_s, u"600"_s},
          {u"01/03/95"_s, u"700"_s, u"800"_s},
          {u"12/28/94"_s, u"600"_s, u"650"_s}},
         u"01/03/95"_s,
         {"12/20/94", "12/28/94", "01/03/95"},
         500,
         800,
         300,
         "83.33"},
        {{{u"12/31/99"_s, u"100"_s, u"200"_s}, {u"01/01/00"_s, u"200"_s, u"300"_s}},
         u"01/01/00"_s,
         {"12/31/99", "01/01/00"},
         100,
         300,
         200,
         "100.00"},
    };
    for (const auto& c : cases) {
        doc.DeleteContents();
        for (const auto& [date, start, end] : c.entered)
            ASSERT_TRUE(Enter(date, start, end, date == c.offeredAfter)) << date.toStdString();
        SCOPED_TRACE(std::get<0>(c.entered.back()).toStdString());
        EXPECT_THAT(Dates<CTrip>(doc.m_tripList), ElementsAreArray(c.listed));
        EXPECT_EQ(doc.m_lBeginMileage, c.lBegin);
        EXPECT_EQ(doc.m_lLastMileage, c.lLast);
        EXPECT_EQ(doc.m_lMilesToDate, c.lToDate);
        EXPECT_EQ(doc.m_strBusinessPct, c.pct);
    }
}

TEST_F(LogEntry, NoMemoryForTheTripLeavesTheLogAsItWas) {
    OpenTrip(1000, "open");
    script.Then([](DialogUser& user) {
        user.Fill(IDC_ENDING, u"1100"_s);
        user.Click(IDC_ENTRY_OK);
    });
    // The failure is set up after the script step is queued and lasts to the end of the test, so
    // it covers the whole EnterTrip call.
    const FailingAllocation failing(1);
    EXPECT_FALSE(EnterTrip(doc));
    EXPECT_THAT(messages.Texts(), ElementsAre(u"Command failed."_s));
    // The ending mileage typed in the dialog must not stay behind in m_lastTrip: a trip marked
    // complete but absent from the list would put the totals at odds with it.
    EXPECT_EQ(doc.m_lastTrip.m_bComplete, 0);
    EXPECT_EQ(doc.m_lastTrip.m_lEndMileage, 0);
    EXPECT_EQ(doc.m_lastTrip.m_strMemo, "open");
    EXPECT_TRUE(doc.m_tripList.IsEmpty());
    EXPECT_EQ(doc.m_lBusinessMileage, 0);
}

} // namespace
