#include "data/Expense.h"
#include "data/Maintenance.h"
#include "data/TresslinDoc.h"
#include "data/Trip.h"
#include "resources/CommandIds.h"
#include "resources/SearchDialogs.h"
#include "support/MessageRecorder.h"
#include "support/ModalScript.h"
#include "views/ExpView.h"
#include "views/ListView.h"
#include "views/MaintView.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Each list window takes the search command of its own kind only; the others stay greyed there.
TEST(SearchCommands, EachListWindowSearchesItsOwnList) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CLogListView>()> make;
        unsigned nCommand;
        QString caption;
        const CObList CTresslinDoc::*list;
    };
    const Case cases[] = {
        {"trips", [] { return std::make_unique<CListView>(); }, ID_SEARCH_TRIPS,
         u"Search & Edit Trip Entries"_s, &CTresslinDoc::m_tripList},
        {"expenses", [] { return std::make_unique<CExpView>(); }, ID_SEARCH_EXPENSES,
         u"Search and Edit Expenses"_s, &CTresslinDoc::m_expenseList},
        {"maintenance", [] { return std::make_unique<CMaintView>(); }, ID_SEARCH_MAINTENANCE,
         u"Search and Edit Maintenance"_s, &CTresslinDoc::m_maintList},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTresslinDoc doc;
        doc.m_tripList.AddTail(new CTrip("01/05/94", 100, 200, 100, ""));
        doc.m_expenseList.AddTail(new CExpense("Tolls", "01/05/94", "", 1.0f));
        doc.m_maintList.AddTail(new CMaintenance("01/05/94", "", 100));
        doc.RecalcTotals();
        std::unique_ptr<CLogListView> view = c.make();
        view->SetDocument(&doc);
        ASSERT_TRUE(view->OnCreate());
        for (unsigned nID : {ID_SEARCH_TRIPS, ID_SEARCH_EXPENSES, ID_SEARCH_MAINTENANCE})
            EXPECT_EQ(view->OnCmdMsg(nID, false), nID == c.nCommand) << nID;

        MessageRecorder messages;
        ModalScript script;
        script.Then([&](DialogUser& user) {
            EXPECT_EQ(user.Dialog().windowTitle(), c.caption);
            user.Click(IDC_DELETE);
            user.Click(IDCANCEL);
        });
        EXPECT_TRUE(view->OnCmdMsg(c.nCommand, true));
        EXPECT_TRUE((doc.*c.list).IsEmpty());
        EXPECT_TRUE(doc.IsModified());
    }
}

} // namespace
