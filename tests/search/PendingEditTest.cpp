// SPDX-License-Identifier: GPL-3.0-or-later
#include "SearchFixture.h"
#include "resources/EntryDialogs.h"
#include "resources/SearchDialogs.h"
#include "search/SearchCommands.h"

#include <gmock/gmock.h>

#include <functional>
#include <utility>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Steps = std::function<void(DialogUser& user, MessageRecorder& shown)>;

// The trip dialog with the second of three trips shown and its memo changed.
Steps ChangedMemo(Steps then) {
    return [then = std::move(then)](DialogUser& user, MessageRecorder& shown) {
        Search(user, u"01/12/94"_s);
        user.Fill(IDC_MEMO, u"changed"_s);
        then(user, shown);
    };
}

// The user presses `nID` and answers the question, which must come.
void PressAndAnswer(DialogUser& user, MessageRecorder& shown, int nID, int nAnswer) {
    shown.Answer(nAnswer);
    if (nID == IDCANCEL)
        user.CloseBox();
    else
        user.Click(nID);
    EXPECT_THAT(shown.Texts(), ElementsAre(askUpdate));
    shown.Clear();
}

class PendingEdit : public LogTest {
protected:
    void FillLog() {
        doc.DeleteContents();
        AddTrip("01/05/94", 100, 200, "a");
        AddTrip("01/12/94", 200, 300, "b");
        AddTrip("02/01/94", 300, 400, "c");
        AddExpense("01/05/94", 10.0f, "Tolls", "bridge");
        AddExpense("01/12/94", 12.5f, "Gas & Oil", "fill up");
        AddMaintenance("01/10/94", 1000, "oil");
        AddMaintenance("03/01/94", 3000, "brakes");
    }
};

// Each rule of a changed field not yet updated, as the user meets it; the steps end the dialog,
// then the log holds what the user chose.
TEST_F(PendingEdit, AChangeIsUpdatedOrDroppedOnlyAsTheUserSays) {
    const struct {
        const char* rule;
        bool (*command)(CTresslinDoc&, QWidget*);
        Steps steps;
        const char* secondMemo; // the second entry's text afterwards
        const char* secondDate;
    } cases[] = {
        {"Next, Yes: updated, then the next shown", SearchTrips,
         ChangedMemo([](DialogUser& user, MessageRecorder& shown) {
             PressAndAnswer(user, shown, IDC_NEXT, IDYES);
             EXPECT_EQ(user.Text(IDC_MEMO), u"c"_s);
             user.Esc();
         }),
         "changed", "01/12/94"},
        {"Previous, No: dropped, then the one before shown", SearchTrips,
         ChangedMemo([](DialogUser& user, MessageRecorder& shown) {
             PressAndAnswer(user, shown, IDC_PREVIOUS, IDNO);
             EXPECT_EQ(user.Text(IDC_MEMO), u"a"_s);
             user.Esc();
         }),
         "b", "01/12/94"},
        {"Next, Cancel: the change stays on screen", SearchTrips,
         ChangedMemo([](DialogUser& user, MessageRecorder& shown) {
             PressAndAnswer(user, shown, IDC_NEXT, IDCANCEL);
             EXPECT_EQ(user.Text(IDC_MEMO), u"changed"_s);
             EXPECT_EQ(Current(user), 1);
             PressAndAnswer(user, shown, IDOK, IDYES);
             EXPECT_TRUE(user.Ended());
         }),
         "changed", "01/12/94"},
        {"Search, Yes: updated, then searched", SearchTrips,
         ChangedMemo([](DialogUser& user, MessageRecorder& shown) {
             PressAndAnswer(user, shown, IDC_SEARCH, IDYES);
             EXPECT_EQ(user.Text(IDC_MEMO), u"changed"_s);
             user.Esc();
         }),
         "changed", "01/12/94"},
        {"Search, No: searched with the date typed", SearchTrips,
         ChangedMemo([](DialogUser& user, MessageRecorder& shown) {
             user.Fill(IDC_SEARCHDATE, u"02/01/94"_s);
             PressAndAnswer(user, shown, IDC_SEARCH, IDNO);
             EXPECT_EQ(user.Text(IDC_MEMO), u"c"_s);
             user.Esc();
         }),
         "b", "01/12/94"},
        {"a changed date alone at Search is a search", SearchTrips,
         [](DialogUser& user, MessageRecorder& shown) {
             Search(user, u"01/12/94"_s);
             Search(user, u"02/01/94"_s);
             EXPECT_THAT(shown.Texts(), IsEmpty());
             EXPECT_EQ(user.Text(IDC_MEMO), u"c"_s);
             user.Esc();
         },
         "b", "01/12/94"},
        {"a changed date alone at OK asks; Yes stores it", SearchTrips,
         [](DialogUser& user, MessageRecorder& shown) {
             Search(user, u"01/12/94"_s);
             user.Fill(IDC_SEARCHDATE, u"01/13/94"_s);
             PressAndAnswer(user, shown, IDOK, IDYES);
             EXPECT_TRUE(user.Ended());
         },
         "b", "01/13/94"},
        {"a changed date alone at Next asks; No drops it", SearchTrips,
         [](DialogUser& user, MessageRecorder& shown) {
             Search(user, u"01/12/94"_s);
             user.Fill(IDC_SEARCHDATE, u"01/13/94"_s);
             PressAndAnswer(user, shown, IDC_NEXT, IDNO);
             EXPECT_EQ(user.Text(IDC_MEMO), u"c"_s);
             user.Esc();
         },
         "b", "01/12/94"},
        {"Esc and the close box ask; Cancel stays", SearchTrips,
         ChangedMemo([](DialogUser& user, MessageRecorder& shown) {
             shown.Answer(IDCANCEL);
             user.Esc();
             EXPECT_FALSE(user.Ended());
             shown.Clear();
             PressAndAnswer(user, shown, IDCANCEL, IDNO);
             EXPECT_TRUE(user.Ended());
         }),
         "b", "01/12/94"},
        {"Yes with a day no month has stays, the date selected", SearchTrips,
         [](DialogUser& user, MessageRecorder& shown) {
             Search(user, u"01/12/94"_s);
             user.Fill(IDC_SEARCHDATE, u"02/30/94"_s);
             shown.Answer(IDYES);
             user.Click(IDC_NEXT);
             EXPECT_THAT(shown.Texts(),
                         ElementsAre(askUpdate, u"There is no such day: 02/30/94."_s));
             EXPECT_EQ(user.FocusID(), IDC_SEARCHDATE);
             EXPECT_TRUE(user.AllSelected(IDC_SEARCHDATE));
             EXPECT_EQ(Current(user), 1);
             shown.Clear();
             PressAndAnswer(user, shown, IDOK, IDNO);
         },
         "b", "01/12/94"},
        {"Next at the end leaves the entry shown and asks nothing", SearchTrips,
         [](DialogUser& user, MessageRecorder& shown) {
             Search(user, u"02/01/94"_s);
             user.Fill(IDC_MEMO, u"kept"_s);
             user.Click(IDC_NEXT);
             EXPECT_THAT(shown.Texts(), ElementsAre(endMessage));
             EXPECT_EQ(user.Text(IDC_MEMO), u"kept"_s);
             shown.Clear();
             PressAndAnswer(user, shown, IDOK, IDNO);
         },
         "b", "01/12/94"},
        {"Update with no entry shown says so", SearchTrips,
         [](DialogUser& user, MessageRecorder& shown) {
             user.Fill(IDC_MEMO, u"typed"_s);
             user.Click(IDC_UPDATE);
             EXPECT_THAT(shown.Texts(), ElementsAre(noEntryMessage));
             shown.Clear();
             user.Click(IDOK); // nothing shown: nothing to ask about
         },
         "b", "01/12/94"},
        {"expenses: a search date typed is no change", SearchExpenses,
         [](DialogUser& user, MessageRecorder& shown) {
             Search(user, u"01/12/94"_s);
             user.Fill(IDC_SEARCHDATE, u"01/05/94"_s);
             user.Click(IDC_NEXT);
             EXPECT_THAT(shown.Texts(), ElementsAre(endMessage));
             shown.Clear();
             user.Fill(IDC_NOTES, u"tank"_s);
             PressAndAnswer(user, shown, IDC_PREVIOUS, IDYES);
             user.Click(IDOK);
         },
         "tank", "01/12/94"},
        {"expenses: Update refuses a day no month has", SearchExpenses,
         [](DialogUser& user, MessageRecorder& shown) {
             Search(user, u"01/12/94"_s);
             user.Fill(IDC_EXPDATE, u"04/31/94"_s);
             user.Click(IDC_UPDATE);
             EXPECT_THAT(shown.Texts(), ElementsAre(u"There is no such day: 04/31/94."_s));
             EXPECT_EQ(user.FocusID(), IDC_EXPDATE);
             shown.Clear();
             PressAndAnswer(user, shown, IDCANCEL, IDNO);
         },
         "fill up", "01/12/94"},
        {"maintenance: Esc, Yes: updated", SearchMaintenance,
         [](DialogUser& user, MessageRecorder& shown) {
             Search(user, u"03/01/94"_s);
             user.Fill(IDC_DESCRIPTION, u"brakes, rear"_s);
             shown.Answer(IDYES);
             user.Esc();
             EXPECT_THAT(shown.Texts(), ElementsAre(askUpdate));
             shown.Clear();
         },
         "brakes, rear", "03/01/94"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        FillLog();
        messages.Clear();
        script.Then([&](DialogUser& user) { c.steps(user, messages); });
        c.command(doc, nullptr);
        EXPECT_THAT(messages.Texts(), IsEmpty());
        if (c.command == SearchTrips) {
            EXPECT_EQ(At<CTrip>(doc.m_tripList, 1).m_strMemo, c.secondMemo);
            EXPECT_THAT(Dates<CTrip>(doc.m_tripList),
                        ElementsAre("01/05/94", c.secondDate, "02/01/94"));
        } else if (c.command == SearchExpenses) {
            EXPECT_EQ(At<CExpense>(doc.m_expenseList, 1).m_strNotes, c.secondMemo);
            EXPECT_EQ(At<CExpense>(doc.m_expenseList, 1).m_strDate, c.secondDate);
        } else {
            EXPECT_EQ(At<CMaintenance>(doc.m_maintList, 1).m_strDescription, c.secondMemo);
        }
    }
}

} // namespace
