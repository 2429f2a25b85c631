#include "pages/TaxSummary.h"

#include "data/DateText.h"
#include "data/Expense.h"
#include "data/TresslinDoc.h"
#include "data/Trip.h"
#include "platform/core/DC.h"

#include <algorithm>
#include <cmath>

namespace {

// Lines of the page, 20 units apart as on the mileage summary.
class PageLines {
public:
    explicit PageLines(CDC& dc) : m_dc(dc) {}
    void Line(int x, const CString& text) {
        m_dc.TextOut(x, m_y, text);
        m_y -= 20;
    }
    void Heading(const char* text) {
        m_y -= 16;
        m_dc.TextOut(0, m_y, text);
        m_dc.MoveTo(0, m_y - 18);
        m_dc.LineTo(800, m_y - 18);
        m_y -= 22;
    }
    void Gap() { m_y -= 16; }

private:
    CDC& m_dc;
    int m_y = -36;
};

CString Formatted(const char* fmt, auto... args) {
    CString text;
    text.Format(fmt, args...);
    return text;
}

} // namespace

std::optional<int> ReadTaxYearText(const QString& text) {
    bool ok = false;
    const int nYear = text.trimmed().toInt(&ok);
    return ok && nYear >= firstTaxYear && nYear <= lastTaxYear ? std::optional(nYear)
                                                               : std::nullopt;
}

std::optional<double> ReadMileageRateText(const QString& text) {
    bool ok = false;
    const double dRate = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(dRate) && dRate >= 0 ? std::optional(dRate) : std::nullopt;
}

CTaxYear ReadTaxYear(const CTresslinDoc& doc, int nYear, double dRate) {
    CTaxYear year;
    year.nYear = nYear;
    year.dRate = dRate;
    std::optional<CalendarDate> first;
    std::optional<CalendarDate> last;
    for (POSITION pos = doc.m_tripList.GetHeadPosition(); pos;) {
        const auto& trip = static_cast<const CTrip&>(*doc.m_tripList.GetNext(pos));
        const std::optional<CalendarDate> date = ReadCalendarDate(trip.m_strDate);
        if (!date || date->nYear != nYear)
            continue;
        ++year.nTrips;
        year.lBusinessMiles += trip.m_lTotalMileage;
        // Of trips on the same day, the first listed starts the year and the last ends it.
        if (!first || *date < *first) {
            first = date;
            year.lFirstStart = trip.m_lStartMileage;
        }
        if (!last || *date >= *last) {
            last = date;
            year.lLastEnd = trip.m_lEndMileage;
        }
    }
    year.lYearMiles = static_cast<long long>(year.lLastEnd) - year.lFirstStart;
    if (year.lYearMiles > 0)
        year.dBusinessPct =
            static_cast<double>(year.lBusinessMiles) / static_cast<double>(year.lYearMiles) * 100;

    for (const char* category : CExpense::categories)
        year.categories.emplace_back(category, 0.0);
    for (POSITION pos = doc.m_expenseList.GetHeadPosition(); pos;) {
        const auto& expense = static_cast<const CExpense&>(*doc.m_expenseList.GetNext(pos));
        const std::optional<CalendarDate> date = ReadCalendarDate(expense.m_strDate);
        if (!date || date->nYear != nYear)
            continue;
        auto it = std::find_if(year.categories.begin(), year.categories.end(),
                               [&](const auto& c) { return c.first == expense.m_strCategory; });
        if (it == year.categories.end())
            it = year.categories.emplace(year.categories.end(), expense.m_strCategory, 0.0);
        it->second += expense.m_fAmount;
        year.dExpenses += expense.m_fAmount;
    }
    return year;
}

std::optional<int> LatestTripYear(const CTresslinDoc& doc) {
    std::optional<CalendarDate> latest;
    for (POSITION pos = doc.m_tripList.GetHeadPosition(); pos;) {
        const auto& trip = static_cast<const CTrip&>(*doc.m_tripList.GetNext(pos));
        const std::optional<CalendarDate> date = ReadCalendarDate(trip.m_strDate);
        if (date && (!latest || *date > *latest))
            latest = date;
    }
    return latest ? std::optional(latest->nYear) : std::nullopt;
}

void PrintTaxSummaryPage(CDC& dc, const CTresslinDoc& doc, const CTaxYear& year) {
    dc.SetMapMode(MM_LOENGLISH);
    dc.TextOut(300, 0, Formatted("TAX YEAR SUMMARY %d", year.nYear));
    PageLines page(dc);
    page.Line(0, Formatted("Vehicle : %s %s %s", doc.m_strYear.GetString(),
                           doc.m_strMake.GetString(), doc.m_strModel.GetString()));

    page.Heading("Mileage");
    page.Line(0, Formatted("Trips dated in %d : %d", year.nYear, year.nTrips));
    page.Line(0, Formatted("Business miles : %lld", year.lBusinessMiles));
    if (year.nTrips > 0) {
        page.Line(0, Formatted("Odometer at the start of the year's first trip : %ld",
                               static_cast<long>(year.lFirstStart)));
        page.Line(0, Formatted("Odometer at the end of the year's last trip : %ld",
                               static_cast<long>(year.lLastEnd)));
        page.Line(0, Formatted("Miles between them : %lld", year.lYearMiles));
    }
    page.Line(0, year.dBusinessPct ? Formatted("Business use : %.2f %%", *year.dBusinessPct)
                                   : CString("Business use : not known (no miles in the year)"));

    page.Heading("Expenses");
    for (const auto& [category, amount] : year.categories)
        page.Line(0,
                  Formatted("%-24s %12.2f",
                            category.IsEmpty() ? "(no category)" : category.GetString(), amount));
    page.Line(0, Formatted("%-24s %12.2f", "Total", year.dExpenses));

    page.Heading("Two ways to figure the vehicle's cost");
    page.Line(0, Formatted("Standard mileage figure : %lld business miles x $%g a mile = $%.2f",
                           year.lBusinessMiles, year.dRate, year.StandardMileage()));
    page.Line(0, year.ActualExpenses()
                     ? Formatted("Actual expense figure : $%.2f of expenses x %.2f %% business "
                                 "use = $%.2f",
                                 year.dExpenses, *year.dBusinessPct, *year.ActualExpenses())
                     : CString("Actual expense figure : not known (no business use percentage)"));

    page.Gap();
    page.Line(0, "These figures are for record keeping only. They are not tax advice, and this "
                 "page claims");
    page.Line(0, "no compliance with any tax rule. Ask a tax adviser which figure applies to "
                 "you.");
}
