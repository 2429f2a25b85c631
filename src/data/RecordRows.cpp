// The row each record draws in its list: columns and formats by the surface's mapping mode.
#include "data/Expense.h"
#include "data/Maintenance.h"
#include "data/Trip.h"
#include "platform/core/DC.h"

#include <algorithm>

namespace {

bool OnScreen(const CDC& dc) {
    return dc.GetMapMode() == MM_TEXT;
}

// The notes column shows at most this many characters, line breaks among them.
constexpr int notesShown = 30;

} // namespace

void CTrip::Draw(CDC& dc, int y) const {
    const bool screen = OnScreen(dc);
    dc.TextOut(0, y, m_strDate);
    dc.TextOut(screen ? 80 : 120, y, m_strMemo);
    CString mileages;
    if (screen)
        mileages.Format("%9ld       %9ld        %9ld", static_cast<long>(m_lStartMileage),
                        static_cast<long>(m_lEndMileage), static_cast<long>(m_lTotalMileage));
    else
        mileages.Format("%9ld  %9ld  %9ld", static_cast<long>(m_lStartMileage),
                        static_cast<long>(m_lEndMileage), static_cast<long>(m_lTotalMileage));
    dc.TextOut(screen ? 330 : 420, y, mileages);
}

void CExpense::Draw(CDC& dc, int y) const {
    const bool screen = OnScreen(dc);
    dc.TextOut(0, y, m_strDate);
    dc.TextOut(screen ? 80 : 120, y, m_strCategory);
    CString amount;
    amount.Format("%9.2f", static_cast<double>(m_fAmount));
    dc.TextOut(screen ? 240 : 280, y, amount);
    dc.TextOut(screen ? 370 : 400, y,
               CString(m_strNotes.GetString(),
                       static_cast<std::size_t>(std::min(m_strNotes.GetLength(), notesShown))));
}

void CMaintenance::Draw(CDC& dc, int y) const {
    const bool screen = OnScreen(dc);
    dc.TextOut(0, y, m_strDate);
    CString mileage;
    mileage.Format("%9ld", static_cast<long>(m_lMileage));
    dc.TextOut(screen ? 80 : 120, y, mileage);
    dc.TextOut(screen ? 180 : 280, y, m_strDescription);
}
