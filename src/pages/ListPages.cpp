// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/ListPages.h"

#include "data/RecordTraits.h"
#include "data/TripKinds.h"
#include "pages/ClosedLine.h"
#include "pages/PageFooter.h"
#include "pages/PrintRange.h"
#include "pages/TripCorrections.h"
#include "platform/core/DC.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <type_traits>

namespace {

constexpr int rowPitch = 18;
constexpr int minScreenHeight = 32000;
constexpr int ruleRight = 800;
// About half a character of the paper font: a title made longer by the kind it names moves
// left by this much for each character added, so that it keeps its middle.
constexpr int halfPaperChar = 4;

template <class Record> constexpr bool isTrip = std::is_same_v<Record, CTrip>;

// How a list is laid out for the log it shows.
struct ListLook {
    std::span<const ListColumn> columns;
    const ListPageLayout& page;
    std::span<const char* const> cellHeadings;
    int nScreenWidth;
    bool bKinds;
};

// Whether the list of this log takes the columns of trip kinds.
template <class Record> bool TakesKinds(const CTresslinDoc& doc) {
    if constexpr (isTrip<Record>)
        return RecordTraits<CTrip>::ListsKinds(doc);
    return false;
}

template <class Record> ListLook LookOf(bool bKinds) {
    using Traits = RecordTraits<Record>;
    if constexpr (isTrip<Record>) {
        if (bKinds)
            return {Traits::kindColumns, Traits::kindPage, Traits::kindCellHeadings,
                    Traits::nKindScreenWidth, true};
    }
    return {Traits::columns, Traits::page, Traits::cellHeadings, Traits::nScreenWidth, false};
}

template <class Record> ListLook LookOf(const CTresslinDoc& doc) {
    return LookOf<Record>(TakesKinds<Record>(doc));
}

template <class Record>
void DrawRecord(CDC& dc, int y, const Record& record, const ListLook& look) {
    if constexpr (isTrip<Record>) {
        if (look.bKinds) {
            RecordTraits<CTrip>::DrawWithKind(record, dc, y);
            return;
        }
    }
    record.Draw(dc, y);
}

template <class Record> QStringList CellsOf(const Record& record, const ListLook& look) {
    if constexpr (isTrip<Record>) {
        if (look.bKinds)
            return RecordTraits<CTrip>::KindCells(record);
    }
    return RecordTraits<Record>::Cells(record);
}

// The position of the k-th record (1-based), walked from the nearer end.
POSITION PositionOf(const CObList& list, int k) {
    POSITION pos;
    // k must lie between 1 and the count. With 10 records, k = 8 is 7 steps from the head but 2
    // from the tail, so the walk starts at the tail.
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

// The rows of a list one at a time, in the order the list shows them: the records of its kind's
// list.
template <class Record> class RowWalk {
public:
    static int Count(const CTresslinDoc& doc) { return RecordTraits<Record>::List(doc).GetCount(); }
    // At the head.
    explicit RowWalk(const CTresslinDoc& doc)
        : m_list(RecordTraits<Record>::List(doc)), m_pos(m_list.GetHeadPosition()) {}
    // At row k (1-based), which the list has.
    RowWalk(const CTresslinDoc& doc, int k)
        : m_list(RecordTraits<Record>::List(doc)), m_pos(PositionOf(m_list, k)) {}
    // Where `place` left off.
    RowWalk(const CTresslinDoc& doc, const ListPlace& place)
        : m_list(RecordTraits<Record>::List(doc)), m_pos(place.pos) {}
    bool AtEnd() const { return !m_pos; }
    const Record& Next() { return *static_cast<const Record*>(m_list.GetNext(m_pos)); }
    void KeepIn(ListPlace& place) const { place.pos = m_pos; }

private:
    const CObList& m_list;
    POSITION m_pos;
};

// The trips of every kind in date order.
template <> class RowWalk<CTrip> {
public:
    static int Count(const CTresslinDoc& doc) {
        return RecordTraits<CTrip>::List(doc).GetCount() + doc.m_otherTripList.GetCount();
    }
    explicit RowWalk(const CTresslinDoc& doc) : m_walk(doc) {}
    RowWalk(const CTresslinDoc& doc, int k) : m_walk(Start(doc, k)) {}
    RowWalk(const CTresslinDoc& doc, const ListPlace& place)
        : m_walk(doc, place.pos, place.otherPos) {}
    bool AtEnd() const { return m_walk.AtEnd(); }
    const CTrip& Next() { return *m_walk.Next(); }
    void KeepIn(ListPlace& place) const {
        place.pos = m_walk.BusinessPosition();
        place.otherPos = m_walk.OtherPosition();
    }

private:
    // A log of business trips alone finds its row from the nearer end of its list, as the
    // other lists do; the merged order is walked from the head.
    static CTripWalk Start(const CTresslinDoc& doc, int k) {
        if (doc.m_otherTripList.IsEmpty())
            return {doc, PositionOf(RecordTraits<CTrip>::List(doc), k), nullptr};
        CTripWalk walk(doc);
        for (int i = 1; i < k; ++i)
            walk.Next();
        return walk;
    }

    CTripWalk m_walk;
};

// The print options' range, or nothing for the whole list.
std::optional<CPrintRange> RangeOf(const PrintSelection& sel) {
    if (!sel.m_bByDate)
        return std::nullopt;
    return CPrintRange(sel.m_strBeginDate, sel.m_strEndDate);
}

template <class Record>
bool Selected(const Record& record, const std::optional<CPrintRange>& range,
              const PrintSelection& sel) {
    if constexpr (isTrip<Record>) {
        if (sel.m_kind && record.m_kind != *sel.m_kind)
            return false;
    }
    return !range || range->Contains(RecordTraits<Record>::Date(record));
}

// Whole rows below the first-row position on a printable area nPageHeight high; at least one,
// so every page moves the printout on.
int RowsPerPage(const ListPageLayout& page, int nPageHeight) {
    return std::max(1, (nPageHeight + page.nFirstRowY) / page.nRowPitch);
}

// The rows of a page of the log's list: a closed period's line, under the rows, takes a line's
// room from them.
int RowsPerPage(const CTresslinDoc& doc, const ListPageLayout& page, int nPageHeight) {
    return RowsPerPage(page, ClosedLine(doc).IsEmpty() ? nPageHeight : nPageHeight - rowPitch);
}

template <class Record> int CountSelected(const CTresslinDoc& doc, const PrintSelection& sel) {
    const std::optional<CPrintRange> range = RangeOf(sel);
    if (!range && !(isTrip<Record> && sel.m_kind))
        return RowWalk<Record>::Count(doc);
    int n = 0;
    for (RowWalk<Record> walk(doc); !walk.AtEnd();)
        n += Selected(walk.Next(), range, sel) ? 1 : 0;
    return n;
}

} // namespace

// The pages of a trip list that carries each corrected trip's earlier values under it: the
// ordinal (from 0) of each page's first selected trip, and after the last page the count. A trip
// and its earlier values stay on one page, unless they fill more than one.
struct EarlierPages {
    CTripCorrections corrections;
    std::vector<int> firsts;
};

namespace {

std::shared_ptr<const EarlierPages> PagesWithEarlier(const CTresslinDoc& doc,
                                                     const PrintSelection& sel, int perPage) {
    auto pages = std::make_shared<EarlierPages>(EarlierPages{CTripCorrections(doc.History()), {0}});
    const std::optional<CPrintRange> range = RangeOf(sel);
    int used = 0;
    int n = 0;
    for (RowWalk<CTrip> walk(doc); !walk.AtEnd();) {
        const CTrip& trip = walk.Next();
        if (!Selected(trip, range, sel))
            continue;
        const int rows = 1 + static_cast<int>(pages->corrections.EarlierOf(trip).size());
        if (used > 0 && used + rows > perPage) {
            pages->firsts.push_back(n);
            used = 0;
        }
        used += rows;
        ++n;
    }
    pages->firsts.push_back(n);
    return pages;
}

// The trip's earlier values under it, latest first, each a row struck through; the y below them.
int DrawEarlier(CDC& dc, int y, const CTrip& trip, const ListLook& look,
                const CTripCorrections& corrections) {
    const bool bOld = dc.SetStrikeOut(true);
    for (const HistoryEntry::Fields& fields : corrections.EarlierOf(trip)) {
        DrawRecord(dc, y, TripOfHistoryFields(fields), look);
        y -= look.page.nRowPitch;
    }
    dc.SetStrikeOut(bOld);
    return y;
}

// The title, naming the kind of trips printed when one was chosen: "TRIP LOG - PERSONAL".
template <class Record>
void DrawTitle(CDC& dc, const ListPageLayout& page, const PrintSelection& sel) {
    if constexpr (isTrip<Record>) {
        if (sel.m_kind) {
            std::string title = std::string(page.title) + " - " + TripKindText(*sel.m_kind);
            std::ranges::transform(title, title.begin(), [](unsigned char c) {
                return static_cast<char>(std::toupper(c));
            });
            const auto nAdded = static_cast<int>(title.size() - std::strlen(page.title));
            dc.TextOut(page.nTitleX - halfPaperChar * nAdded, 0, CString(title));
            return;
        }
    }
    dc.TextOut(page.nTitleX, 0, page.title);
}

// Floor division, for rows above the top of the view.
int FloorDiv(int a, int b) {
    // C++ division truncates toward zero, so one is taken off when there is a remainder and the
    // signs differ: -1 / 18 gives -1, while 36 / 18 stays 2.
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

} // namespace

template <class Record> int ScreenListWidth(const CTresslinDoc& doc) {
    return LookOf<Record>(doc).nScreenWidth;
}

template <class Record> int ScreenListHeight(const CTresslinDoc& doc) {
    const std::int64_t lines = std::int64_t{RowWalk<Record>::Count(doc)} + 1;
    return static_cast<int>(std::max<std::int64_t>(minScreenHeight, lines * rowPitch));
}

template <class Record> void DrawScreenList(CDC& dc, const CTresslinDoc& doc) {
    dc.SetMapMode(MM_TEXT);
    const CRect clip = dc.GetClipBox();
    // Line k (0 the headings) covers y = 18k to 18k + 17; only the lines meeting the clip.
    const int first = std::max(0, FloorDiv(clip.top, rowPitch));
    if (clip.bottom <= clip.top)
        return;
    const ListLook look = LookOf<Record>(doc);
    const int last = std::min(RowWalk<Record>::Count(doc), FloorDiv(clip.bottom - 1, rowPitch));
    if (first == 0) {
        for (const ListColumn& column : look.columns)
            dc.TextOut(column.screen.nHeadingX, 0, column.screen.heading);
    }
    const int k0 = std::max(1, first);
    if (k0 > last)
        return;
    RowWalk<Record> walk(doc, k0);
    for (int k = k0; k <= last; ++k)
        DrawRecord(dc, k * rowPitch, walk.Next(), look);
}

template <class Record> QStringList ScreenListHeadings(const CTresslinDoc& doc) {
    QStringList headings;
    for (const char* heading : LookOf<Record>(doc).cellHeadings)
        headings.append(QString::fromLatin1(heading));
    return headings;
}

template <class Record> int ScreenListRows(const CTresslinDoc& doc) {
    return RowWalk<Record>::Count(doc);
}

template <class Record> QStringList ScreenListCells(const CTresslinDoc& doc, int nRow) {
    if (nRow < 0 || nRow >= RowWalk<Record>::Count(doc))
        return {};
    RowWalk<Record> walk(doc, nRow + 1);
    return CellsOf(walk.Next(), LookOf<Record>(doc));
}

template <class Record> bool OffersTripKinds(const CTresslinDoc& doc) {
    if constexpr (isTrip<Record>)
        return !doc.m_otherTripList.IsEmpty();
    return false;
}

template <class Record>
int CountListPages(const CTresslinDoc& doc, const PrintSelection& sel, int nPageHeight) {
    const int perPage = RowsPerPage(doc, LookOf<Record>(doc).page,
                                    nPageHeight - HistoryFooterRoom(HistoryFooterText(doc)));
    if constexpr (isTrip<Record>) {
        if (sel.m_bEarlier)
            return static_cast<int>(PagesWithEarlier(doc, sel, perPage)->firsts.size()) - 1;
    }
    const int rows = CountSelected<Record>(doc, sel);
    return std::max(1, (rows + perPage - 1) / perPage);
}

template <class Record>
void PrintListPage(CDC& dc, const CTresslinDoc& doc, const PrintSelection& sel, int nPage,
                   int nPageHeight, ListPlace& place) {
    // Looking for a destination takes a walk through the list: once a job.
    if (!place.bKinds)
        place.bKinds = TakesKinds<Record>(doc);
    const ListLook look = LookOf<Record>(*place.bKinds);
    const ListPageLayout& layout = look.page;
    dc.SetMapMode(MM_LOENGLISH);
    DrawTitle<Record>(dc, layout, sel);
    for (const ListColumn& column : look.columns)
        dc.TextOut(column.print.nHeadingX, layout.nHeadingY - column.print.nLine * rowPitch,
                   column.print.heading);
    dc.MoveTo(0, layout.nRuleY);
    dc.LineTo(ruleRight, layout.nRuleY);

    const QString footer = HistoryFooterText(doc);
    const int perPage = RowsPerPage(doc, layout, nPageHeight - HistoryFooterRoom(footer));
    if (const CString closed = ClosedLine(doc); !closed.IsEmpty())
        dc.TextOut(0, layout.nFirstRowY - perPage * layout.nRowPitch, closed);
    const std::optional<CPrintRange> range = RangeOf(sel);
    // The page after the one printed last goes on where that one ended; any other is found by
    // counting from the head.
    const bool bGoesOn = place.nNextPage == nPage && (place.pos || place.otherPos);
    RowWalk<Record> walk = bGoesOn ? RowWalk<Record>(doc, place) : RowWalk<Record>(doc);
    int skip = bGoesOn ? 0 : (std::max(1, nPage) - 1) * perPage;
    int limit = perPage;
    if constexpr (isTrip<Record>) {
        if (sel.m_bEarlier) {
            if (!place.earlier)
                place.earlier = PagesWithEarlier(doc, sel, perPage);
            // A page past the last has no rows.
            const std::vector<int>& firsts = place.earlier->firsts;
            const auto nAt = static_cast<std::size_t>(std::max(1, nPage));
            const bool bHas = nAt < firsts.size();
            skip = bGoesOn || !bHas ? 0 : firsts[nAt - 1];
            limit = bHas ? firsts[nAt] - firsts[nAt - 1] : 0;
        }
    }
    int printed = 0;
    int y = layout.nFirstRowY;
    while (!walk.AtEnd() && printed < limit) {
        const Record& record = walk.Next();
        if (!Selected(record, range, sel))
            continue;
        if (skip > 0) {
            --skip;
            continue;
        }
        DrawRecord(dc, y, record, look);
        y -= layout.nRowPitch;
        if constexpr (isTrip<Record>) {
            if (sel.m_bEarlier)
                y = DrawEarlier(dc, y, record, look, place.earlier->corrections);
        }
        ++printed;
    }
    place.nNextPage = nPage + 1;
    walk.KeepIn(place);
    DrawHistoryFooter(dc, footer);
}

template int ScreenListHeight<CTrip>(const CTresslinDoc& doc);
template int ScreenListHeight<CExpense>(const CTresslinDoc& doc);
template int ScreenListHeight<CMaintenance>(const CTresslinDoc& doc);
template void DrawScreenList<CTrip>(CDC& dc, const CTresslinDoc& doc);
template void DrawScreenList<CExpense>(CDC& dc, const CTresslinDoc& doc);
template void DrawScreenList<CMaintenance>(CDC& dc, const CTresslinDoc& doc);
template int ScreenListWidth<CTrip>(const CTresslinDoc& doc);
template int ScreenListWidth<CExpense>(const CTresslinDoc& doc);
template int ScreenListWidth<CMaintenance>(const CTresslinDoc& doc);
template QStringList ScreenListHeadings<CTrip>(const CTresslinDoc& doc);
template QStringList ScreenListHeadings<CExpense>(const CTresslinDoc& doc);
template QStringList ScreenListHeadings<CMaintenance>(const CTresslinDoc& doc);
template int ScreenListRows<CTrip>(const CTresslinDoc& doc);
template int ScreenListRows<CExpense>(const CTresslinDoc& doc);
template int ScreenListRows<CMaintenance>(const CTresslinDoc& doc);
template QStringList ScreenListCells<CTrip>(const CTresslinDoc& doc, int nRow);
template QStringList ScreenListCells<CExpense>(const CTresslinDoc& doc, int nRow);
template QStringList ScreenListCells<CMaintenance>(const CTresslinDoc& doc, int nRow);
template <class Record> bool OffersEarlierValues(const CTresslinDoc& doc) {
    return isTrip<Record> && !doc.History().IsEmpty();
}

template bool OffersTripKinds<CTrip>(const CTresslinDoc& doc);
template bool OffersTripKinds<CExpense>(const CTresslinDoc& doc);
template bool OffersTripKinds<CMaintenance>(const CTresslinDoc& doc);
template bool OffersEarlierValues<CTrip>(const CTresslinDoc& doc);
template bool OffersEarlierValues<CExpense>(const CTresslinDoc& doc);
template bool OffersEarlierValues<CMaintenance>(const CTresslinDoc& doc);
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
    if (const CString closed = ClosedLine(doc); !closed.IsEmpty())
        dc.TextOut(0, -192, closed);
    DrawHistoryFooter(dc, HistoryFooterText(doc));
}
