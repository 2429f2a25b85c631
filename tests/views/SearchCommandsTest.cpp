// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Expense.h"
#include "data/Maintenance.h"
#include "data/TresslinDoc.h"
#include "data/Trip.h"
#include "resources/CommandIds.h"
#include "resources/SearchDialogs.h"
#include "support/MessageRecorder.h"
#include "support/ModalScript.h"
#include "views/LogListView.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A list window that counts the refreshes it is asked for.
class CountingView : public CLogListView {
public:
    CountingView(const ListWindowKind& kind, int& nUpdates)
        : CLogListView(kind), m_nUpdates(nUpdates) {}
    void OnUpdate(CView* pSender, long lHint, CObject* pHint) override {
        ++m_nUpdates;
        CLogListView::OnUpdate(pSender, lHint, pHint);
    }

private:
    int& m_nUpdates;
};

// Each list window takes the search command of its own kind only; the others stay greyed there.
// Running it works on that window's log and repaints the window.
TEST(SearchCommands, EachListWindowSearchesItsOwnList) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CLogListView>(int&)> make;
        unsigned nCommand;
        QString caption;
        const CObList CTresslinDoc::*list;
    };
    const Case cases[] = {
        {"trips", [](int& n) { return std::make_unique<CountingView>(listWindow<CTrip>, n); },
         ID_SEARCH_TRIPS, u"Search & Edit Trip Entries"_s, &CTresslinDoc::m_tripList},
        {"expenses", [](int& n) { return std::make_unique<CountingView>(listWindow<CExpense>, n); },
         ID_SEARCH_EXPENSES, u"Search and Edit Expenses"_s, &CTresslinDoc::m_expenseList},
        {"maintenance",
         [](int& n) { return std::make_unique<CountingView>(listWindow<CMaintenance>, n); },
         ID_SEARCH_MAINTENANCE, u"Search and Edit Maintenance"_s, &CTresslinDoc::m_maintList},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTresslinDoc doc;
        doc.m_tripList.AddTail(new CTrip("01/05/94", 100, 200, 100, ""));
        doc.m_expenseList.AddTail(new CExpense("Tolls", "01/05/94", "", 1.0f));
        doc.m_maintList.AddTail(new CMaintenance("01/05/94", "", 100));
        doc.RecalcTotals();
        int nUpdates = 0;
        std::unique_ptr<CLogListView> view = c.make(nUpdates);
        view->SetDocument(&doc);
        ASSERT_TRUE(view->OnCreate());
        nUpdates = 0;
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
        EXPECT_EQ(nUpdates, 1);

        // Closed at once, the dialog changes nothing, and the window still repaints.
        script.Then([](DialogUser& user) { user.Click(IDCANCEL); });
        EXPECT_TRUE(view->OnCmdMsg(c.nCommand, true));
        EXPECT_EQ(nUpdates, 2);
    }
}

} // namespace
