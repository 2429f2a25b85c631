// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/CsvImport.h"
#include "data/CsvRows.h"
#include "data/Expense.h"
#include "data/Maintenance.h"
#include "data/RecordFields.h"
#include "data/TresslinDoc.h"
#include "data/Trip.h"
#include "data/TripKinds.h"
#include "platform/core/ObList.h"
#include "platform/core/String.h"
#include "platform/core/Windows1252.h"

#include <QStringList>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <tuple>
#include <type_traits>
#include <vector>

class CDC;

// Where one column of a list stands, on the screen (pixels, MM_TEXT) or on paper (0.01 inch):
// its heading and the heading's x, the x of the values under it, and the line of the row it is
// on (0 the first; only paper rows take more than one line).
struct ColumnPlace {
    const char* heading;
    int nHeadingX;
    int nX;
    int nLine = 0;
};

// One column of a list, on the screen and on paper. A text wider than its column is cut where
// the next column's heading on its line begins; a number is drawn whole, since a cut one would
// read as another figure, and the last column of a line runs on to the edge of the view or the
// page.
struct ListColumn {
    ColumnPlace screen;
    ColumnPlace print;
    bool bNumber = false;
};

// The printed list's title and where its lines stand (0.01 inch, y up from the top), and how
// far apart its rows are.
struct ListPageLayout {
    int nTitleX;
    const char* title;
    int nHeadingY;
    int nRuleY;
    int nFirstRowY;
    int nRowPitch = 18;
};

// Everything the program knows of a kind of record apart from its fields (RecordFields.h): the
// document's list that holds it and the class the file names it by, its date, its list's columns
// on the screen and on paper, its CSV import, the word that names its list (tresslin-cli's word,
// the export's file name) and the width of its list window in pixels.
template <class Record> struct RecordTraits;

template <> struct RecordTraits<CTrip> {
    static constexpr const char* name = "trips";
    // What an import says it will add: one, or more.
    static constexpr const char* one = "trip";
    static constexpr const char* many = "trips";
    static constexpr int nScreenWidth = 650;

    static CObList& List(CTresslinDoc& doc) { return doc.m_tripList; }
    static const CObList& List(const CTresslinDoc& doc) { return doc.m_tripList; }
    static const CRuntimeClass& Class() { return *RUNTIME_CLASS(CTrip); }
    static const CString& Date(const CTrip& trip) { return trip.m_strDate; }

    // The date, the memo, then the three mileages as one text.
    static constexpr ListColumn columns[] = {{{"DATE", 0, 0}, {"DATE", 0, 0}},
                                             {{"MEMO", 80, 80}, {"MEMO", 120, 120}},
                                             {{"STARTING         ENDING          TOTAL", 320, 330},
                                              {" STARTING      ENDING       TOTAL", 420, 420},
                                              true}};
    static constexpr ListPageLayout page{360, "TRIP LOG", -18, -36, -38};
    // The row as assistive technology reads it: the words of the heading line, one a cell.
    static constexpr const char* cellHeadings[] = {"DATE", "STARTING", "ENDING", "TOTAL", "MEMO"};
    static QStringList Cells(const CTrip& trip);

    // A log with trips of other kinds or any destination lists every trip with its kind and
    // destination: on the screen two columns after the others, on paper the kind after the
    // mileages and the destination on a second line under the memo, since the page's 8 inches
    // hold the kind and no more beside the mileages.
    static bool ListsKinds(const CTresslinDoc& doc);
    static constexpr ListColumn kindColumns[] = {
        columns[0],
        columns[1],
        columns[2],
        {{"KIND", 650, 650}, {"KIND", 710, 710}},
        {{"DESTINATION", 730, 730}, {"DESTINATION", 120, 120, 1}}};
    static constexpr ListPageLayout kindPage{360, "TRIP LOG", -18, -54, -56, 36};
    static constexpr int nKindScreenWidth = 1000;
    static constexpr const char* kindCellHeadings[] = {"DATE", "STARTING", "ENDING",     "TOTAL",
                                                       "MEMO", "KIND",     "DESTINATION"};
    static QStringList KindCells(const CTrip& trip);
    // The row of kindColumns.
    static void DrawWithKind(const CTrip& trip, CDC& dc, int y);

    static constexpr auto ReadCsv = ReadTripsCsv;
    // What makes an imported row the same as an entry of the log, and the row as a preview
    // shows it.
    static auto ImportKey(const CTrip& trip) {
        return std::tuple(trip.m_strDate.view(), trip.m_lStartMileage, trip.m_lEndMileage,
                          trip.m_strMemo.view());
    }
    // A trip of another kind or with a destination names them, so that the user sees those
    // columns were read.
    static QString PreviewText(const CTrip& trip) {
        QString text = QStringLiteral("%1: %2 to %3, %4 miles, %5")
                           .arg(DecodeWindows1252(trip.m_strDate))
                           .arg(trip.m_lStartMileage)
                           .arg(trip.m_lEndMileage)
                           .arg(trip.m_lTotalMileage)
                           .arg(DecodeWindows1252(trip.m_strMemo));
        if (trip.m_kind != TripKind::business)
            text += QStringLiteral(", %1").arg(QLatin1StringView(TripKindText(trip.m_kind)));
        if (!trip.m_strDestination.IsEmpty())
            text += QStringLiteral(", to %1").arg(DecodeWindows1252(trip.m_strDestination));
        return text;
    }
};

template <> struct RecordTraits<CExpense> {
    static constexpr const char* name = "expenses";
    static constexpr const char* one = "expense";
    static constexpr const char* many = "expenses";
    static constexpr int nScreenWidth = 700;

    static CObList& List(CTresslinDoc& doc) { return doc.m_expenseList; }
    static const CObList& List(const CTresslinDoc& doc) { return doc.m_expenseList; }
    static const CRuntimeClass& Class() { return *RUNTIME_CLASS(CExpense); }
    static const CString& Date(const CExpense& expense) { return expense.m_strDate; }

    static constexpr ListColumn columns[] = {{{"DATE", 0, 0}, {"DATE", 0, 0}},
                                             {{"CATEGORY", 80, 80}, {"CATEGORY", 120, 120}},
                                             {{"AMOUNT", 240, 240}, {"AMOUNT", 300, 280}, true},
                                             {{"NOTES", 370, 370}, {"NOTES", 400, 400}}};
    static constexpr ListPageLayout page{340, "EXPENSE LOG", -36, -54, -56};
    static constexpr const char* cellHeadings[] = {"DATE", "CATEGORY", "AMOUNT", "NOTES"};
    static QStringList Cells(const CExpense& expense);

    static constexpr auto ReadCsv = ReadExpensesCsv;
    static auto ImportKey(const CExpense& expense) {
        return std::tuple(expense.m_strDate.view(), std::bit_cast<std::uint32_t>(expense.m_fAmount),
                          expense.m_strCategory.view(), expense.m_strNotes.view());
    }
    static QString PreviewText(const CExpense& expense) {
        return QStringLiteral("%1: $%2, %3, %4")
            .arg(DecodeWindows1252(expense.m_strDate))
            .arg(QLatin1StringView(AmountText(expense.m_fAmount)))
            .arg(DecodeWindows1252(expense.m_strCategory))
            .arg(DecodeWindows1252(expense.m_strNotes));
    }
};

template <> struct RecordTraits<CMaintenance> {
    static constexpr const char* name = "maintenance";
    static constexpr const char* one = "maintenance entry";
    static constexpr const char* many = "maintenance entries";
    static constexpr int nScreenWidth = 500;

    static CObList& List(CTresslinDoc& doc) { return doc.m_maintList; }
    static const CObList& List(const CTresslinDoc& doc) { return doc.m_maintList; }
    static const CRuntimeClass& Class() { return *RUNTIME_CLASS(CMaintenance); }
    static const CString& Date(const CMaintenance& entry) { return entry.m_strDate; }

    static constexpr ListColumn columns[] = {
        {{"DATE", 0, 0}, {"DATE", 0, 0}},
        {{"ODOMETER", 80, 80}, {"ODOMETER", 120, 120}, true},
        {{"DESCRIPTION", 180, 180}, {"DESCRIPTION", 280, 280}}};
    static constexpr ListPageLayout page{340, "MAINTENANCE LOG", -36, -54, -56};
    static constexpr const char* cellHeadings[] = {"DATE", "ODOMETER", "DESCRIPTION"};
    static QStringList Cells(const CMaintenance& entry);

    static constexpr auto ReadCsv = ReadMaintenanceCsv;
    static auto ImportKey(const CMaintenance& entry) {
        return std::tuple(entry.m_strDate.view(), entry.m_lMileage, entry.m_strDescription.view());
    }
    static QString PreviewText(const CMaintenance& entry) {
        return QStringLiteral("%1: %2, %3")
            .arg(DecodeWindows1252(entry.m_strDate))
            .arg(entry.m_lMileage)
            .arg(DecodeWindows1252(entry.m_strDescription));
    }
};

// Calls `f.template operator()<Record>()` for each kind, in the order the log file stores their
// lists: trips, maintenance, expenses.
template <class F> constexpr void ForEachRecordKind(F&& f) {
    f.template operator()<CTrip>();
    f.template operator()<CMaintenance>();
    f.template operator()<CExpense>();
}

// How many kinds of record there are, and the place of one among them.
inline constexpr std::size_t recordKindCount = [] {
    std::size_t n = 0;
    ForEachRecordKind([&]<class>() { ++n; });
    return n;
}();
template <class Wanted> constexpr std::size_t RecordKindIndex() {
    std::size_t n = 0;
    std::size_t at = recordKindCount;
    ForEachRecordKind([&]<class Record>() {
        if (std::is_same_v<Record, Wanted>)
            at = n;
        ++n;
    });
    return at;
}

// Calls `f.template operator()<Record>()` for the kind whose list is called `name`; false when
// no list is.
template <class F> bool ForRecordKindNamed(QStringView name, F&& f) {
    bool bFound = false;
    ForEachRecordKind([&]<class Record>() {
        if (!bFound && name == QLatin1StringView(RecordTraits<Record>::name)) {
            bFound = true;
            f.template operator()<Record>();
        }
    });
    return bFound;
}

// The records of a list of one kind, in list order, for a range-for.
template <class Record, class List> class RecordRange {
public:
    class Iterator {
    public:
        using value_type = Record;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(List* pList, POSITION pos) : m_pList(pList), m_pos(pos) {}
        Record& operator*() const { return static_cast<Record&>(*m_pList->GetAt(m_pos)); }
        Iterator& operator++() {
            m_pList->GetNext(m_pos);
            return *this;
        }
        Iterator operator++(int) {
            Iterator was = *this;
            ++*this;
            return was;
        }
        bool operator==(const Iterator& other) const { return m_pos == other.m_pos; }

    private:
        List* m_pList = nullptr;
        POSITION m_pos = nullptr;
    };

    explicit RecordRange(List& list) : m_list(list) {}
    Iterator begin() const { return {&m_list, m_list.GetHeadPosition()}; }
    Iterator end() const { return {&m_list, nullptr}; }

private:
    List& m_list;
};

// The records of `doc`'s list of their kind.
template <class Record> RecordRange<const Record, const CObList> Records(const CTresslinDoc& doc) {
    return RecordRange<const Record, const CObList>(RecordTraits<Record>::List(doc));
}
template <class Record> RecordRange<Record, CObList> Records(CTresslinDoc& doc) {
    return RecordRange<Record, CObList>(RecordTraits<Record>::List(doc));
}

// The entries of a kind: the trips of every kind in date order (the most recent trip is a copy of
// the latest one, or a trip still being entered, so no entry), else the kind's list.
template <class Record> std::vector<const Record*> EntriesOf(const CTresslinDoc& doc) {
    if constexpr (std::is_same_v<Record, CTrip>) {
        return TripsOfEveryKind(doc);
    } else {
        std::vector<const Record*> entries;
        entries.reserve(static_cast<std::size_t>(RecordTraits<Record>::List(doc).GetCount()));
        for (const Record& record : Records<Record>(doc))
            entries.push_back(&record);
        return entries;
    }
}

// The first and the last record of `doc`'s list of their kind, which is not empty.
template <class Record> const Record& FirstRecord(const CTresslinDoc& doc) {
    return static_cast<const Record&>(*RecordTraits<Record>::List(doc).GetHead());
}
template <class Record> const Record& LastRecord(const CTresslinDoc& doc) {
    return static_cast<const Record&>(*RecordTraits<Record>::List(doc).GetTail());
}
