// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/Menus.h"

#include "resources/CommandIds.h"

using namespace Qt::Literals::StringLiterals;

namespace {

MenuItem ViewPopup() {
    return MenuItem::Popup(u"&View"_s, {MenuItem::Command(ID_VIEW_TOOLBAR, u"&Toolbar"_s),
                                        MenuItem::Command(ID_VIEW_STATUS_BAR, u"&Status Bar"_s)});
}

MenuItem HelpPopup() {
    return MenuItem::Popup(u"&Help"_s, {MenuItem::Command(ID_HELP_INDEX, u"&Index..."_s),
                                        MenuItem::Command(ID_HELP_USING, u"&Using Help..."_s),
                                        MenuItem::Separator(),
                                        MenuItem::Command(ID_APP_ABOUT, u"&About TRESSLIN..."_s)});
}

// Offers nothing that needs a log: Close, Save, Print and the whole Edit menu are found in
// LogTypeMenu alone. Commands that stand in both bars use the same ID and text, so change them in
// both places.
std::vector<MenuItem> MainFrameMenu() {
    return {MenuItem::Popup(u"&File"_s,
                            {MenuItem::Command(ID_FILE_NEW, u"&New\tCtrl+N"_s),
                             MenuItem::Command(ID_FILE_OPEN, u"&Open...\tCtrl+O"_s),
                             MenuItem::Separator(),
                             MenuItem::Command(ID_FILE_PRINT_SETUP, u"P&rint Setup..."_s),
                             MenuItem::Separator(),
                             MenuItem::Command(ID_FILE_MRU_FILE1, u"Recent File"_s, true),
                             MenuItem::Separator(), MenuItem::Command(ID_APP_EXIT, u"E&xit"_s)}),
            ViewPopup(), HelpPopup()};
}

std::vector<MenuItem> LogTypeMenu() {
    return {
        MenuItem::Popup(
            u"&File"_s,
            {MenuItem::Command(ID_FILE_NEW, u"&New\tCtrl+N"_s),
             MenuItem::Command(ID_FILE_OPEN, u"&Open...\tCtrl+O"_s),
             MenuItem::Command(ID_FILE_CLOSE, u"&Close"_s),
             MenuItem::Command(ID_FILE_SAVE, u"&Save\tCtrl+S"_s),
             MenuItem::Command(ID_FILE_SAVE_AS, u"Save &As..."_s),
             MenuItem::Command(ID_FILE_EXPORT, u"&Export..."_s),
             MenuItem::Command(ID_FILE_IMPORT, u"&Import..."_s),
             MenuItem::Command(ID_FILE_CLOSE_PERIOD, u"C&lose Entries Through..."_s),
             MenuItem::Separator(), MenuItem::Command(ID_FILE_PRINT, u"&Print...\tCtrl+P"_s),
             MenuItem::Command(ID_FILE_PRINT_SETUP, u"P&rint Setup..."_s),
             MenuItem::Command(ID_FILE_PRINT_TAX, u"Print &Tax Summary..."_s),
             MenuItem::Separator(), MenuItem::Command(ID_FILE_MRU_FILE1, u"Recent File"_s, true),
             MenuItem::Separator(), MenuItem::Command(ID_APP_EXIT, u"E&xit"_s)}),
        MenuItem::Popup(
            u"&Edit"_s,
            {MenuItem::Command(ID_LOG_ENTRY, u"&Log Entry\tF2"_s),
             MenuItem::Command(ID_MAINTENANCE_ENTRY, u"&Maintenance Entry\tF3"_s),
             MenuItem::Command(ID_EXPENSE_ENTRY, u"&Expense Entry\tF4"_s), MenuItem::Separator(),
             MenuItem::Popup(u"&Search   "_s,
                             {MenuItem::Command(ID_SEARCH_TRIPS, u"&Trips"_s),
                              MenuItem::Command(ID_SEARCH_EXPENSES, u"&Expenses"_s),
                              MenuItem::Command(ID_SEARCH_MAINTENANCE, u"&Maintenance"_s)}),
             MenuItem::Command(ID_CHECK_ODOMETER, u"&Check Odometer..."_s),
             MenuItem::Command(ID_SERVICE_INTERVALS, u"Service &Intervals..."_s),
             MenuItem::Command(ID_SERVICE_DUE, u"Service &Due..."_s), MenuItem::Separator(),
             MenuItem::Command(ID_EDIT_UNDO, u"&Undo\tCtrl+Z"_s),
             MenuItem::Command(ID_EDIT_REDO, u"&Redo\tCtrl+Y"_s), MenuItem::Separator(),
             MenuItem::Command(ID_VEHICLE_INFO, u"&Vehicle Information..."_s)}),
        ViewPopup(),
        MenuItem::Popup(u"&Window"_s,
                        {MenuItem::Separator(), MenuItem::Command(ID_WINDOW_CASCADE, u"&Cascade"_s),
                         MenuItem::Command(ID_WINDOW_TILE_HORZ, u"&Tile"_s),
                         MenuItem::Command(ID_WINDOW_ARRANGE, u"&Arrange Icons"_s),
                         MenuItem::Separator(),
                         MenuItem::Command(ID_LOG_SHEET, u"&Log Sheet\tF7"_s),
                         MenuItem::Command(ID_TRIP_LOG, u"Tri&p Log\tF8"_s),
                         MenuItem::Command(ID_MAINTENANCE_LOG, u"&Maintenance Log\tF9"_s),
                         MenuItem::Command(ID_EXPENSE_LOG, u"&Expense Log\tF10"_s),
                         MenuItem::Command(ID_YEAR_AT_GLANCE, u"Year at a &Glance"_s),
                         MenuItem::Command(ID_HISTORY, u"&History"_s)}),
        HelpPopup()};
}

} // namespace

// The lists are static because the function returns a reference: a list made for the call would be
// gone before the caller could read it. The empty list is static for the same reason, so an
// unknown number gives a valid reference to a bar with no popups. Callers share these lists and
// cannot change them.
const std::vector<MenuItem>& MenuResource(unsigned nID) {
    static const std::vector<MenuItem> mainFrame = MainFrameMenu();
    static const std::vector<MenuItem> logType = LogTypeMenu();
    static const std::vector<MenuItem> none;
    return nID == IDR_MAINFRAME ? mainFrame : nID == IDR_LOGTYPE ? logType : none;
}
