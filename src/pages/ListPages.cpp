#include "pages/ListPages.h"

#include "data/Expense.h"
#include "data/Maintenance.h"
#include "data/RecordTraits.h"
#include "data/TresslinDoc.h"
#include "data/Trip.h"
#include "pages/PrintRange.h"
#include "platform/core/DC.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

constexpr int rowPitch = 18;
constexpr int minScreenHeight = 32000;
constexpr int ruleRight = 800;

struct Text {
    int x;
    const char* text;
};

// One kind's list: where its records are, and how its screen list and its page are laid out.
struct ListLayout {
    const CObList& (*list)(const CTresslinDoc& doc);
    const CString& (*date)(const CObject* pRecord);
    void (*draw)(const CObject* pRecord, CDC& dc, int y);
    std::vector<Text> screenHeadings; // at y = 0
    Text title;                       // at y = 0
    std::vector<Text> printHeadings;
    int nHeadingY;
    int nRuleY;
    int nFirstRowY;
};

template <class Record> const CString& DateOf(const CObject* pRecord) {
    return RecordTraits<Record>::Date(*static_cast<const Record*>(pRecord));
}

template <class Record> void DrawRow(const CObject* pRecord, CDC& dc, int y) {
    static_cast<const Record*>(pRecord)->Draw(dc, y);
}

const ListLayout& Layout(ListKind kind) {
    static const ListLayout trips{
        [](const CTresslinDoc& doc) -> const CObList& { return doc.m_tripList; },
        DateOf<CTrip>,
        DrawRow<CTrip>,
        {{0, "DATE"}, {80, "MEMO"}, {320, "STARTING         ENDING          TOTAL"}},
        {360, "TRIP LOG"},
        {{0, "DATE"}, {120, "MEMO"}, {420, " STARTING      ENDING       TOTAL"}},
        -18,
        -36,
        -38};
    static const ListLayout expenses{
        [](const CTresslinDoc& doc) -> const CObList& { return doc.m_expenseList; },
        DateOf<CExpense>,
        DrawRow<CExpense>,
        {{0, "DATE"}, {80, "CATEGORY"}, {240, "AMOUNT"}, {370, "NOTES"}},
        {340, "EXPENSE LOG"},
        {{0, "DATE"}, {120, "CATEGORY"}, {300, "AMOUNT"}, {400, "NOTES"}},
        -36,
        -54,
        -56};
    static const ListLayout maintenance{
        [](const CTresslinDoc& doc) -> const CObList& { return doc.m_maintList; },
        DateOf<CMaintenance>,
        DrawRow<CMaintenance>,
        {{0, "DATE"}, {80, "ODOMETER"}, {180, "DESCRIPTION"}},
        {340, "MAINTENANCE LOG"},
        {{0, "DATE"}, {120, "ODOMETER"}, {280, "DESCRIPTION"}},
        -36,
        -54,
        -56};
    switch (kind) {
    case ListKind::trips:
        return trips;
    case ListKind::expenses:
        return expenses;
    default:
        return maintenance;
    }
}

// The print options' range, or nothing for the whole list.
std::optional<CPrintRange> RangeOf(const PrintSelection& sel) {
    if (!sel.m_bByDate)
        return std::nullopt;
    return CPrintRange(sel.m_strBeginDate, sel.m_strEndDate);
}

bool Selected(const ListLayout& layout, const CObject* pRecord,
              const std::optional<CPrintRange>& range) {
    return !range || range->Contains(layout.date(pRecord));
}

// Whole rows below the first-row position on a printable area nPageHeight high; at least one,
// so every page moves the printout on.
int RowsPerPage(const ListLayout& layout, int nPageHeight) {
    return std::max(1, (nPageHeight + layout.nFirstRowY) / rowPitch);
}

int CountSelected(const ListLayout& layout, const CObList& list, const PrintSelection& sel) {
    const std::optional<CPrintRange> range = RangeOf(sel);
    if (!range)
        return list.GetCount();
    int n = 0;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        n += Selected(layout, list.GetNext(pos), range) ? 1 : 0;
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

int ScreenListHeight(ListKind kind, const CTresslinDoc& doc) {
    const std::int64_t lines = std::int64_t{Layout(kind).list(doc).GetCount()} + 1;
    return static_cast<int>(std::max<std::int64_t>(minScreenHeight, lines * rowPitch));
}

void DrawScreenList(CDC& dc, ListKind kind, const CTresslinDoc& doc) {
    const ListLayout& layout = Layout(kind);
    dc.SetMapMode(MM_TEXT);
    const CRect clip = dc.GetClipBox();
    // Line k (0 the headings) covers y = 18k to 18k + 17; only the lines meeting the clip.
    const int first = std::max(0, FloorDiv(clip.top, rowPitch));
    if (clip.bottom <= clip.top)
        return;
    const CObList& list = layout.list(doc);
    const int last = std::min(list.GetCount(), FloorDiv(clip.bottom - 1, rowPitch));
    if (first == 0) {
        for (const Text& heading : layout.screenHeadings)
            dc.TextOut(heading.x, 0, heading.text);
    }
    const int k0 = std::max(1, first);
    if (k0 > last)
        return;
    POSITION pos = PositionOf(list, k0);
    for (int k = k0; k <= last; ++k)
        layout.draw(list.GetNext(pos), dc, k * rowPitch);
}

int CountListPages(ListKind kind, const CTresslinDoc& doc, const PrintSelection& sel,
                   int nPageHeight) {
    const ListLayout& layout = Layout(kind);
    const int rows = CountSelected(layout, layout.list(doc), sel);
    const int perPage = RowsPerPage(layout, nPageHeight);
    return std::max(1, (rows + perPage - 1) / perPage);
}

void PrintListPage(CDC& dc, ListKind kind, const CTresslinDoc& doc, const PrintSelection& sel,
                   int nPage, int nPageHeight, ListPlace& place) {
    const ListLayout& layout = Layout(kind);
    dc.SetMapMode(MM_LOENGLISH);
    dc.TextOut(layout.title.x, 0, layout.title.text);
    for (const Text& heading : layout.printHeadings)
        dc.TextOut(heading.x, layout.nHeadingY, heading.text);
    dc.MoveTo(0, layout.nRuleY);
    dc.LineTo(ruleRight, layout.nRuleY);

    const int perPage = RowsPerPage(layout, nPageHeight);
    const std::optional<CPrintRange> range = RangeOf(sel);
    const CObList& list = layout.list(doc);
    // The page after the one printed last goes on where that one ended; any other is found by
    // counting from the head.
    const bool bGoesOn = place.nNextPage == nPage && place.pos;
    POSITION pos = bGoesOn ? place.pos : list.GetHeadPosition();
    int skip = bGoesOn ? 0 : (std::max(1, nPage) - 1) * perPage;
    int printed = 0;
    int y = layout.nFirstRowY;
    while (pos && printed < perPage) {
        const CObject* pRecord = list.GetNext(pos);
        if (!Selected(layout, pRecord, range))
            continue;
        if (skip > 0) {
            --skip;
            continue;
        }
        layout.draw(pRecord, dc, y);
        y -= rowPitch;
        ++printed;
    }
    place = {nPage + 1, pos};
}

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
