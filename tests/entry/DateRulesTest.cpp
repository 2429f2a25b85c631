#include "EntryFixture.h"
#include "data/DateText.h"
#include "entry/DateOrder.h"

#include <gmock/gmock.h>

#include <memory>

using ::testing::ElementsAreArray;

namespace {

TEST(DateText, OnlyLengthAndSlashesCount) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {{"04/18/94", true}, {"ab/cd/ef", true},   {"13/45/xy", true},
                 {"4/18/94", false}, {"04-18-94", false},  {"04/18/1994", false},
                 {"", false},        {"04/18/94 ", false}, {"0418/94/", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsValidDateText(c.text), c.valid) << '"' << c.text << '"';
}

TEST(Today, IsMonthDayAndTwoYearDigits) {
    const struct {
        QDate date;
        const char* text;
    } cases[] = {{QDate(1994, 4, 18), "04/18/94"},
                 {QDate(2001, 1, 5), "01/05/01"},
                 {QDate(2000, 12, 31), "12/31/00"}};
    for (const auto& c : cases) {
        FixedToday today(c.date);
        EXPECT_EQ(GetTodayDate().str(), c.text);
    }
}

struct InsertCase {
    std::vector<std::string> listed;
    const char* date;
    const char* today;
    std::vector<std::string> after; // "*" marks the new record
};

// Each kind of record is placed by its own date field.
template <class Record> CObject* MakeRecord(const std::string& date);
template <> CObject* MakeRecord<CTrip>(const std::string& date) {
    return new CTrip(CString(date), 0, 0, 0, "");
}
template <> CObject* MakeRecord<CExpense>(const std::string& date) {
    return new CExpense("Tires", CString(date), "", 0.0f);
}
template <> CObject* MakeRecord<CMaintenance>(const std::string& date) {
    return new CMaintenance(CString(date), "", 0);
}

template <class Record> std::vector<std::string> Insert(int nKind, const InsertCase& c) {
    CObList list;
    for (const std::string& date : c.listed)
        list.AddTail(MakeRecord<Record>(date));
    CObject* pNew = MakeRecord<Record>(c.date);
    InsertByDate(nKind, list, pNew, c.date, c.today);
    std::vector<std::string> order;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CObject* pRecord = list.GetNext(pos);
        order.push_back(pRecord == pNew ? "*" : static_cast<Record*>(pRecord)->m_strDate.str());
        delete pRecord;
    }
    return order;
}

TEST(InsertByDate, PlacesBeforeTheFirstLaterDateOrAtTheEndWhenDatedToday) {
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
        EXPECT_THAT(Insert<CTrip>(kindTrip, c), ElementsAreArray(c.after)) << c.date;
        EXPECT_THAT(Insert<CExpense>(kindExpense, c), ElementsAreArray(c.after)) << c.date;
        EXPECT_THAT(Insert<CMaintenance>(kindMaintenance, c), ElementsAreArray(c.after)) << c.date;
    }
}

TEST(InsertByDate, AnUnknownKindFindsNoPosition) {
    CObList list;
    list.AddTail(new CTrip("05/01/94", 0, 0, 0, ""));
    EXPECT_EQ(FindInsertPosition(4, list, "01/01/94"), nullptr);
    EXPECT_EQ(FindInsertPosition(0, list, "01/01/94"), nullptr);
    EXPECT_EQ(FindInsertPosition(kindTrip, list, "01/01/94"), list.GetHeadPosition());
    delete list.RemoveTail();
}

} // namespace
