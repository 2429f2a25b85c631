/*
 * Gathers one calendar year's trips, odometer readings and expenses from a log into a CTaxYear,
 * and prints that as a summary of one or more pages. ReadTaxYear does the figuring; TaxSummaryRows
 * turns the result into a flat sequence of rows, and PageStarts cuts the sequence into pages.
 * Counting and printing each rebuild the rows and the cuts, with nothing kept between calls, so a
 * page number fits its count only while the document, the year's figures and the page height stay
 * the same.
 */
#include "pages/TaxSummary.h"

#include "data/Expense.h"
#include "data/Maintenance.h"
#include "data/OdometerCheck.h"
#include "data/RecordTraits.h"
#include "data/TresslinDoc.h"
#include "data/Trip.h"
#include "platform/core/DC.h"
#include "platform/core/Windows1252.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// The findings listed on the page; the rest are counted.
constexpr qsizetype listedProblems = 10;
// The characters of a line that fit the page's width in its fixed-pitch font.
constexpr qsizetype lineWidth = 88;

const char problemsHeading[] = "The odometer check finds problems in this year's entries; "
                               "correct them before using these figures:";

// The arguments must match their conversions exactly, which is why callers cast to long or long
// long and pass a CString as GetString().
CString Formatted(const char* fmt, auto... args) {
    CString text;
    text.Format(fmt, args...);
    return text;
}

// One row of the page: a line of text, a section heading with its rule, or a blank gap.
struct Row {
    // The kind decides both the height and the drawing: PageStarts adds up heights to place the
    // breaks, and PrintTaxSummaryPage steps down by the same heights, so the two agree.
    enum Kind { line, heading, gap } kind;
    CString text;
    // Heights are in 0.01 inch. A heading's 38 covers its text at 16 down, its rule at 34 down and
    // 4 units of space below the rule.
    int Height() const { return kind == line ? 20 : kind == heading ? 38 : 16; }
};

// Collects the rows from top to bottom. The order of the calls is the order on paper, and
// PageStarts names a page by the index of its first row.
class Rows {
public:
    void Line(const CString& text) { m_rows.push_back({Row::line, text}); }
    void Heading(const char* text) { m_rows.push_back({Row::heading, text}); }
    void Gap() { m_rows.push_back({Row::gap, {}}); }
    // A long text on as many lines as it takes, broken between words; the lines after the first
    // indented by `indent` characters.
    void Wrapped(const QString& text, int indent = 0) {
        const QStringList words = text.split(u' ');
        QString line;
        bool bFirst = true;
        for (const QString& word : words) {
            const qsizetype width = lineWidth - (bFirst ? 0 : indent);
            // The 1 is the space that joins the word to the line. An empty line takes a word of
            // whatever length, so a word wider than the page stays whole on a line of its own.
            if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
                Push(line, bFirst ? 0 : indent);
                line.clear();
                bFirst = false;
            }
            line += line.isEmpty() ? word : u' ' + word;
        }
        // The last line is still unpushed when the words run out. An empty text therefore gives
        // one blank line.
        Push(line, bFirst ? 0 : indent);
    }
    const std::vector<Row>& Get() const { return m_rows; }

private:
    // The indent is put in front only here; Wrapped has already taken it off the width, so an
    // indent of 2 leaves 86 characters of text and the line still ends within 88.
    void Push(const QString& line, int indent) {
        CString text;
        EncodeWindows1252(QString(indent, u' ') + line, text);
        Line(text);
    }
    std::vector<Row> m_rows;
};

// The first row of the page's figures, below its heading.
constexpr int firstRowY = -36;

// Lays out the whole summary without regard to pages. It depends only on its arguments, so
// counting and printing get the same rows.
std::vector<Row> TaxSummaryRows(const CTresslinDoc& doc, const CTaxYear& year) {
    Rows page;
    page.Line(Formatted("Vehicle : %s %s %s", doc.m_strYear.GetString(), doc.m_strMake.GetString(),
                        doc.m_strModel.GetString()));
    if (!year.problems.isEmpty()) {
        page.Gap();
        page.Wrapped(QString::fromLatin1(problemsHeading));
        // The count is capped because first() must not be asked for more than the list holds. With
        // 13 problems, 10 are listed and the line after them says "... and 3 more."
        for (const QString& problem :
             year.problems.first(std::min(year.problems.size(), listedProblems)))
            page.Wrapped(u"- "_s + problem, 2);
        if (year.problems.size() > listedProblems)
            page.Line(Formatted("... and %lld more.",
                                static_cast<long long>(year.problems.size() - listedProblems)));
    }

    page.Heading("Mileage");
    page.Line(Formatted("Trips dated in %d : %d", year.nYear, year.nTrips));
    page.Line(Formatted("Business miles : %lld", year.lBusinessMiles));
    // Both readings are present or both are absent, as TakeReading sets them together. The pairs
    // hold copies that last through the loop, so the text pointers stay valid while a line is
    // formatted.
    for (const auto& [name, reading] :
         {std::pair{"Lowest", year.lowest}, std::pair{"Highest", year.highest}})
        if (reading)
            page.Line(Formatted("%s odometer reading dated in %d : %ld (%s, %s)", name, year.nYear,
                                static_cast<long>(reading->lMileage), reading->strDate.GetString(),
                                reading->what));
    if (year.lowest)
        page.Line(Formatted("Miles between them : %lld", year.lYearMiles));
    page.Line(year.dBusinessPct ? Formatted("Business use : %.2f %%", *year.dBusinessPct)
                                : CString("Business use : not known (no miles in the year)"));

    page.Heading("Expenses");
    // Names are padded to 24 characters and amounts right-aligned in 12, so the columns line up in
    // a fixed-pitch font. A longer name is not cut; it pushes its amount to the right.
    for (const auto& [category, amount] : year.categories)
        page.Line(Formatted("%-24s %12.2f",
                            category.IsEmpty() ? "(no category)" : category.GetString(), amount));
    page.Line(Formatted("%-24s %12.2f", "Total", year.dExpenses));

    page.Heading("Two ways to figure the vehicle's cost");
    page.Line(Formatted("Standard mileage figure : %lld business miles x $%s a mile = $%.2f",
                        year.lBusinessMiles, MileageRateText(year.dRate).GetString(),
                        year.StandardMileage()));
    // ActualExpenses() has a value exactly when dBusinessPct does, so this one test covers both
    // dereferences. Expenses of 5000 at 30 % business use give 1500.
    page.Line(year.ActualExpenses()
                  ? Formatted("Actual expense figure : $%.2f of expenses x %.2f %% business use = "
                              "$%.2f",
                              year.dExpenses, *year.dBusinessPct, *year.ActualExpenses())
                  : CString("Actual expense figure : not known (no business use percentage)"));

    page.Gap();
    // Line does not wrap, so the notice is split by hand; its first line is exactly 88 characters
    // long.
    page.Line("These figures are for record keeping only. They are not tax advice, and this page "
              "claims");
    page.Line("no compliance with any tax rule. Ask a tax adviser which figure applies to you.");
    return page.Get();
}

// Where each page's rows begin: as many as fit below the heading, a section heading kept with
// its first line.
std::vector<std::size_t> PageStarts(const std::vector<Row>& rows, int nPageHeight) {
    // Starting with index 0 makes the result at least one page, even for no rows.
    std::vector<std::size_t> starts{0};
    int y = firstRowY;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A heading asks for 38 + 20 = 58 units, room for itself and one line below it, but uses
        // up only its own 38.
        const int need = rows[i].Height() + (rows[i].kind == Row::heading ? 20 : 0);
        // y runs downward from -36, so on a page 1000 high 48 plain lines fit: the last starts at
        // -976 and ends at -996. The first test lets a page's first row stand even if it is too
        // tall, as moving it to a new page would not help.
        if (i != starts.back() && y - need < -nPageHeight) {
            starts.push_back(i);
            y = firstRowY;
        }
        y -= rows[i].Height();
    }
    return starts;
}

// The first reading becomes both lowest and highest, so the two are set together or not at all.
// The strict comparisons keep the earliest met of equal readings.
void TakeReading(std::optional<OdometerReading>& lowest, std::optional<OdometerReading>& highest,
                 std::int32_t lMileage, const CString& date, const char* what) {
    if (!lowest || lMileage < lowest->lMileage)
        lowest = OdometerReading{lMileage, date, what};
    if (!highest || lMileage > highest->lMileage)
        highest = OdometerReading{lMileage, date, what};
}

// A date that cannot be read as a calendar date belongs to no year, which leaves its entry out of
// the figures.
bool InYear(const CString& date, int nYear) {
    const std::optional<CalendarDate> day = ReadCalendarDate(date);
    return day && day->nYear == nYear;
}

} // namespace

// Conversion fails on empty text and on stray characters, such as "2024a", before the range is
// looked at.
std::optional<int> ReadTaxYearText(const QString& text) {
    bool ok = false;
    const int nYear = text.trimmed().toInt(&ok);
    return ok && nYear >= firstTaxYear && nYear <= lastTaxYear ? std::optional(nYear)
                                                               : std::nullopt;
}

std::optional<double> ReadMileageRateText(const QString& text) {
    // The pattern has no sign or exponent, so negative rates and "1e1" fail here and only the
    // upper bound is left to test. "5." and ".5" match, a lone "." does not.
    static const QRegularExpression decimal(u"^([0-9]+\\.?[0-9]{0,4}|\\.[0-9]{1,4})$"_s);
    const QString trimmed = text.trimmed();
    if (!decimal.match(trimmed).hasMatch())
        return std::nullopt;
    const double dRate = trimmed.toDouble();
    return dRate <= highestMileageRate ? std::optional(dRate) : std::nullopt;
}

CString MileageRateText(double dRate) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", mileageRateDecimals, dRate);
    std::string digits(text);
    // Zeros are stripped only after a decimal point, otherwise "10" would become "1". With four
    // decimals 0.3 goes from "0.3000" to "0.3", and 10 from "10.0000" through "10." to "10".
    if (digits.find('.') != std::string::npos) {
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.back() == '.')
            digits.pop_back();
    }
    return CString(digits.c_str());
}

// Readings come first, since the year's miles need the final lowest and highest, the percentage
// needs the miles, and the check for more than 100 % needs the percentage.
CTaxYear ReadTaxYear(const CTresslinDoc& doc, int nYear, double dRate, const CalendarDate& today) {
    CTaxYear year;
    year.nYear = nYear;
    year.dRate = dRate;
    for (const CTrip& trip : Records<CTrip>(doc)) {
        if (!InYear(trip.m_strDate, nYear))
            continue;
        ++year.nTrips;
        year.lBusinessMiles += trip.m_lTotalMileage;
        TakeReading(year.lowest, year.highest, trip.m_lStartMileage, trip.m_strDate,
                    "start of a trip");
        // An ending of 0 is no reading; the odometer check names it.
        if (trip.m_lEndMileage != 0)
            TakeReading(year.lowest, year.highest, trip.m_lEndMileage, trip.m_strDate,
                        "end of a trip");
    }
    for (const CMaintenance& entry : Records<CMaintenance>(doc)) {
        // A maintenance entry's mileage is the odometer when it was done; 0 is none given.
        if (InYear(entry.m_strDate, nYear) && entry.m_lMileage != 0)
            TakeReading(year.lowest, year.highest, entry.m_lMileage, entry.m_strDate,
                        "maintenance entry");
    }
    // Testing lowest is enough, as highest is set with it. The subtraction is done in long long
    // because the difference of two 32-bit readings may not fit in 32 bits.
    if (year.lowest)
        year.lYearMiles = static_cast<long long>(year.highest->lMileage) - year.lowest->lMileage;
    // A single reading, or equal ones, spans 0 miles and leaves the percentage unset instead of
    // dividing by zero. Business miles of 600 between readings of 10000 and 12000 give 30 %.
    if (year.lYearMiles > 0)
        year.dBusinessPct =
            static_cast<double>(year.lBusinessMiles) / static_cast<double>(year.lYearMiles) * 100;

    // The check runs over the whole log; only findings tied to a trip dated in this year are kept.
    for (const OdometerFinding& finding : CheckOdometer(doc, today).findings)
        if (finding.tripDate && finding.tripDate->nYear == nYear)
            year.problems << finding.text;
    if (year.dBusinessPct && *year.dBusinessPct > 100)
        year.problems << u"Business use comes out at %1 %, above 100 %: the year's trips hold "
                         u"more miles than its odometer readings span."_s.arg(*year.dBusinessPct, 0,
                                                                              'f', 2);

    // The fixed categories are entered with 0 beforehand, so each is printed in its place even
    // without expenses.
    for (const char* category : CExpense::categories)
        year.categories.emplace_back(category, 0.0);
    for (const CExpense& expense : Records<CExpense>(doc)) {
        if (!InYear(expense.m_strDate, nYear))
            continue;
        auto it = std::find_if(year.categories.begin(), year.categories.end(),
                               [&](const auto& c) { return c.first == expense.m_strCategory; });
        // emplace may move the vector's storage, so the iterator it returns replaces the old one.
        if (it == year.categories.end())
            it = year.categories.emplace(year.categories.end(), expense.m_strCategory, 0.0);
        it->second += expense.m_fAmount;
        year.dExpenses += expense.m_fAmount;
    }
    return year;
}

// Trips without a readable date are skipped, and maintenance entries and expenses play no part.
std::optional<int> LatestTripYear(const CTresslinDoc& doc) {
    std::optional<CalendarDate> latest;
    for (const CTrip& trip : Records<CTrip>(doc)) {
        const std::optional<CalendarDate> date = ReadCalendarDate(trip.m_strDate);
        if (date && (!latest || *date > *latest))
            latest = date;
    }
    return latest ? std::optional(latest->nYear) : std::nullopt;
}

int CountTaxSummaryPages(const CTresslinDoc& doc, const CTaxYear& year, int nPageHeight) {
    return static_cast<int>(PageStarts(TaxSummaryRows(doc, year), nPageHeight).size());
}

void PrintTaxSummaryPage(CDC& dc, const CTresslinDoc& doc, const CTaxYear& year, int nPage,
                         int nPageHeight) {
    const std::vector<Row> rows = TaxSummaryRows(doc, year);
    const std::vector<std::size_t> starts = PageStarts(rows, nPageHeight);
    // A page number outside the count draws nothing, not even the heading.
    if (nPage < 1 || static_cast<std::size_t>(nPage) > starts.size())
        return;
    const std::size_t begin = starts[static_cast<std::size_t>(nPage - 1)];
    // A page ends where the next one starts; the last page runs to the final row.
    const std::size_t end = static_cast<std::size_t>(nPage) < starts.size()
                                ? starts[static_cast<std::size_t>(nPage)]
                                : rows.size();
    // In this mapping mode y grows upward, hence the negative positions down the page.
    dc.SetMapMode(MM_LOENGLISH);
    dc.TextOut(300, 0, Formatted("TAX YEAR SUMMARY %d", year.nYear));
    int y = firstRowY;
    for (std::size_t i = begin; i < end; ++i) {
        const Row& row = rows[i];
        if (row.kind == Row::line) {
            dc.TextOut(0, y, row.text);
        } else if (row.kind == Row::heading) {
            dc.TextOut(0, y - 16, row.text);
            dc.MoveTo(0, y - 34);
            dc.LineTo(800, y - 34);
        }
        // Gaps draw nothing but still move the position down.
        y -= row.Height();
    }
}
