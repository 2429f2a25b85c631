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

bool OnScreen(const CDC& dc) {
    return dc.GetMapMode() == MM_TEXT;
}

// The texts, one a column, left to right.
template <class Record, std::size_t N>
void DrawRow(CDC& dc, int y, const CString* const (&texts)[N]) {
    static_assert(N == std::size(RecordTraits<Record>::columns));
    const bool screen = OnScreen(dc);
    const auto& columns = RecordTraits<Record>::columns;
    for (std::size_t i = 0; i < N; ++i) {
        const ColumnPlace& place = screen ? columns[i].screen : columns[i].print;
        if (columns[i].bNumber || i + 1 == N) {
            dc.TextOut(place.nX, y, *texts[i]);
            continue;
        }
        const ColumnPlace& next = screen ? columns[i + 1].screen : columns[i + 1].print;
        dc.CutTextOut(place.nX, y, next.nHeadingX, *texts[i]);
    }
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
    return {notes.GetString(), static_cast<std::size_t>(std::min(notes.GetLength(), notesShown))};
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
    CString mileages;
    if (OnScreen(dc))
        mileages.Format("%9ld       %9ld        %9ld", static_cast<long>(m_lStartMileage),
                        static_cast<long>(m_lEndMileage), static_cast<long>(m_lTotalMileage));
    else
        mileages.Format("%9ld  %9ld  %9ld", static_cast<long>(m_lStartMileage),
                        static_cast<long>(m_lEndMileage), static_cast<long>(m_lTotalMileage));
    DrawRow<CTrip>(dc, y, {&m_strDate, &m_strMemo, &mileages});
}

void CExpense::Draw(CDC& dc, int y) const {
    const CString amount = Amount(m_fAmount);
    const CString notes = ShownNotes(m_strNotes);
    DrawRow<CExpense>(dc, y, {&m_strDate, &m_strCategory, &amount, &notes});
}

void CMaintenance::Draw(CDC& dc, int y) const {
    const CString mileage = Mileage(m_lMileage);
    DrawRow<CMaintenance>(dc, y, {&m_strDate, &mileage, &m_strDescription});
}

QStringList RecordTraits<CTrip>::Cells(const CTrip& trip) {
    return CellTexts({trip.m_strDate, Mileage(trip.m_lStartMileage), Mileage(trip.m_lEndMileage),
                      Mileage(trip.m_lTotalMileage), trip.m_strMemo});
}

QStringList RecordTraits<CExpense>::Cells(const CExpense& expense) {
    return CellTexts({expense.m_strDate, expense.m_strCategory, Amount(expense.m_fAmount),
                      ShownNotes(expense.m_strNotes)});
}

QStringList RecordTraits<CMaintenance>::Cells(const CMaintenance& entry) {
    return CellTexts({entry.m_strDate, Mileage(entry.m_lMileage), entry.m_strDescription});
}
