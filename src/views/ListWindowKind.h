#pragma once

#include "data/CsvExport.h"
#include "data/RecordTraits.h"
#include "pages/ListPages.h"
#include "resources/CommandIds.h"
#include "search/SearchCommands.h"
#include "views/ImportCommand.h"

#include <QByteArray>
#include <QString>

class CDC;
class CTresslinDoc;
class QWidget;

// What a list window does for its kind of record: its width, its screen picture and pages,
// its CSV export and import, and its Edit > Search command. Made from the kind's traits.
struct ListWindowKind {
    const char16_t* title; // names the list to assistive technology: "Trip Log"
    const char* name;      // names the exported file: "lumo trips.csv"
    int nWidth;            // of the picture, in pixels
    int (*screenHeight)(const CTresslinDoc& doc);
    void (*drawScreen)(CDC& dc, const CTresslinDoc& doc);
    QStringList (*headings)();
    int (*rows)(const CTresslinDoc& doc);
    QStringList (*cells)(const CTresslinDoc& doc, int nRow);
    int (*countPages)(const CTresslinDoc& doc, const PrintSelection& sel, int nPageHeight);
    void (*printPage)(CDC& dc, const CTresslinDoc& doc, const PrintSelection& sel, int nPage,
                      int nPageHeight, ListPlace& place);
    QByteArray (*csv)(const CTresslinDoc& doc);
    bool (*importCsv)(CTresslinDoc& doc, const QString& path, QWidget* pParent);
    unsigned nSearchCommand;
    bool (*search)(CTresslinDoc& doc, QWidget* pParent);
};

template <class Record>
constexpr ListWindowKind ListWindowOf(const char16_t* title, unsigned nSearchCommand,
                                      bool (*search)(CTresslinDoc& doc, QWidget* pParent)) {
    return {title,
            RecordTraits<Record>::name,
            RecordTraits<Record>::nScreenWidth,
            ScreenListHeight<Record>,
            DrawScreenList<Record>,
            ScreenListHeadings<Record>,
            ScreenListRows<Record>,
            ScreenListCells<Record>,
            CountListPages<Record>,
            PrintListPage<Record>,
            ListCsv<Record>,
            ImportCsvFile<Record>,
            nSearchCommand,
            search};
}

// The "Trip Log", "Expense Log" and "Maintenance Log" windows.
inline constexpr ListWindowKind tripWindow =
    ListWindowOf<CTrip>(u"Trip Log", ID_SEARCH_TRIPS, SearchTrips);
inline constexpr ListWindowKind expenseWindow =
    ListWindowOf<CExpense>(u"Expense Log", ID_SEARCH_EXPENSES, SearchExpenses);
inline constexpr ListWindowKind maintenanceWindow =
    ListWindowOf<CMaintenance>(u"Maintenance Log", ID_SEARCH_MAINTENANCE, SearchMaintenance);
