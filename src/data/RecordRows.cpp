// SPDX-License-Identifier: GPL-3.0-or-later
// The row each record draws in its list: its column texts at its kind's columns, the screen's
// in MM_TEXT and the paper's in any other mode, each text cut at its column's edge.
#include "data/RecordTraits.h"
#include "platform/core/DC.h"
#include "platform/core/Windows1252.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace {

// The notes column shows at most this many characters, line breaks among them.
constexpr int notesShown = 30;
// A paper row's lines are as far apart as the rows of a one-line list.
constexpr int lineHeight = 18;

bool OnScreen(const CDC& dc) {
    return dc.GetMapMode() == MM_TEXT;
}

// The texts, one a column, left to right; a paper row's further lines 18 units below its first.
template <std::size_t N>
void DrawRow(CDC& dc, int y, const ListColumn (&columns)[N], const CString* const (&texts)[N]) {
    const bool screen = OnScreen(dc);
    for (std::size_t i = 0; i < N; ++i) {
        const ColumnPlace& place = screen ? columns[i].screen : columns[i].print;
        const int nY = y - place.nLine * lineHeight;
        const ColumnPlace* next = nullptr;
        if (i + 1 < N)
            next = screen ? &columns[i + 1].screen : &columns[i + 1].print;
        if (columns[i].bNumber || !next || next->nLine != place.nLine) {
            dc.TextOut(place.nX, nY, *texts[i]);
            continue;
        }
        dc.CutTextOut(place.nX, nY, next->nHeadingX, *texts[i]);
    }
}

CString TripMileages(const CDC& dc, const CTrip& trip) {
    CString mileages;
    if (OnScreen(dc))
        mileages.Format("%9ld       %9ld        %9ld", static_cast<long>(trip.m_lStartMileage),
                        static_cast<long>(trip.m_lEndMileage),
                        static_cast<long>(trip.m_lTotalMileage));
    else
        mileages.Format("%9ld  %9ld  %9ld", static_cast<long>(trip.m_lStartMileage),
                        static_cast<long>(trip.m_lEndMileage),
                        static_cast<long>(trip.m_lTotalMileage));
    return mileages;
}

CString Mileage(std::int32_t l) {
    CString text;
    text.Format("%9ld", static_cast<long>(l));
    return text;
}

CString Amount(float f) {
    CString text;
    text.Format("%9.2f", static_cast<double>(f));
    return text;
}

CString ShownNotes(const CString& notes) {
    return {notes.GetString(), std::min(notes.view().size(), std::size_t{notesShown})};
}

// A cell's text is the row's text without the blanks that align it.
QStringList CellTexts(std::initializer_list<CString> texts) {
    QStringList cells;
    for (const CString& text : texts)
        cells.append(DecodeWindows1252(text).trimmed());
    return cells;
}

} // namespace

void CTrip::Draw(CDC& dc, int y) const {
    const CString mileages = TripMileages(dc, *this);
    DrawRow(dc, y, RecordTraits<CTrip>::columns, {&m_strDate, &m_strMemo, &mileages});
}

void RecordTraits<CTrip>::DrawWithKind(const CTrip& trip, CDC& dc, int y) {
    const CString mileages = TripMileages(dc, trip);
    const CString kind = TripKindText(trip.m_kind);
    DrawRow(dc, y, kindColumns,
            {&trip.m_strDate, &trip.m_strMemo, &mileages, &kind, &trip.m_strDestination});
}

void CExpense::Draw(CDC& dc, int y) const {
    const CString amount = Amount(m_fAmount);
    const CString notes = ShownNotes(m_strNotes);
    DrawRow(dc, y, RecordTraits<CExpense>::columns, {&m_strDate, &m_strCategory, &amount, &notes});
}

void CMaintenance::Draw(CDC& dc, int y) const {
    const CString mileage = Mileage(m_lMileage);
    DrawRow(dc, y, RecordTraits<CMaintenance>::columns, {&m_strDate, &mileage, &m_strDescription});
}

QStringList RecordTraits<CTrip>::Cells(const CTrip& trip) {
    return CellTexts({trip.m_strDate, Mileage(trip.m_lStartMileage), Mileage(trip.m_lEndMileage),
                      Mileage(trip.m_lTotalMileage), trip.m_strMemo});
}

QStringList RecordTraits<CTrip>::KindCells(const CTrip& trip) {
    QStringList cells = Cells(trip);
    cells << QString::fromLatin1(TripKindText(trip.m_kind))
          << DecodeWindows1252(trip.m_strDestination).trimmed();
    return cells;
}

bool RecordTraits<CTrip>::ListsKinds(const CTresslinDoc& doc) {
    if (!doc.m_otherTripList.IsEmpty())
        return true;
    for (const CTrip& trip : Records<CTrip>(doc))
        if (!trip.m_strDestination.IsEmpty())
            return true;
    return false;
}

QStringList RecordTraits<CExpense>::Cells(const CExpense& expense) {
    return CellTexts({expense.m_strDate, expense.m_strCategory, Amount(expense.m_fAmount),
                      ShownNotes(expense.m_strNotes)});
}

QStringList RecordTraits<CMaintenance>::Cells(const CMaintenance& entry) {
    return CellTexts({entry.m_strDate, Mileage(entry.m_lMileage), entry.m_strDescription});
}
