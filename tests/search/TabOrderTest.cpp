// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/EntryCommands.h"
#include "entry/VehiclePrompt.h"
#include "platform/core/MessageBox.h"
#include "resources/EntryDialogs.h"
#include "resources/SearchDialogs.h"
#include "search/SearchCommands.h"
#include "support/LogFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class TabOrder : public LogTest {
protected:
    // Members are initialised before this body runs, so m_prompt has already put an empty prompt
    // in place when the real one is installed. The other way round, Replace({}) would displace the
    // installed prompt.
    TabOrder() { InstallVehiclePrompt(); }

private:
    // The prompt the test installs ends with it.
    Seam<CTresslinDoc::VehiclePrompt>::Replacement m_prompt =
        CTresslinDoc::VehiclePromptSeam().Replace({});
};

// Tab walks each of the log's dialogs from the field it opens on, round to that field again.
TEST_F(TabOrder, EachDialogWalksItsFieldsAndButtonsInOrder) {
    const struct {
        const char* name;
        bool (*command)(CTresslinDoc&, QWidget*);
        std::vector<int> order;
    } cases[] = {
        {"Log Entry",
         EnterTrip,
         {IDC_STARTING, IDC_ENDING, IDC_MEMO, IDC_ENTRY_OK, IDCANCEL, IDC_DATE, IDC_KIND,
          IDC_DESTINATION, IDC_STARTING}},
        {"Expenses",
         EnterExpenses,
         {IDC_AMOUNT, IDC_CATEGORY, IDC_NOTES, IDC_ADD, IDC_DONE, IDCANCEL, IDC_EXPDATE,
          IDC_AMOUNT}},
        {"Maintenance",
         EnterMaintenance,
         {IDC_MILEAGE, IDC_DESCRIPTION, IDC_ENTRY_OK, IDCANCEL, IDC_MAINTDATE, IDC_MILEAGE}},
        {"trip search",
         SearchTrips,
         {IDC_SEARCHDATE, IDC_SEARCH, IDC_STARTING, IDC_ENDING, IDC_MEMO, IDC_UPDATE, IDOK,
          IDC_NEXT, IDC_PREVIOUS, IDC_DELETE, IDCANCEL, IDC_KIND, IDC_DESTINATION, IDC_SEARCHDATE}},
        {"maintenance search",
         SearchMaintenance,
         {IDC_SEARCHDATE, IDC_SEARCH, IDC_MILEAGE, IDC_DESCRIPTION, IDC_MAINTDATE, IDC_UPDATE, IDOK,
          IDC_NEXT, IDC_PREVIOUS, IDC_DELETE, IDCANCEL, IDC_SEARCHDATE}},
        {"expense search",
         SearchExpenses,
         {IDC_SEARCHDATE, IDC_SEARCH, IDC_AMOUNT, IDC_CATEGORY, IDC_NOTES, IDC_EXPDATE, IDC_UPDATE,
          IDOK, IDC_NEXT, IDC_PREVIOUS, IDC_DELETE, IDCANCEL, IDC_SEARCHDATE}},
        {"New Vehicle Information",
         [](CTresslinDoc& log, QWidget*) { return log.OnNewDocument(); },
         {IDC_YEAR, IDC_MAKE, IDC_MODEL, IDC_BEGINMILEAGE, IDC_NEWVEHICLE_OK, IDCANCEL,
          IDC_DISTANCEUNIT, IDC_YEAR}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> order;
        script.Then([&](DialogUser& user) {
            order.push_back(user.FocusID());
            while (order.size() < c.order.size()) {
                user.Tab();
                order.push_back(user.FocusID());
            }
            user.Esc();
        });
        c.command(doc, nullptr);
        EXPECT_EQ(order, c.order);
    }
}

} // namespace
