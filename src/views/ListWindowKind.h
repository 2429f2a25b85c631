// SPDX-License-Identifier: GPL-3.0-or-later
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
    int (*screenWidth)(const CTresslinDoc& doc); // of the picture, in pixels
    int (*screenHeight)(const CTresslinDoc& doc);
    void (*drawScreen)(CDC& dc, const CTresslinDoc& doc);
    QStringList (*headings)(const CTresslinDoc& doc);
    int (*rows)(const CTresslinDoc& doc);
    QStringList (*cells)(const CTresslinDoc& doc, int nRow);
    int (*countPages)(const CTresslinDoc& doc, const PrintSelection& sel, int nPageHeight);
    void (*printPage)(CDC& dc, const CTresslinDoc& doc, const PrintSelection& sel, int nPage,
                      int nPageHeight, ListPlace& place);
    QByteArray (*csv)(const CTresslinDoc& doc);
    bool (*importCsv)(CTresslinDoc& doc, const QString& path, QWidget* pParent);
    unsigned nSearchCommand;
    bool (*search)(CTresslinDoc& doc, QWidget* pParent);
    unsigned nOpenCommand;                        // the Window menu's command that opens it
    bool (*offersKinds)(const CTresslinDoc& doc); // its print options offer a kind of trip
    // Its print options offer corrected trips' earlier values.
    bool (*offersEarlier)(const CTresslinDoc& doc);
};

// The title of each kind's list window and the Window menu's command that opens it.
template <class Record> struct ListWindowName;
template <> struct ListWindowName<CTrip> {
    static constexpr const char16_t* title = u"Trip Log";
    static constexpr unsigned nOpenCommand = ID_TRIP_LOG;
};
template <> struct ListWindowName<CMaintenance> {
    static constexpr const char16_t* title = u"Maintenance Log";
    static constexpr unsigned nOpenCommand = ID_MAINTENANCE_LOG;
};
template <> struct ListWindowName<CExpense> {
    static constexpr const char16_t* title = u"Expense Log";
    static constexpr unsigned nOpenCommand = ID_EXPENSE_LOG;
};

template <class Record> constexpr ListWindowKind ListWindowOf() {
    return {ListWindowName<Record>::title,
            RecordTraits<Record>::name,
            ScreenListWidth<Record>,
            ScreenListHeight<Record>,
            DrawScreenList<Record>,
            ScreenListHeadings<Record>,
            ScreenListRows<Record>,
            ScreenListCells<Record>,
            CountListPages<Record>,
            PrintListPage<Record>,
            ListCsv<Record>,
            ImportCsvFile<Record>,
            SearchCommand<Record>::nId,
            SearchCommand<Record>::Run,
            ListWindowName<Record>::nOpenCommand,
            OffersTripKinds<Record>,
            OffersEarlierValues<Record>};
}

// The "Trip Log", "Maintenance Log" and "Expense Log" windows.
template <class Record> inline constexpr ListWindowKind listWindow = ListWindowOf<Record>();
