// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Trip.h"
#include "platform/core/ObList.h"
#include "platform/core/String.h"

#include <QStringList>

#include <memory>

#include <optional>

class CDC;
class CTresslinDoc;

// What a list view's print options chose: the whole list, or the entries dated within the
// inclusive range [m_strBeginDate, m_strEndDate] (see CPrintRange); of the trips, those of
// every kind or of m_kind only, which the title then names.
struct PrintSelection {
    bool m_bByDate = false;
    CString m_strBeginDate;
    CString m_strEndDate;
    std::optional<TripKind> m_kind;
    // Trips: each corrected trip's earlier values, struck through, under it.
    bool m_bEarlier = false;
};

// A list of one kind of record (trips, expenses or maintenance), on the screen and on paper, laid
// out by its kind's columns and page (see RecordTraits). The trip list of a log that has trips of
// other kinds holds every trip in date order, and one that lists kinds (ListsKinds) has their
// columns.

// The width of a list's screen picture in pixels.
template <class Record> int ScreenListWidth(const CTresslinDoc& doc);
// The height of a list's screen picture in pixels (MM_TEXT): the headings and every row, or the
// fixed 32000 when that is more.
template <class Record> int ScreenListHeight(const CTresslinDoc& doc);
// Paints the list on a MM_TEXT surface: the heading line at y = 0, row k at y = 18 * k. Only the
// rows that meet the surface's clip box are drawn; the picture is the same as drawing them all.
template <class Record> void DrawScreenList(CDC& dc, const CTresslinDoc& doc);

// The list's screen rows as a table for assistive technology: the headings, the row count and
// the cells of row `nRow` (0 the list's head).
template <class Record> QStringList ScreenListHeadings(const CTresslinDoc& doc);
template <class Record> int ScreenListRows(const CTresslinDoc& doc);
template <class Record> QStringList ScreenListCells(const CTresslinDoc& doc, int nRow);

// Whether the list's printout can hold one kind of trip only: a trip list whose log has trips of
// other kinds.
template <class Record> bool OffersTripKinds(const CTresslinDoc& doc);
// Whether the print options offer each corrected trip's earlier values: the trip list of a log
// with a history.
template <class Record> bool OffersEarlierValues(const CTresslinDoc& doc);

// The number of pages the list takes on a printable area `nPageHeight` units high (0.01 inch);
// at least 1, since a page with no rows still shows its title, headings and rule.
template <class Record>
int CountListPages(const CTresslinDoc& doc, const PrintSelection& sel, int nPageHeight);
// Where a printout of a list has got to: the page that comes next and the entry it starts
// from (for trips, in the trip list and in the other kinds' list), and whether its pages take
// the columns of trip kinds, as its first page found. One place kept for a whole job lets each
// page go on where the one before ended.
struct ListPlace {
    int nNextPage = 0;
    POSITION pos = nullptr;
    POSITION otherPos = nullptr;
    std::optional<bool> bKinds;
    // A trip list with its earlier values: where each page starts, as the job's first page found.
    std::shared_ptr<const struct EarlierPages> earlier;
};
// Draws page `nPage` (1-based) of the list in MM_LOENGLISH: the title, headings and rule, then
// the page's whole rows from the first-row position down. `place` is a fresh one or the one the
// job's pages before this left, with the same list, selection and page height.
template <class Record>
void PrintListPage(CDC& dc, const CTresslinDoc& doc, const PrintSelection& sel, int nPage,
                   int nPageHeight, ListPlace& place);

// The log sheet's one-page mileage summary, from the document's values as they are now.
void PrintSummaryPage(CDC& dc, const CTresslinDoc& doc);
