// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/ListPages.h"

#include "data/RecordTraits.h"
#include "pages/PrintRange.h"
#include "platform/core/DC.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

constexpr int rowPitch = 18;
constexpr int minScreenHeight = 32000;
constexpr int ruleRight = 800;

// The print options' range, or nothing for the whole list.
std::optional<CPrintRange> RangeOf(const PrintSelection& sel) {
    if (!sel.m_bByDate)
        return std::nullopt;
    return CPrintRange(sel.m_strBeginDate, sel.m_strEndDate);
}

template <class Record>
bool Selected(const Record& record, const std::optional<CPrintRange>& range) {
    return !range || range->Contains(RecordTraits<Record>::Date(record));
}

// Whole rows below the first-row position on a printable area nPageHeight high; at least one,
// so every page moves the printout on.
template <class Record> int RowsPerPage(int nPageHeight) {
    return std::max(1, (nPageHeight + RecordTraits<Record>::page.nFirstRowY) / rowPitch);
}

template <class Record> int CountSelected(const CTresslinDoc& doc, const PrintSelection& sel) {
    const std::optional<CPrintRange> range = RangeOf(sel);
    if (!range)
        return RecordTraits<Record>::List(doc).GetCount();
    int n = 0;
    for (const Record& record : Records<Record>(doc))
        n += Selected(record, range) ? 1 : 0;
    return n;
}

// Floor division, for rows above the top of the view.
int FloorDiv(int a, int b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

// The position of the k-th record (1-based), walked from the nearer end.
POSITION PositionOf(const CObList& list, int k) {
    POSITION pos;
    if (k - 1 <= list.GetCount() - k) {
        pos = list.GetHeadPosition();
        for (int i = 1; i < k; ++i)
            list.GetNext(pos);
    } else {
        pos = list.GetTailPosition();
        for (int i = list.GetCount(); i > k; --i)
            list.GetPrev(pos);
    }
    return pos;
}

} // namespace

template <class Record> int ScreenListHeight(const CTresslinDoc& doc) {
    const std::int64_t lines = std::int64_t{RecordTraits<Record>::List(doc).GetCount()} + 1;
    return static_cast<int>(std::max<std::int64_t>(minScreenHeight, lines * rowPitch));
}

template <class Record> void DrawScreenList(CDC& dc, const CTresslinDoc& doc) {
    dc.SetMapMode(MM_TEXT);
    const CRect clip = dc.GetClipBox();
    // Line k (0 the headings) covers y = 18k to 18k + 17; only the lines meeting the clip.
    const int first = std::max(0, FloorDiv(clip.top, rowPitch));
    if (clip.bottom <= clip.top)
        return;
    const CObList& list = RecordTraits<Record>::List(doc);
    const int last = std::min(list.GetCount(), FloorDiv(clip.bottom - 1, rowPitch));
    if (first == 0) {
        for (const ListColumn& column : RecordTraits<Record>::columns)
            dc.TextOut(column.screen.nHeadingX, 0, column.screen.heading);
    }
    const int k0 = std::max(1, first);
    if (k0 > last)
        return;
    POSITION pos = PositionOf(list, k0);
    for (int k = k0; k <= last; ++k)
        static_cast<const Record*>(list.GetNext(pos))->Draw(dc, k * rowPitch);
}

template <class Record> QStringList ScreenListHeadings() {
    QStringList headings;
    for (const char* heading : RecordTraits<Record>::cellHeadings)
        headings.append(QString::fromLatin1(heading));
    return headings;
}

template <class Record> int ScreenListRows(const CTresslinDoc& doc) {
    return RecordTraits<Record>::List(doc).GetCount();
}

template <class Record> QStringList ScreenListCells(const CTresslinDoc& doc, int nRow) {
    const CObList& list = RecordTraits<Record>::List(doc);
    if (nRow < 0 || nRow >= list.GetCount())
        return {};
    return RecordTraits<Record>::Cells(
        *static_cast<const Record*>(list.GetAt(PositionOf(list, nRow + 1))));
}

template <class Record>
int CountListPages(const CTresslinDoc& doc, const PrintSelection& sel, int nPageHeight) {
    const int rows = CountSelected<Record>(doc, sel);
    const int perPage = RowsPerPage<Record>(nPageHeight);
    return std::max(1, (rows + perPage - 1) / perPage);
}

template <class Record>
void PrintListPage(CDC& dc, const CTresslinDoc& doc, const PrintSelection& sel, int nPage,
                   int nPageHeight, ListPlace& place) {
    const ListPageLayout& layout = RecordTraits<Record>::page;
    dc.SetMapMode(MM_LOENGLISH);
    dc.TextOut(layout.nTitleX, 0, layout.title);
    for (const ListColumn& column : RecordTraits<Record>::columns)
        dc.TextOut(column.print.nHeadingX, layout.nHeadingY, column.print.heading);
    dc.MoveTo(0, layout.nRuleY);
    dc.LineTo(ruleRight, layout.nRuleY);

    const int perPage = RowsPerPage<Record>(nPageHeight);
    const std::optional<CPrintRange> range = RangeOf(sel);
    const CObList& list = RecordTraits<Record>::List(doc);
    // The page after the one printed last goes on where that one ended; any other is found by
    // counting from the head.
    const bool bGoesOn = place.nNextPage == nPage && place.pos;
    POSITION pos = bGoesOn ? place.pos : list.GetHeadPosition();
    int skip = bGoesOn ? 0 : (std::max(1, nPage) - 1) * perPage;
    int printed = 0;
    int y = layout.nFirstRowY;
    while (pos && printed < perPage) {
        const auto& record = *static_cast<const Record*>(list.GetNext(pos));
        if (!Selected(record, range))
            continue;
        if (skip > 0) {
            --skip;
            continue;
        }
        record.Draw(dc, y);
        y -= rowPitch;
        ++printed;
    }
    place = {nPage + 1, pos};
}

template int ScreenListHeight<CTrip>(const CTresslinDoc& doc);
template int ScreenListHeight<CExpense>(const CTresslinDoc& doc);
template int ScreenListHeight<CMaintenance>(const CTresslinDoc& doc);
template void DrawScreenList<CTrip>(CDC& dc, const CTresslinDoc& doc);
template void DrawScreenList<CExpense>(CDC& dc, const CTresslinDoc& doc);
template void DrawScreenList<CMaintenance>(CDC& dc, const CTresslinDoc& doc);
template QStringList ScreenListHeadings<CTrip>();
template QStringList ScreenListHeadings<CExpense>();
template QStringList ScreenListHeadings<CMaintenance>();
template int ScreenListRows<CTrip>(const CTresslinDoc& doc);
template int ScreenListRows<CExpense>(const CTresslinDoc& doc);
template int ScreenListRows<CMaintenance>(const CTresslinDoc& doc);
template QStringList ScreenListCells<CTrip>(const CTresslinDoc& doc, int nRow);
template QStringList ScreenListCells<CExpense>(const CTresslinDoc& doc, int nRow);
template QStringList ScreenListCells<CMaintenance>(const CTresslinDoc& doc, int nRow);
template int CountListPages<CTrip>(const CTresslinDoc& doc, const PrintSelection& sel,
                                   int nPageHeight);
template int CountListPages<CExpense>(const CTresslinDoc& doc, const PrintSelection& sel,
                                      int nPageHeight);
template int CountListPages<CMaintenance>(const CTresslinDoc& doc, const PrintSelection& sel,
                                          int nPageHeight);
template void PrintListPage<CTrip>(CDC& dc, const CTresslinDoc& doc, const PrintSelection& sel,
                                   int nPage, int nPageHeight, ListPlace& place);
template void PrintListPage<CExpense>(CDC& dc, const CTresslinDoc& doc, const PrintSelection& sel,
                                      int nPage, int nPageHeight, ListPlace& place);
template void PrintListPage<CMaintenance>(CDC& dc, const CTresslinDoc& doc,
                                          const PrintSelection& sel, int nPage, int nPageHeight,
                                          ListPlace& place);

void PrintSummaryPage(CDC& dc, const CTresslinDoc& doc) {
    dc.SetMapMode(MM_LOENGLISH);
    dc.TextOut(350, 0, "MILEAGE LOG");
    dc.TextOut(300, -36, "Vehicle Information");
    dc.MoveTo(300, -54);
    dc.LineTo(500, -54);
    CString line;
    line.Format("Year : %s", doc.m_strYear.GetString());
    dc.TextOut(0, -72, line);
    line.Format("Make : %s", doc.m_strMake.GetString());
    dc.TextOut(0, -92, line);
    line.Format("Model : %s", doc.m_strModel.GetString());
    dc.TextOut(0, -112, line);
    line.Format("Miles To Date : %-9ld          Total Expenses : %s",
                static_cast<long>(doc.m_lMilesToDate), doc.m_strExpenseTotal.GetString());
    dc.TextOut(0, -132, line);
    line.Format("Business Mileage : %-9ld       Business Use Pct : %s %%",
                static_cast<long>(doc.m_lBusinessMileage), doc.m_strBusinessPct.GetString());
    dc.TextOut(0, -152, line);
}
