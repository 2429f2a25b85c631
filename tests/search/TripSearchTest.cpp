// SPDX-License-Identifier: GPL-3.0-or-later
#include "SearchFixture.h"
#include "resources/EntryDialogs.h"
#include "resources/SearchDialogs.h"
#include "search/SearchCommands.h"

#include <QPushButton>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

const QString mileageMessage = u"Ending Mileage must be greater than Starting Mileage"_s;

using TripSearch = SearchTest<SearchTrips>;

TEST_F(TripSearch, DialogDefaultButtonAndMemoLines) {
    AddTrip("01/05/94", 100, 200, "first");
    AddTrip("02/01/94", 200, 300, "second");
    Run([&](DialogUser& user) {
        EXPECT_EQ(user.Dialog().windowTitle(), u"Search & Edit Trip Entries"_s);
        EXPECT_EQ(user.FocusID(), IDC_SEARCHDATE);
        EXPECT_EQ(user.Text(IDC_SEARCHDATE), u""_s); // the fields start empty
        EXPECT_EQ(user.Text(IDC_STARTING), u"0"_s);
        EXPECT_TRUE(qobject_cast<QPushButton*>(user.Item(IDC_SEARCH))->isDefault());
        EXPECT_FALSE(user.Item(IDC_TOTAL)->isEnabled());
        // Enter in a one-line field searches where the user is: the field keeps the focus, its
        // text selected for the next date, and no check of leaving it runs; in the memo Enter
        // makes a new line.
        user.Type(u"02/01/94"_s);
        user.Enter();
        EXPECT_EQ(user.Text(IDC_MEMO), u"second"_s);
        EXPECT_EQ(user.FocusID(), IDC_SEARCHDATE);
        EXPECT_TRUE(user.AllSelected(IDC_SEARCHDATE));
        user.Type(u"01/05/94"_s);
        user.Enter();
        EXPECT_EQ(user.Text(IDC_MEMO), u"first"_s);
        user.Fill(IDC_SEARCHDATE, u"02/01/94"_s);
        user.Fill(IDC_ENDING, u"20"_s); // below the starting mileage: leaving would refuse it
        messages.Answer(IDNO);          // the search drops it
        user.Enter();
        EXPECT_EQ(user.FocusID(), IDC_ENDING);
        EXPECT_EQ(user.Text(IDC_ENDING), u"300"_s);
        user.Click(IDC_MEMO);
        user.Key(Qt::Key_End, Qt::ControlModifier);
        user.Enter();
        user.Type(u"x"_s);
        EXPECT_EQ(user.Text(IDC_MEMO), u"second\nx"_s);
        EXPECT_FALSE(user.Ended());
        messages.Answer(IDNO);
        user.Click(IDOK);
    });
    EXPECT_THAT(messages.Texts(), ElementsAre(askUpdate, askUpdate));
}

// Each case: the listed trips (date, memo), the search text, and the trip shown (its memo, the
// date field and the current entry after the search; -1 for none).
struct SearchCase {
    std::vector<std::pair<const char*, const char*>> trips;
    QString search;
    QString memo;
    QString date;
    int nCurrent;
};

TEST_F(TripSearch, SearchShowsTheFirstNotEarlierTripOrTheOneBefore) {
    const std::vector<std::pair<const char*, const char*>> three = {
        {"01/05/94", "a"}, {"01/12/94", "b"}, {"02/01/94", "c"}};
    const std::vector<std::pair<const char*, const char*>> twins = {
        {"01/12/94", "a"}, {"01/12/94", "b"}, {"02/01/94", "c"}};
    const std::vector<std::pair<const char*, const char*>> yearEnd = {
        {"12/20/94", "a"}, {"12/28/94", "b"}, {"01/03/95", "c"}};
    const SearchCase cases[] = {
        {{{"01/10/94", "only"}}, u"12/31/99"_s, u"only"_s, u"01/10/94"_s, 0},
        {{{"01/10/94", "only"}}, u"01/01/90"_s, u"only"_s, u"01/10/94"_s, 0},
        {three, u"01/12/94"_s, u"b"_s, u"01/12/94"_s, 1},
        {three, u"01/20/94"_s, u"b"_s, u"01/12/94"_s, 1},
        {three, u"01/05/94"_s, u"a"_s, u"01/05/94"_s, 0},
        {three, u"01/01/94"_s, u""_s, u""_s, -1},
        {three, u"03/01/94"_s, u"c"_s, u"02/01/94"_s, 2},
        // Calendar order: 12/31/93 comes before every trip of 1994, and January after December.
        {{{"01/05/94", "a"}, {"02/01/94", "c"}}, u"12/31/93"_s, u""_s, u""_s, -1},
        {yearEnd, u"01/03/95"_s, u"c"_s, u"01/03/95"_s, 2},
        {yearEnd, u"12/31/94"_s, u"b"_s, u"12/28/94"_s, 1},
        {yearEnd, u"01/10/95"_s, u"c"_s, u"01/03/95"_s, 2},
        {yearEnd, u"11/30/94"_s, u""_s, u""_s, -1},
        {{{"12/31/99", "a"}, {"01/01/00", "b"}}, u"01/01/00"_s, u"b"_s, u"01/01/00"_s, 1},
        {{{"01/05/94", "a"}, {"02/01/94", "c"}}, u"ab/cd/ef"_s, u"c"_s, u"02/01/94"_s, 1},
        {twins, u"01/12/94"_s, u"a"_s, u"01/12/94"_s, 0},
        {twins, u"01/20/94"_s, u"b"_s, u"01/12/94"_s, 1},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.search.toStdString() + " among " + std::to_string(c.trips.size()));
        doc.DeleteContents();
        for (const auto& [date, memo] : c.trips)
            AddTrip(date, 100, 200, memo);
        Run([&](DialogUser& user) {
            Search(user, c.search);
            EXPECT_EQ(user.Text(IDC_MEMO), c.memo);
            EXPECT_EQ(user.Text(IDC_SEARCHDATE), c.date);
            EXPECT_EQ(user.Text(IDC_STARTING), c.nCurrent < 0 ? u"0"_s : u"100"_s);
            EXPECT_EQ(Current(user), c.nCurrent);
            user.Click(IDCANCEL);
        });
        EXPECT_THAT(messages.Texts(), IsEmpty());
    }
}

TEST_F(TripSearch, BadSearchDateIsRefusedAndEmptied) {
    AddTrip("01/05/94", 100, 200, "a");
    AddTrip("02/01/94", 200, 300, "b");
    Run([&](DialogUser& user) {
        user.Click(IDC_NEXT);
        Search(user, u"4/18/94"_s);
        EXPECT_THAT(messages.Texts(), ElementsAre(dateMessage));
        EXPECT_EQ(user.Text(IDC_SEARCHDATE), u""_s);
        EXPECT_EQ(user.FocusID(), IDC_SEARCHDATE);
        EXPECT_EQ(user.Text(IDC_MEMO), u"b"_s); // nothing searched
        EXPECT_EQ(Current(user), 1);
        messages.Answer(IDNO); // the emptied date is the trip's, changed
        user.Click(IDCANCEL);
    });
}

// Leaving either mileage field checks the ending against the starting mileage.
TEST_F(TripSearch, LeavingAMileageFieldChecksIt) {
    AddTrip("01/05/94", 100, 200, "a");
    const struct {
        int nField;
        QString text;
        bool bRefused;
        QString ending;
        QString total;
    } cases[] = {
        {IDC_STARTING, u"150"_s, false, u"200"_s, u"50"_s},
        {IDC_STARTING, u"300"_s, true, u"0"_s, u"100"_s}, // the total is left as it was
        {IDC_ENDING, u"250"_s, false, u"250"_s, u"150"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        messages.Clear();
        Run([&](DialogUser& user) {
            Search(user, u"01/05/94"_s);
            user.Fill(c.nField, c.text);
            user.Click(IDC_MEMO);
            if (c.bRefused)
                EXPECT_THAT(messages.Texts(), ElementsAre(mileageMessage));
            else
                EXPECT_THAT(messages.Texts(), IsEmpty());
            EXPECT_EQ(user.FocusID(), c.bRefused ? int(IDC_ENDING) : int(IDC_MEMO));
            EXPECT_EQ(user.Text(IDC_ENDING), c.ending);
            EXPECT_EQ(user.Text(IDC_TOTAL), c.total);
            messages.Answer(IDNO); // Cancel drops the change
            user.Click(IDCANCEL);
        });
    }
    EXPECT_EQ(At<CTrip>(doc.m_tripList, 0).m_lTotalMileage, 100); // nothing stored
}

TEST_F(TripSearch, EmptyListDoesNothing) {
    const bool bRepaint = Run([&](DialogUser& user) {
        user.Fill(IDC_MEMO, u"typed"_s);
        Search(user, u"01/01/94"_s);
        for (int nID : {IDC_NEXT, IDC_PREVIOUS, IDC_UPDATE, IDC_DELETE})
            user.Click(nID);
        EXPECT_EQ(user.Text(IDC_MEMO), u"typed"_s);
        EXPECT_EQ(Current(user), -1);
        user.Click(IDOK);
    });
    EXPECT_THAT(messages.Texts(), ElementsAre(noEntryMessage));
    EXPECT_TRUE(doc.m_tripList.IsEmpty());
    EXPECT_FALSE(bRepaint);
}

TEST_F(TripSearch, NextAndPreviousStopAtBothEnds) {
    AddTrip("01/05/94", 100, 200, "a");
    AddTrip("01/12/94", 200, 300, "b");
    AddTrip("02/01/94", 300, 400, "c");
    Run([&](DialogUser& user) {
        // The current trip is the first while the fields are still empty.
        user.Click(IDC_PREVIOUS);
        EXPECT_THAT(messages.Texts(), ElementsAre(beginningMessage));
        EXPECT_EQ(user.Text(IDC_MEMO), u""_s);
        user.Click(IDC_NEXT);
        EXPECT_EQ(user.Text(IDC_MEMO), u"b"_s);
        user.Click(IDC_NEXT);
        EXPECT_EQ(user.Text(IDC_MEMO), u"c"_s);
        user.Click(IDC_NEXT);
        EXPECT_THAT(messages.Texts(), ElementsAre(beginningMessage, endMessage));
        EXPECT_EQ(user.Text(IDC_MEMO), u"c"_s);
        user.Click(IDC_PREVIOUS);
        EXPECT_EQ(user.Text(IDC_MEMO), u"b"_s);
        EXPECT_EQ(user.Text(IDC_SEARCHDATE), u"01/12/94"_s);

        // A search before every trip leaves none current: both buttons do nothing.
        Search(user, u"01/01/94"_s);
        messages.Clear();
        user.Click(IDC_NEXT);
        user.Click(IDC_PREVIOUS);
        EXPECT_THAT(messages.Texts(), IsEmpty());
        EXPECT_EQ(Current(user), -1);
        user.Click(IDCANCEL);
    });
}

TEST_F(TripSearch, OnlyTripAnswersBothEnds) {
    AddTrip("01/05/94", 100, 200, "a");
    Run([&](DialogUser& user) {
        user.Click(IDC_NEXT);
        user.Click(IDC_PREVIOUS);
        user.Click(IDCANCEL);
    });
    EXPECT_THAT(messages.Texts(), ElementsAre(endMessage, beginningMessage));
}

TEST_F(TripSearch, DeleteShowsTheNextTheFirstOrNothing) {
    AddTrip("01/05/94", 100, 200, "a");
    AddTrip("01/12/94", 200, 300, "b");
    AddTrip("02/01/94", 300, 400, "c");
    AddTrip("03/01/94", 400, 500, "d");
    Run([&](DialogUser& user) {
        user.Click(IDC_DELETE); // at once: the first trip
        EXPECT_EQ(user.Text(IDC_MEMO), u"b"_s);
        EXPECT_EQ(Current(user), 0);
        Search(user, u"03/01/94"_s);
        user.Click(IDC_DELETE); // the last: the first is shown next
        EXPECT_EQ(user.Text(IDC_MEMO), u"b"_s);
        EXPECT_EQ(Current(user), 0);
        user.Click(IDC_NEXT);
        user.Click(IDC_DELETE);
        EXPECT_EQ(user.Text(IDC_MEMO), u"b"_s);
        user.Click(IDC_DELETE); // the only trip: the fields are cleared
        EXPECT_EQ(user.Text(IDC_MEMO), u""_s);
        EXPECT_EQ(user.Text(IDC_SEARCHDATE), u""_s);
        EXPECT_EQ(user.Text(IDC_STARTING), u"0"_s);
        EXPECT_EQ(Current(user), -1);
        user.Click(IDC_DELETE);
        user.Click(IDCANCEL);
    });
    EXPECT_THAT(messages.Texts(), IsEmpty());
    EXPECT_TRUE(doc.m_tripList.IsEmpty());
}

// Each case: the listed trips (date, memo), the trip updated (its index), the date it gets, and
// then the memos in list order and the current trip's index.
struct UpdateCase {
    std::vector<std::pair<const char*, const char*>> trips;
    int nUpdated;
    QString date;
    std::vector<std::string> memos;
    int nCurrent;
};

TEST_F(TripSearch, UpdateWithANewDateMovesTheTripInDateOrderAndKeepsItCurrent) {
    const std::vector<std::pair<const char*, const char*>> four = {
        {"01/05/94", "a"}, {"01/12/94", "b"}, {"02/01/94", "c"}, {"05/01/94", "d"}};
    const std::vector<std::pair<const char*, const char*>> yearEnd = {
        {"12/20/94", "a"}, {"12/28/94", "b"}, {"01/10/95", "c"}};
    const UpdateCase cases[] = {
        {four, 0, u"01/20/94"_s, {"b", "a", "c", "d"}, 1},
        {four, 2, u"01/01/94"_s, {"c", "a", "b", "d"}, 0},
        {four, 0, u"01/03/94"_s, {"a", "b", "c", "d"}, 0}, // still before the next: stays
        {four, 0, u"01/12/94"_s, {"a", "b", "c", "d"}, 0}, // the next one's date: stays
        // Today's date goes to the end, as a trip entered today does.
        {four, 0, u"04/18/94"_s, {"b", "c", "d", "a"}, 3},
        {four, 0, u"04/17/94"_s, {"b", "c", "a", "d"}, 2},
        {yearEnd, 2, u"01/20/95"_s, {"a", "b", "c"}, 2},
        {yearEnd, 1, u"01/05/95"_s, {"a", "b", "c"}, 1},
        {yearEnd, 0, u"01/15/95"_s, {"b", "c", "a"}, 2},
        {yearEnd, 2, u"12/25/94"_s, {"a", "c", "b"}, 1},
    };
    for (const UpdateCase& c : cases) {
        SCOPED_TRACE(c.date.toStdString() + " for " + c.trips[c.nUpdated].first);
        doc.DeleteContents();
        for (const auto& [date, memo] : c.trips)
            AddTrip(date, 100, 200, memo);
        Run([&](DialogUser& user) {
            // The fields start empty: show the first trip, then step to the one updated.
            user.Click(IDC_NEXT);
            user.Click(IDC_PREVIOUS);
            for (int i = 0; i < c.nUpdated; ++i)
                user.Click(IDC_NEXT);
            user.Fill(IDC_SEARCHDATE, c.date);
            user.Click(IDC_UPDATE);
            EXPECT_EQ(Current(user), c.nCurrent);
            EXPECT_EQ(user.Text(IDC_SEARCHDATE), c.date);
            user.Click(IDOK);
        });
        std::vector<std::string> memos;
        memos.reserve(doc.m_tripList.GetCount());
        for (int i = 0; i < doc.m_tripList.GetCount(); ++i)
            memos.push_back(At<CTrip>(doc.m_tripList, i).m_strMemo.str());
        EXPECT_THAT(memos, ElementsAreArray(c.memos));
        EXPECT_EQ(At<CTrip>(doc.m_tripList, c.nCurrent).m_strDate.str(), c.date.toStdString());
        EXPECT_THAT(messages.Texts(), IsEmpty());
    }
}

// A log kept in calendar order, trips entered on the day they were driven: correcting a January
// date keeps the trip after December, and the totals come out right.
TEST_F(TripSearch, UpdateAcrossTheYearEndKeepsTheTotalsRight) {
    AddTrip("12/20/94", 500, 600, "a");
    AddTrip("12/28/94", 600, 700, "b");
    AddTrip("01/10/95", 700, 800, "c");
    Run([&](DialogUser& user) {
        Search(user, u"01/10/95"_s);
        user.Fill(IDC_SEARCHDATE, u"01/20/95"_s);
        user.Click(IDC_UPDATE);
        user.Click(IDOK);
    });
    EXPECT_THAT(Dates<CTrip>(doc.m_tripList), ElementsAre("12/20/94", "12/28/94", "01/20/95"));
    EXPECT_EQ(doc.m_lBeginMileage, 500);
    EXPECT_EQ(doc.m_lLastMileage, 800);
    EXPECT_EQ(doc.m_lMilesToDate, 300);
    EXPECT_EQ(doc.m_lBusinessMileage, 300);
    EXPECT_EQ(doc.m_strBusinessPct, "100.00");
}

// A log read from a file keeps its stored order, which may not be the calendar's (one kept in
// text order, say): an Update there leaves the trip where it stands.
TEST_F(TripSearch, UpdateKeepsThePlaceWhereTheListWasOutOfOrder) {
    AddTrip("01/05/95", 300, 400, "a");
    AddTrip("11/02/94", 100, 200, "b");
    AddTrip("12/20/94", 200, 300, "c");
    Run([&](DialogUser& user) {
        user.Click(IDC_NEXT);
        user.Fill(IDC_MEMO, u"memo only"_s);
        user.Click(IDC_UPDATE);
        EXPECT_EQ(Current(user), 1);
        user.Fill(IDC_SEARCHDATE, u"11/03/94"_s);
        user.Click(IDC_UPDATE);
        EXPECT_EQ(Current(user), 1);
        user.Click(IDOK);
    });
    EXPECT_THAT(Dates<CTrip>(doc.m_tripList), ElementsAre("01/05/95", "11/03/94", "12/20/94"));
    EXPECT_EQ(At<CTrip>(doc.m_tripList, 1).m_strMemo, "memo only");
}

// A date text of a file that no day reads may stand first after the new date; the entry moving
// away from it is no later entry to go before.
TEST_F(TripSearch, UpdateMovesPastTheEntryItLeaves) {
    AddTrip("1", 100, 200, "a");
    AddTrip("10/01/93", 200, 300, "b");
    Run([&](DialogUser& user) {
        user.Click(IDC_NEXT);
        user.Click(IDC_PREVIOUS);
        ASSERT_EQ(Current(user), 0);
        user.Fill(IDC_SEARCHDATE, u"05/01/94"_s);
        user.Click(IDC_UPDATE);
        EXPECT_EQ(Current(user), 1);
        user.Click(IDOK);
    });
    EXPECT_THAT(Dates<CTrip>(doc.m_tripList), ElementsAre("10/01/93", "05/01/94"));
}

TEST_F(TripSearch, UpdateStoresOnlyWhatLogEntryWouldAccept) {
    AddTrip("01/05/94", 100, 200, "a");
    doc.m_tripList.AddTail(new CTrip("02/01/94", 500, 400, 7, "backwards"));
    Run([&](DialogUser& user) {
        Search(user, u"01/05/94"_s);
        user.Fill(IDC_SEARCHDATE, u"1/5/94"_s);
        user.Click(IDC_UPDATE);
        EXPECT_THAT(messages.Texts(), ElementsAre(dateMessage));
        EXPECT_EQ(user.FocusID(), IDC_SEARCHDATE);

        Search(user, u"02/01/94"_s);
        user.Click(IDC_UPDATE);
        EXPECT_THAT(messages.Texts(), ElementsAre(dateMessage, mileageMessage));
        EXPECT_EQ(user.FocusID(), IDC_ENDING);
        EXPECT_EQ(At<CTrip>(doc.m_tripList, 1).m_lTotalMileage, 7); // nothing stored

        // Leaving the ending runs its own check, which sets it to 0; a listed trip is finished,
        // so that is refused too, and what is typed next replaces the 0.
        user.Click(IDC_MEMO);
        EXPECT_EQ(user.Text(IDC_ENDING), u"0"_s);
        messages.Clear();
        user.Click(IDC_UPDATE);
        EXPECT_THAT(messages.Texts(), ElementsAre(mileageMessage));
        EXPECT_EQ(user.FocusID(), IDC_ENDING);
        EXPECT_TRUE(user.AllSelected(IDC_ENDING));
        EXPECT_EQ(At<CTrip>(doc.m_tripList, 1).m_lTotalMileage, 7);
        user.Type(u"550"_s);
        user.Click(IDC_UPDATE);
        user.Click(IDCANCEL);
    });
    EXPECT_THAT(messages.Texts(), ElementsAre(mileageMessage));
    EXPECT_EQ(At<CTrip>(doc.m_tripList, 0).m_strDate, "01/05/94");
    const CTrip& fixed = At<CTrip>(doc.m_tripList, 1);
    EXPECT_EQ(fixed.m_bComplete, 1);
    EXPECT_EQ(fixed.m_lEndMileage, 550);
    EXPECT_EQ(fixed.m_lTotalMileage, 50);
}

TEST_F(TripSearch, UpdateStoresTheTotalOfTheMileages) {
    doc.m_tripList.AddTail(new CTrip("01/05/94", 100, 250, 999, "a"));
    Run([&](DialogUser& user) {
        Search(user, u"01/05/94"_s);
        EXPECT_EQ(user.Text(IDC_TOTAL), u"999"_s);
        user.Fill(IDC_MEMO, u"changed"_s);
        user.Click(IDC_UPDATE);
        EXPECT_EQ(user.Text(IDC_TOTAL), u"150"_s);
        user.Click(IDOK);
    });
    const CTrip& trip = At<CTrip>(doc.m_tripList, 0);
    EXPECT_EQ(trip.m_lTotalMileage, 150);
    EXPECT_EQ(trip.m_strMemo, "changed");
    EXPECT_EQ(trip.m_bComplete, 1);
    EXPECT_EQ(doc.m_lBusinessMileage, 150);
}

TEST_F(TripSearch, UpdateThatCannotGetMemoryLeavesTheListAsItWas) {
    AddTrip("01/05/94", 100, 200, "a");
    AddTrip("02/01/94", 200, 300, "b");
    Run([&](DialogUser& user) {
        Search(user, u"01/05/94"_s);
        user.Fill(IDC_SEARCHDATE, u"03/01/94"_s);
        const FailingAllocation failing(1);
        user.Click(IDC_UPDATE);
        EXPECT_THAT(messages.Texts(), ElementsAre(u"Command failed."_s));
        EXPECT_EQ(Current(user), 0);
        messages.Answer(IDNO);
        user.Click(IDCANCEL);
    });
    EXPECT_THAT(Dates<CTrip>(doc.m_tripList), ElementsAre("01/05/94", "02/01/94"));
}

// The log sheet's last trip follows its listed copy; an open last trip is its own.
TEST_F(TripSearch, LastTripFollowsItsListedCopy) {
    AddTrip("01/05/94", 100, 200, "a");
    AddTrip("02/01/94", 200, 300, "b");
    doc.m_lastTrip.Set("02/01/94", 200, 300, 100, "b");
    Run([&](DialogUser& user) {
        Search(user, u"02/01/94"_s);
        user.Fill(IDC_ENDING, u"350"_s);
        user.Click(IDC_UPDATE);
        EXPECT_EQ(doc.m_lastTrip.m_lEndMileage, 350);
        EXPECT_EQ(doc.m_lastTrip.m_lTotalMileage, 150);
        Search(user, u"01/05/94"_s);
        user.Fill(IDC_MEMO, u"other"_s);
        user.Click(IDC_UPDATE);
        EXPECT_EQ(doc.m_lastTrip.m_strMemo, "b");

        Search(user, u"02/01/94"_s);
        user.Click(IDC_DELETE);
        EXPECT_EQ(doc.m_lastTrip.m_strDate, "01/05/94");
        EXPECT_EQ(doc.m_lastTrip.m_strMemo, "other");
        user.Click(IDC_DELETE);
        EXPECT_EQ(doc.m_lastTrip.m_strDate, "");
        EXPECT_EQ(doc.m_lastTrip.m_bComplete, 0);
        EXPECT_EQ(doc.m_lastTrip.m_lStartMileage, 0);
        user.Click(IDCANCEL);
    });

    AddTrip("03/01/94", 300, 400, "c");
    doc.m_lastTrip.Set("04/01/94", 400, 0, 0, "open");
    Run([&](DialogUser& user) {
        user.Click(IDC_DELETE);
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(doc.m_lastTrip.m_strMemo, "open");
    EXPECT_EQ(doc.m_lastTrip.m_lStartMileage, 400);
}

// A file may list the trips open, the copy of the last trip among them: it is the copy all the
// same, and the last trip that a listed one makes is complete.
TEST_F(TripSearch, ACopyListedOpenIsTheCopyAndMakesACompleteLastTrip) {
    AddTrip("01/05/94", 100, 200, "a");
    AddTrip("02/01/94", 200, 300, "b");
    for (POSITION pos = doc.m_tripList.GetHeadPosition(); pos;)
        static_cast<CTrip*>(doc.m_tripList.GetNext(pos))->m_bComplete = 0;
    doc.m_lastTrip.Set("02/01/94", 200, 300, 100, "b");
    Run([&](DialogUser& user) {
        Search(user, u"02/01/94"_s);
        user.Fill(IDC_ENDING, u"350"_s);
        user.Click(IDC_UPDATE);
        EXPECT_EQ(doc.m_lastTrip.m_lEndMileage, 350);
        user.Click(IDC_DELETE);
        EXPECT_EQ(doc.m_lastTrip.m_strMemo, "a");
        EXPECT_EQ(doc.m_lastTrip.m_bComplete, 1);
        user.Click(IDCANCEL);
    });
}

} // namespace
