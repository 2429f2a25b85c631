/*
 * Checks where InsertByDate puts a new record in a list. A record dated today goes to the end; any
 * other goes before the first record with a later date, or to the end if there is none. Each case
 * runs for trips, expenses and maintenance entries through the Insert helper, since all three must
 * follow the same rule.
 */
#include "data/DateOrder.h"

#include <gmock/gmock.h>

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

} // namespace
