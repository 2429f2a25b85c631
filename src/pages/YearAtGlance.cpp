// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/YearAtGlance.h"

#include "data/DateText.h"
#include "data/Expense.h"
#include "data/Maintenance.h"
#include "data/Money.h"
#include "data/RecordTraits.h"
#include "data/TresslinDoc.h"
#include "data/Trip.h"
#include "data/TripKinds.h"
#include "pages/ClosedLine.h"
#include "pages/PageFooter.h"
#include "platform/core/DC.h"
#include "platform/core/Windows1252.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <set>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int monthsInYear = 12;
// The services due the figure block names; the rest are counted.
constexpr qsizetype listedDues = 4;
// A character of the paper's fixed-pitch font is about this wide, in 0.01 inch.
constexpr int charWidth = 9;
constexpr int lineHeight = 20;

QString KindName(TripKind kind) {
    return QString::fromLatin1(TripKindText(kind));
}

QString KindMilesHeading(TripKind kind, DistanceUnit unit) {
    return KindName(kind) + u' ' + QLatin1StringView(WordsOf(unit).plural);
}

// The first day of month `nAt` of the span (0 its first): the start's day of the month, or the
// month's last day when it has fewer.
CalendarDate MonthStart(const TaxYearSpan& span, int nAt) {
    const int n = span.start.nMonth - 1 + nAt;
    const int nYear = span.nYear + n / monthsInYear;
    const int nMonth = n % monthsInYear + 1;
    return {nYear, nMonth, std::min(span.start.nDay, QDate(nYear, nMonth, 1).daysInMonth())};
}

std::optional<int> MonthIn(const CString& date, const TaxYearSpan& span) {
    const std::optional<CalendarDate> day = ReadCalendarDate(date);
    if (!day || !span.Holds(*day))
        return std::nullopt;
    int nAt = (day->nYear - span.nYear) * monthsInYear + day->nMonth - span.start.nMonth;
    if (day->nDay < MonthStart(span, nAt).nDay)
        --nAt;
    return nAt;
}

QString MonthDay(const CalendarDate& day) {
    return u"%1/%2"_s.arg(day.nMonth, 2, 10, QChar(u'0')).arg(day.nDay, 2, 10, QChar(u'0'));
}

// A table row's name: the month, with its first and last days when it does not start on the 1st.
QString MonthRowName(const CGlanceYear& year, int nAt) {
    QString name = GlanceMonthName(year, nAt);
    if (year.span.start.nDay == 1)
        return name;
    const CalendarDate next = MonthStart(year.span, nAt + 1);
    const QDate last = QDate(next.nYear, next.nMonth, next.nDay).addDays(-1);
    return u"%1 (%2 to %3)"_s.arg(name, MonthDay(MonthStart(year.span, nAt)),
                                  MonthDay({last.year(), last.month(), last.day()}));
}

QString Ordinal(int n) {
    const int nTens = n % 100 / 10;
    const int nUnits = n % 10;
    const char* suffix = "th";
    if (nTens != 1 && nUnits >= 1 && nUnits <= 3)
        suffix = nUnits == 1 ? "st" : nUnits == 2 ? "nd" : "rd";
    return QString::number(n) + QString::fromLatin1(suffix);
}

// The line that says where the months of a year not starting on a 1st begin and end.
std::optional<QString> MonthsLine(const YearStart& start) {
    if (start.nDay == 1)
        return std::nullopt;
    // 29 to 31 are not in every month: such a month starts on its last day.
    if (start.nDay > 28)
        return u"Months : from the %1 of each (or its last day) to the day before the next"_s.arg(
            Ordinal(start.nDay));
    return u"Months : from the %1 of each to the %2 of the next"_s.arg(Ordinal(start.nDay),
                                                                       Ordinal(start.nDay - 1));
}

// The page's title: the year's name, and its first and last days when it is no calendar year.
QString GlanceTitle(const TaxYearSpan& span) {
    const QString name = DecodeWindows1252(span.Name());
    if (span.IsCalendarYear())
        return u"YEAR AT A GLANCE "_s + name;
    return u"YEAR AT A GLANCE %1 (%2 to %3)"_s.arg(name,
                                                   DecodeWindows1252(DateTextOf(span.First())),
                                                   DecodeWindows1252(DateTextOf(span.Last())));
}

CString Text(const QString& text) {
    CString s;
    EncodeWindows1252(text, s);
    return s;
}

QString Dollars(double dAmount) {
    return u"$"_s + DecodeWindows1252(CentsText(RoundedCents(dAmount)));
}

QString CategoryName(const CString& category) {
    return category.IsEmpty() ? u"(no category)"_s : DecodeWindows1252(category);
}

// An axis from 0 to a round top above the highest value, in four or five steps of 1, 2 or 5
// times a power of ten, never below `least` a step.
struct Axis {
    double dStep = 1;
    int nSteps = 4;
    double Top() const { return dStep * nSteps; }
};

Axis AxisFor(double dHighest, double dLeast) {
    Axis axis;
    if (dHighest <= 0) {
        axis.dStep = dLeast;
        return axis;
    }
    const double rough = dHighest / 4;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double m : {1.0, 2.0, 5.0, 10.0}) {
        if (m * power >= rough) {
            axis.dStep = std::max(m * power, dLeast);
            break;
        }
    }
    axis.nSteps = static_cast<int>(std::ceil(dHighest / axis.dStep - 1e-9));
    axis.nSteps = std::max(axis.nSteps, 1);
    return axis;
}

// The steps are whole numbers.
QString AxisNumber(double dValue) {
    return QString::number(std::llround(dValue));
}

void Frame(CDC& dc, const CRect& r) {
    dc.MoveTo(r.left, r.top);
    dc.LineTo(r.right, r.top);
    dc.LineTo(r.right, r.bottom);
    dc.LineTo(r.left, r.bottom);
    dc.LineTo(r.left, r.top);
}

int Heading(CDC& dc, int y, const char* text) {
    dc.TextOut(0, y, text);
    dc.MoveTo(0, y - 18);
    dc.LineTo(glancePageWidth, y - 18);
    return y - 30;
}

// A row of shade boxes with their names, wrapped at the page's edge; returns the y below it.
int Legend(CDC& dc, int y, const std::vector<std::pair<QString, int>>& items) {
    int x = 90;
    for (const auto& [name, nShade] : items) {
        const int width = 22 + static_cast<int>(name.size()) * charWidth + 20;
        if (x + width > glancePageWidth && x > 90) {
            x = 90;
            y -= lineHeight;
        }
        const CRect box{x, y - 2, x + 14, y - 16};
        dc.FillShade(box, nShade);
        Frame(dc, box);
        dc.TextOut(x + 20, y, Text(name));
        x += width;
    }
    return y - lineHeight - 6;
}

// The plot area of the two monthly charts.
constexpr int plotLeft = 90;
constexpr int plotRight = glancePageWidth;
constexpr int plotHeight = 150;
constexpr int slotWidth = (plotRight - plotLeft) / monthsInYear;
constexpr int barWidth = 38;

// A chart of the year's twelve stacked bars: `parts[m]` the values of month m's parts, bottom up,
// in shades `shades`; `label` writes a bar's total above it. Returns the y below the chart.
int MonthChart(CDC& dc, int y, const CGlanceYear& year,
               const std::vector<std::vector<double>>& parts, const std::vector<int>& shades,
               double dLeastStep, QString (*label)(double)) {
    double dHighest = 0;
    for (const std::vector<double>& month : parts) {
        double dSum = 0;
        for (const double d : month)
            dSum += d;
        dHighest = std::max(dHighest, dSum);
    }
    const Axis axis = AxisFor(dHighest, dLeastStep);
    const int top = y - lineHeight; // room for the tallest bar's number
    const int bottom = top - plotHeight;
    const auto height = [&](double d) {
        return static_cast<int>(std::lround(d / axis.Top() * plotHeight));
    };
    for (int i = 0; i <= axis.nSteps; ++i) {
        const double d = axis.dStep * i;
        const int yTick = bottom + height(d);
        const QString number = AxisNumber(d);
        dc.TextOut(plotLeft - 8 - static_cast<int>(number.size()) * charWidth, yTick + 8,
                   Text(number));
        dc.MoveTo(plotLeft - 5, yTick);
        dc.LineTo(plotLeft, yTick);
    }
    dc.MoveTo(plotLeft, top);
    dc.LineTo(plotLeft, bottom);
    dc.LineTo(plotRight, bottom);
    for (int m = 0; m < monthsInYear; ++m) {
        const int left = plotLeft + m * slotWidth + (slotWidth - barWidth) / 2;
        double dSum = 0;
        for (std::size_t k = 0; k < parts[static_cast<std::size_t>(m)].size(); ++k) {
            const double d = parts[static_cast<std::size_t>(m)][k];
            if (d <= 0)
                continue;
            const CRect part{left, bottom + height(dSum + d), left + barWidth,
                             bottom + height(dSum)};
            dSum += d;
            if (part.top == part.bottom)
                continue;
            dc.FillShade(part, shades[k]);
            Frame(dc, part);
        }
        const QString number = label(dSum);
        const int center = plotLeft + m * slotWidth + slotWidth / 2;
        dc.TextOut(center - static_cast<int>(number.size()) * charWidth / 2,
                   bottom + height(dSum) + 18, Text(number));
        const QString month = GlanceMonthName(year, m);
        dc.TextOut(center - static_cast<int>(month.size()) * charWidth / 2, bottom - 4,
                   Text(month));
    }
    return bottom - 4 - lineHeight - 4;
}

QString MilesLabel(double d) {
    return QString::number(static_cast<long long>(d));
}

QString WholeDollarsLabel(double d) {
    return QString::number(static_cast<long long>(std::llround(d)));
}

} // namespace

long long GlanceMonth::TotalMiles() const {
    long long lMiles = lBetweenMiles;
    for (const long long l : kindMiles)
        lMiles += l;
    return lMiles;
}

std::optional<double> CGlanceYear::BusinessPct() const {
    return lTotalMiles > 0 ? std::optional(static_cast<double>(lBusinessMiles) /
                                           static_cast<double>(lTotalMiles) * 100)
                           : std::nullopt;
}

std::optional<double> CGlanceYear::CostPerMile() const {
    return lTotalMiles > 0 ? std::optional(dExpenses / static_cast<double>(lTotalMiles))
                           : std::nullopt;
}

std::vector<TaxYearSpan> GlanceYears(const CTresslinDoc& doc, const YearStart& start) {
    std::set<int, std::greater<>> years;
    ForEachRecordKind([&]<class Record>() {
        for (const Record& record : Records<Record>(doc))
            if (const std::optional<CalendarDate> day =
                    ReadCalendarDate(RecordTraits<Record>::Date(record)))
                // A day lies in the year that starts in its calendar year, or in the one before.
                years.insert(TaxYearSpan{day->nYear, start}.Holds(*day) ? day->nYear
                                                                        : day->nYear - 1);
    });
    std::vector<TaxYearSpan> spans;
    spans.reserve(years.size());
    for (const int nYear : years)
        spans.push_back({nYear, start});
    return spans;
}

YearStart GlanceYearStart(const CTresslinDoc& doc, const GivenYearStart& given) {
    std::set<int, std::greater<>> years;
    for (const TaxYearSpan& calendar : GlanceYears(doc))
        years.insert({calendar.nYear, calendar.nYear - 1});
    for (const int nYear : years)
        if (const std::optional<YearStart> start = given(nYear))
            return *start;
    return {};
}

CGlanceYear ReadGlanceYear(const CTresslinDoc& doc, const TaxYearSpan& span,
                           QStringList servicesDue) {
    CGlanceYear year;
    year.span = span;
    year.unit = doc.m_extension.unit;
    year.servicesDue = std::move(servicesDue);
    const CTrip* pBefore = nullptr;
    std::array<bool, std::size(tripKinds)> kindMet{};
    kindMet[static_cast<std::size_t>(TripKind::business)] = true;
    for (const CTrip* pTrip : TripsOfEveryKind(doc)) {
        if (const std::optional<int> m = MonthIn(pTrip->m_strDate, span)) {
            GlanceMonth& month = year.months[static_cast<std::size_t>(*m)];
            month.kindMiles[static_cast<std::size_t>(pTrip->m_kind)] += pTrip->m_lTotalMileage;
            kindMet[static_cast<std::size_t>(pTrip->m_kind)] = true;
            // An odometer that went back is the odometer check's finding, not miles driven.
            if (pBefore && pBefore->m_lEndMileage != 0 && pTrip->m_lStartMileage != 0)
                month.lBetweenMiles += std::max<long long>(
                    0, static_cast<long long>(pTrip->m_lStartMileage) - pBefore->m_lEndMileage);
        }
        pBefore = pTrip;
    }
    for (const TripKind kind : tripKinds)
        if (kindMet[static_cast<std::size_t>(kind)])
            year.kinds.push_back(kind);

    struct Dated {
        std::size_t nMonth;
        const CExpense* pExpense;
    };
    std::vector<Dated> expenses;
    for (const CExpense& expense : Records<CExpense>(doc))
        if (const std::optional<int> m = MonthIn(expense.m_strDate, span))
            expenses.push_back({static_cast<std::size_t>(*m), &expense});
    const auto has = [&](const CString& category) {
        return std::ranges::find(year.categories, category) != year.categories.end();
    };
    for (const char* category : CExpense::categories)
        if (std::ranges::any_of(
                expenses, [&](const Dated& d) { return d.pExpense->m_strCategory == category; }))
            year.categories.emplace_back(category);
    for (const Dated& d : expenses)
        if (!has(d.pExpense->m_strCategory))
            year.categories.push_back(d.pExpense->m_strCategory);

    const std::size_t nCategories = year.categories.size();
    std::vector<std::vector<CExactSum>> sums(monthsInYear, std::vector<CExactSum>(nCategories));
    std::vector<CExactSum> monthSums(monthsInYear);
    std::vector<CExactSum> categorySums(nCategories);
    CExactSum total;
    for (const Dated& d : expenses) {
        const auto k =
            static_cast<std::size_t>(std::ranges::find(year.categories, d.pExpense->m_strCategory) -
                                     year.categories.begin());
        for (CExactSum* pSum : {&sums[d.nMonth][k], &monthSums[d.nMonth], &categorySums[k], &total})
            pSum->Add(d.pExpense->m_fAmount);
    }
    for (std::size_t m = 0; m < monthsInYear; ++m) {
        GlanceMonth& month = year.months[m];
        for (const CExactSum& sum : sums[m])
            month.amounts.push_back(sum.Value());
        month.dExpenses = monthSums[m].Value();
        year.lBusinessMiles += month.BusinessMiles();
        year.lTotalMiles += month.TotalMiles();
    }
    for (const CExactSum& sum : categorySums)
        year.categoryTotals.push_back(sum.Value());
    year.dExpenses = total.Value();
    return year;
}

QStringList GlanceFigureLines(const CGlanceYear& year) {
    const UnitWords words = WordsOf(year.unit);
    const QLatin1StringView plural(words.plural);
    QStringList lines;
    if (const std::optional<QString> months = MonthsLine(year.span.start))
        lines << *months;
    lines << u"Total %1 : %2"_s.arg(plural).arg(year.lTotalMiles);
    for (const TripKind kind : year.kinds) {
        long long lMiles = 0;
        for (const GlanceMonth& month : year.months)
            lMiles += month.kindMiles[static_cast<std::size_t>(kind)];
        lines << u"%1 : %2"_s.arg(KindMilesHeading(kind, year.unit)).arg(lMiles);
    }
    const std::optional<double> pct = year.BusinessPct();
    const QString noMiles = u"not known (no %1 in the year)"_s.arg(plural);
    lines << (pct ? u"Business use : %1 %"_s.arg(*pct, 0, 'f', 2) : u"Business use : "_s + noMiles);
    lines << u"Expenses : %1"_s.arg(Dollars(year.dExpenses));
    const std::optional<double> cost = year.CostPerMile();
    const QString costPer = u"Cost per %1 : "_s.arg(QLatin1StringView(words.singular));
    lines << costPer + (cost ? u"$%1"_s.arg(*cost, 0, 'f', 3) : noMiles);
    if (year.servicesDue.isEmpty())
        lines << u"Services due : none"_s;
    for (const QString& due : year.servicesDue.first(std::min(year.servicesDue.size(), listedDues)))
        lines << u"Service due : "_s + due;
    if (year.servicesDue.size() > listedDues)
        lines << u"... and %1 more services due."_s.arg(year.servicesDue.size() - listedDues);
    return lines;
}

QString GlanceMonthName(int nMonth) {
    static const char* const names[monthsInYear] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return QString::fromLatin1(names[std::clamp(nMonth, 1, monthsInYear) - 1]);
}

QString GlanceMonthName(const CGlanceYear& year, int nAt) {
    return GlanceMonthName(MonthStart(year.span, nAt).nMonth);
}

QStringList GlanceTableHeadings(const CGlanceYear& year) {
    QStringList headings{u"Month"_s};
    for (const TripKind kind : year.kinds)
        headings << KindMilesHeading(kind, year.unit);
    const UnitWords words = WordsOf(year.unit);
    headings << u"%1 between trips"_s.arg(QLatin1StringView(words.capitalized))
             << u"Total %1"_s.arg(QLatin1StringView(words.plural));
    for (const CString& category : year.categories)
        headings << CategoryName(category);
    headings << u"Expenses"_s;
    return headings;
}

std::vector<QStringList> GlanceTableRows(const CGlanceYear& year) {
    std::vector<QStringList> rows;
    const auto row = [&](const QString& name, const GlanceMonth& month) {
        QStringList cells{name};
        for (const TripKind kind : year.kinds)
            cells << QString::number(month.kindMiles[static_cast<std::size_t>(kind)]);
        cells << QString::number(month.lBetweenMiles) << QString::number(month.TotalMiles());
        for (const double d : month.amounts)
            cells << Dollars(d);
        cells << Dollars(month.dExpenses);
        return cells;
    };
    GlanceMonth whole;
    whole.amounts = year.categoryTotals;
    whole.dExpenses = year.dExpenses;
    for (int m = 0; m < monthsInYear; ++m) {
        const GlanceMonth& month = year.months[static_cast<std::size_t>(m)];
        rows.push_back(row(MonthRowName(year, m), month));
        for (std::size_t k = 0; k < whole.kindMiles.size(); ++k)
            whole.kindMiles[k] += month.kindMiles[k];
        whole.lBetweenMiles += month.lBetweenMiles;
    }
    rows.push_back(row(DecodeWindows1252(year.span.Name()), whole));
    return rows;
}

void DrawYearAtGlance(CDC& dc, const CTresslinDoc& doc, const CGlanceYear& year) {
    dc.SetMapMode(MM_LOENGLISH);
    const QString title = GlanceTitle(year.span);
    dc.TextOut((glancePageWidth - static_cast<int>(title.size()) * charWidth) / 2, 0, Text(title));
    CString vehicle;
    vehicle.Format("Vehicle : %s %s %s", doc.m_strYear.GetString(), doc.m_strMake.GetString(),
                   doc.m_strModel.GetString());
    dc.TextOut(0, -26, vehicle);
    if (const CString closed = ClosedLine(doc); !closed.IsEmpty())
        dc.TextOut(420, -26, closed);

    int y = Heading(dc, -56, "The year's figures");
    for (const QString& line : GlanceFigureLines(year)) {
        dc.TextOut(0, y, Text(line));
        y -= lineHeight;
    }

    const CString perMonth =
        Text(u"%1 per month"_s.arg(QLatin1StringView(WordsOf(year.unit).capitalized)));
    y = Heading(dc, y - 10, perMonth.GetString());
    // A shade for each kind, then one for the miles between trips.
    std::vector<std::vector<double>> miles;
    for (const GlanceMonth& month : year.months) {
        std::vector<double>& parts = miles.emplace_back();
        for (const TripKind kind : year.kinds)
            parts.push_back(static_cast<double>(month.kindMiles[static_cast<std::size_t>(kind)]));
        parts.push_back(static_cast<double>(month.lBetweenMiles));
    }
    std::vector<int> mileShades;
    std::vector<std::pair<QString, int>> mileLegend;
    for (const TripKind kind : year.kinds) {
        mileShades.push_back(static_cast<int>(mileShades.size()));
        mileLegend.emplace_back(KindName(kind), mileShades.back());
    }
    mileShades.push_back(static_cast<int>(mileShades.size()));
    mileLegend.emplace_back(u"Between trips"_s, mileShades.back());
    y = MonthChart(dc, y, year, miles, mileShades, 1, MilesLabel);
    y = Legend(dc, y, mileLegend);

    y = Heading(dc, y - 4, "Expenses per month, dollars");
    std::vector<std::vector<double>> amounts;
    for (const GlanceMonth& month : year.months)
        amounts.push_back(month.amounts);
    std::vector<int> shades;
    std::vector<std::pair<QString, int>> legend;
    for (std::size_t k = 0; k < year.categories.size(); ++k) {
        shades.push_back(static_cast<int>(k % chartShades));
        legend.emplace_back(CategoryName(year.categories[k]), shades.back());
    }
    y = MonthChart(dc, y, year, amounts, shades, 1, WholeDollarsLabel);
    if (!legend.empty())
        y = Legend(dc, y, legend);

    y = Heading(dc, y - 4, "Expenses by category");
    if (year.categories.empty())
        dc.TextOut(0, y, "No expenses in the year.");
    double dLargest = 0;
    for (const double d : year.categoryTotals)
        dLargest = std::max(dLargest, d);
    constexpr int barLeft = 200;
    constexpr int barRoom = 400;
    for (std::size_t k = 0; k < year.categories.size(); ++k) {
        const double d = year.categoryTotals[k];
        dc.CutTextOut(0, y, barLeft - 10, Text(CategoryName(year.categories[k])));
        const int length =
            dLargest > 0 ? static_cast<int>(std::lround(std::max(0.0, d) / dLargest * barRoom)) : 0;
        if (length > 0) {
            const CRect bar{barLeft, y - 2, barLeft + length, y - 16};
            dc.FillShade(bar, shades[k]);
            Frame(dc, bar);
        }
        const QString share =
            year.dExpenses > 0 ? u" (%1 %)"_s.arg(d / year.dExpenses * 100, 0, 'f', 1) : QString();
        dc.TextOut(barLeft + length + 8, y, Text(Dollars(d) + share));
        y -= lineHeight;
    }
    DrawHistoryFooter(dc, HistoryFooterText(doc));
}
