// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/DateOrder.h"
#include "support/FixedToday.h"

#include <gmock/gmock.h>

#include <random>
#include <string>
#include <vector>

using ::testing::ElementsAreArray;

namespace {

struct InsertCase {
    std::vector<std::string> listed;
    const char* date;
    const char* today;
    std::vector<std::string> after; // "*" marks the new record
};

// Each kind of record is placed by its own date field.
template <class Record> Record* MakeRecord(const std::string& date);
template <> CTrip* MakeRecord<CTrip>(const std::string& date) {
    return new CTrip(CString(date), 0, 0, 0, "");
}
template <> CExpense* MakeRecord<CExpense>(const std::string& date) {
    // The date is the second argument here, after the category, while the other two kinds take it
    // first.
    return new CExpense("Tires", CString(date), "", 0.0f);
}
template <> CMaintenance* MakeRecord<CMaintenance>(const std::string& date) {
    return new CMaintenance(CString(date), "", 0);
}

template <class Record> std::vector<std::string> Insert(const InsertCase& c) {
    CObList list;
    for (const std::string& date : c.listed)
        list.AddTail(MakeRecord<Record>(date));
    // The pointer is kept because the date cannot identify the new record: a listed one may bear
    // the same date.
    Record* pNew = MakeRecord<Record>(c.date);
    InsertByDate(list, pNew, c.today);
    std::vector<std::string> order;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        // GetNext moves pos on before the record is deleted, so the walk never returns to a freed
        // one.
        CObject* pRecord = list.GetNext(pos);
        order.push_back(pRecord == pNew ? "*" : static_cast<Record*>(pRecord)->m_strDate.str());
        delete pRecord;
    }
    return order;
}

TEST(InsertByDate, PlacesBeforeTheFirstLaterDateOrAtTheEndWhenDatedToday) {
    // An equal date goes after the one already listed. Today's date wins over order: with today
    // 01/02/95, a record of that date lands after 01/05/95, and with another today it lands before
    // it. The date xx/yy/zz is compared as text and sorts after the digits.
    const InsertCase cases[] = {
        {{}, "03/01/94", "04/18/94", {"*"}},
        {{"01/01/94", "05/01/94"}, "03/01/94", "04/18/94", {"01/01/94", "*", "05/01/94"}},
        {{"01/01/94", "05/01/94"}, "05/01/94", "04/18/94", {"01/01/94", "05/01/94", "*"}},
        {{"02/01/94"}, "01/15/94", "04/18/94", {"*", "02/01/94"}},
        {{"01/15/94", "02/01/94"}, "01/15/94", "04/18/94", {"01/15/94", "*", "02/01/94"}},
        {{"01/15/94", "02/01/94"}, "01/15/94", "01/15/94", {"01/15/94", "02/01/94", "*"}},
        {{"12/31/94", "01/05/95"}, "01/02/95", "01/02/95", {"12/31/94", "01/05/95", "*"}},
        {{"12/31/94", "01/05/95"}, "01/02/95", "04/18/94", {"12/31/94", "*", "01/05/95"}},
        // A year end: January goes after December, and before a later December.
        {{"12/20/94", "12/28/94"}, "01/03/95", "04/18/94", {"12/20/94", "12/28/94", "*"}},
        {{"12/20/94", "01/10/95"}, "12/28/94", "04/18/94", {"12/20/94", "*", "01/10/95"}},
        {{"12/31/99", "01/05/00"}, "01/01/00", "04/18/94", {"12/31/99", "*", "01/05/00"}},
        {{"01/05/95"}, "12/20/94", "04/18/94", {"*", "01/05/95"}},
        {{"01/01/94"}, "xx/yy/zz", "04/18/94", {"01/01/94", "*"}},
    };
    for (const InsertCase& c : cases) {
        EXPECT_THAT(Insert<CTrip>(c), ElementsAreArray(c.after)) << c.date;
        EXPECT_THAT(Insert<CExpense>(c), ElementsAreArray(c.after)) << c.date;
        EXPECT_THAT(Insert<CMaintenance>(c), ElementsAreArray(c.after)) << c.date;
    }
}

// A list and a batch of trips, each new trip named by its memo: "a=03/01/94".
struct BatchCase {
    std::vector<std::string> listed;
    std::vector<std::string> batch;
    std::vector<std::string> after; // listed trips by date, new ones by name
};

// The list the batch leaves: placed all at once, or one at a time (as entering them did).
std::vector<std::string> PlaceBatch(const BatchCase& c, bool bOneAtATime) {
    CObList list;
    for (const std::string& date : c.listed)
        list.AddTail(new CTrip(CString(date), 0, 0, 0, ""));
    std::vector<CObject*> batch;
    for (const std::string& named : c.batch) {
        const std::size_t equals = named.find('=');
        batch.push_back(new CTrip(CString(named.substr(equals + 1)), 0, 0, 0,
                                  CString(named.substr(0, equals))));
    }
    if (bOneAtATime) {
        for (CObject* pRecord : batch)
            InsertAt(list, FindInsertPosition<CTrip>(list, static_cast<CTrip*>(pRecord)->m_strDate),
                     pRecord);
    } else {
        PlaceInDateOrder(list, batch, DateOfRecord<CTrip>());
    }
    std::vector<std::string> order;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        const auto* pTrip = static_cast<CTrip*>(list.GetNext(pos));
        order.push_back(pTrip->m_strMemo.IsEmpty() ? pTrip->m_strDate.str()
                                                   : pTrip->m_strMemo.str());
        delete pTrip;
    }
    return order;
}

// Today is 01/15/94: a trip read from elsewhere dated today goes by its date all the same.
TEST(PlaceInDateOrder, PlacesABatchAsPlacingEachInTurnDoes) {
    const FixedToday today(QDate(1994, 1, 15));
    const BatchCase cases[] = {
        // Equal dates keep the order given, after the listed ones of that date.
        {{}, {"b=02/01/94", "a=01/15/94", "c=01/15/94"}, {"a", "c", "b"}},
        {{"01/15/94", "02/01/94"},
         {"x=01/15/94", "y=01/15/94"},
         {"01/15/94", "x", "y", "02/01/94"}},
        {{"02/01/94"}, {"t=01/15/94", "e=01/01/94"}, {"e", "t", "02/01/94"}},
        {{"01/01/94"}, {"l=03/01/94", "m=02/01/94"}, {"01/01/94", "m", "l"}},
        // A year end.
        {{"12/20/94", "01/10/95"},
         {"j=01/03/95", "d=12/28/94"},
         {"12/20/94", "d", "j", "01/10/95"}},
        {{"12/31/99", "01/05/00"}, {"n=01/01/00"}, {"12/31/99", "n", "01/05/00"}},
        // A list out of order: each goes before the first listed one dated after it.
        {{"03/01/94", "01/01/94", "05/01/94"},
         {"f=02/01/94", "g=04/01/94", "h=01/01/94"},
         {"h", "f", "03/01/94", "01/01/94", "g", "05/01/94"}},
        {{"05/01/94", "05/01/94", "01/01/94", "06/01/94"},
         {"p=05/01/94", "q=02/01/94"},
         {"q", "05/01/94", "05/01/94", "01/01/94", "p", "06/01/94"}},
        // Dates not in calendar form compare as texts, with calendar dates as well.
        {{"12/31/94", "05/00/00"}, {"k=01/01/95"}, {"12/31/94", "k", "05/00/00"}},
        {{"01/01/94", "xx/yy/zz"}, {"w=01/01/1900", "v=zz"}, {"w", "01/01/94", "xx/yy/zz", "v"}},
        {{"ab", "aa"}, {"r=ab", "s=a"}, {"s", "ab", "aa", "r"}},
    };
    for (const BatchCase& c : cases) {
        EXPECT_THAT(PlaceBatch(c, false), ElementsAreArray(c.after)) << c.batch.front();
        EXPECT_THAT(PlaceBatch(c, true), ElementsAreArray(c.after)) << c.batch.front();
    }
}

// Lists in and out of order, of dates that repeat, span a year end, or are no calendar form.
TEST(PlaceInDateOrder, AnyListAndBatchEndAsPlacingEachInTurn) {
    const char* const dates[] = {"12/30/94", "12/31/94", "01/01/95", "01/02/95",
                                 "02/29/95", "01/01/46", "01/01/47", "05/00/00"};
    std::mt19937 random(24);
    for (int round = 0; round < 400; ++round) {
        // Half of the rounds keep to calendar dates, which compare in one order.
        const std::size_t nKinds = round % 2 == 0 ? std::size(dates) - 1 : std::size(dates);
        const auto pick = [&] { return std::string(dates[random() % nKinds]); };
        BatchCase c;
        for (std::size_t i = random() % 8; i > 0; --i)
            c.listed.push_back(pick());
        for (std::size_t i = 1 + random() % 8; i > 0; --i)
            c.batch.push_back(std::string(1, static_cast<char>('a' + c.batch.size())) + '=' +
                              pick());
        EXPECT_EQ(PlaceBatch(c, false), PlaceBatch(c, true)) << "round " << round;
    }
}

} // namespace
