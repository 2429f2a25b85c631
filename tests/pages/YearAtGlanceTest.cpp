// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/YearAtGlance.h"
#include "PageFixtures.h"
#include "data/TripKinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace {

// Trips around a year end, with miles between them; expenses of fixed and other categories,
// on the year's first and last days and just outside it.
struct GlanceLog : PagesDoc {
    GlanceLog() {
        Trip("12/20/25", 1000, 1100)
            .Trip("01/03/26", 1150, 1250) // 50 miles between it and December's trip
            .Trip("01/20/26", 1250, 1300)
            .Trip("03/05/26", 1400, 1700)  // 100 between
            .Trip("12/31/26", 1750, 1760)  // 10 between it and the personal trip of March
            .Trip("01/01/27", 1800, 1900); // its 40 miles between are 2027's
        auto* pPersonal = new CTrip("03/10/26", 1700, 1740, 40, "");
        pPersonal->m_kind = TripKind::personal;
        TripListOf(*this, TripKind::personal).AddTail(pPersonal);
        Expense("12/31/25", "Tolls", 9.0f)
            .Expense("01/01/26", "Gas & Oil", 20.10f)
            .Expense("01/15/26", "Gas & Oil", 30.05f)
            .Expense("03/01/26", "Car wash", 10.0f)
            .Expense("03/02/26", "Tolls", 2.50f)
            .Expense("12/31/26", "Tolls", 1.25f)
            .Expense("01/01/27", "Gas & Oil", 40.0f);
        Service("06/30/24", 900, "Oil change");
    }
};

TEST(YearAtGlanceTest, FiguresByMonthAndCategoryKeepToTheYear) {
    const GlanceLog doc;
    std::vector<int> years;
    for (const TaxYearSpan& span : GlanceYears(doc)) {
        EXPECT_TRUE(span.IsCalendarYear());
        years.push_back(span.nYear);
    }
    EXPECT_EQ(years, (std::vector<int>{2027, 2026, 2025, 2024}));

    const CGlanceYear year =
        ReadGlanceYear(doc, {2026, {}}, {u"Oil change is due: 810 miles since 06/30/24"_s});
    // Fixed categories in their order, then the others as met.
    EXPECT_EQ(
        GlanceTableHeadings(year),
        (QStringList{u"Month"_s, u"Business miles"_s, u"Personal miles"_s, u"Miles between trips"_s,
                     u"Total miles"_s, u"Gas & Oil"_s, u"Tolls"_s, u"Car wash"_s, u"Expenses"_s}));
    const std::vector<QStringList> rows = GlanceTableRows(year);
    ASSERT_EQ(rows.size(), 13u);
    const QStringList empty{u"0"_s,     u"0"_s,     u"0"_s,     u"0"_s,
                            u"$0.00"_s, u"$0.00"_s, u"$0.00"_s, u"$0.00"_s};
    const std::map<int, QStringList> expected = {
        {0,
         {u"Jan"_s, u"150"_s, u"0"_s, u"50"_s, u"200"_s, u"$50.15"_s, u"$0.00"_s, u"$0.00"_s,
          u"$50.15"_s}},
        {2,
         {u"Mar"_s, u"300"_s, u"40"_s, u"100"_s, u"440"_s, u"$0.00"_s, u"$2.50"_s, u"$10.00"_s,
          u"$12.50"_s}},
        {11,
         {u"Dec"_s, u"10"_s, u"0"_s, u"10"_s, u"20"_s, u"$0.00"_s, u"$1.25"_s, u"$0.00"_s,
          u"$1.25"_s}},
        {12,
         {u"2026"_s, u"460"_s, u"40"_s, u"160"_s, u"660"_s, u"$50.15"_s, u"$3.75"_s, u"$10.00"_s,
          u"$63.90"_s}},
    };
    for (int m = 0; m < 13; ++m) {
        const auto it = expected.find(m);
        const QStringList want =
            it != expected.end() ? it->second : QStringList{GlanceMonthName(m + 1)} + empty;
        EXPECT_EQ(rows[static_cast<std::size_t>(m)], want) << "row " << m;
    }
    EXPECT_EQ(GlanceFigureLines(year),
              (QStringList{u"Total miles : 660"_s, u"Business miles : 460"_s,
                           u"Personal miles : 40"_s, u"Business use : 69.70 %"_s,
                           u"Expenses : $63.90"_s, u"Cost per mile : $0.097"_s,
                           u"Service due : Oil change is due: 810 miles since 06/30/24"_s}));

    // A year with expenses and no miles has no business use and no cost per mile.
    const QStringList noMiles = GlanceFigureLines(ReadGlanceYear(doc, {2024, {}}, {}));
    EXPECT_TRUE(noMiles.contains(u"Cost per mile : not known (no miles in the year)"_s));
    EXPECT_TRUE(noMiles.contains(u"Services due : none"_s));
}

// A year that starts on another day than 01/01 runs from it, and so does each of its months: an
// entry falls into the year and the month its date's day says.
TEST(YearAtGlanceTest, AYearFromItsStartDayHasMonthsFromThatDay) {
    const YearStart uk{4, 6};
    struct Case {
        YearStart start;
        const char* date;
        int nYear;
        std::size_t nMonth;
        QString monthRow;
    };
    const Case cases[] = {
        {uk, "04/05/26", 2025, 11, u"Mar (03/06 to 04/05)"_s},
        {uk, "04/06/26", 2026, 0, u"Apr (04/06 to 05/05)"_s},
        {uk, "05/05/26", 2026, 0, u"Apr (04/06 to 05/05)"_s},
        {uk, "01/01/27", 2026, 8, u"Dec (12/06 to 01/05)"_s},
        {uk, "04/05/27", 2026, 11, u"Mar (03/06 to 04/05)"_s},
        // A month without the start's day starts on its last.
        {{1, 31}, "02/28/26", 2026, 1, u"Feb (02/28 to 03/30)"_s},
        {{1, 31}, "01/30/26", 2025, 11, u"Dec (12/31 to 01/30)"_s},
        {{4, 1}, "03/31/27", 2026, 11, u"Mar"_s},
    };
    for (const Case& c : cases) {
        PagesDoc doc;
        doc.Trip(c.date, 1000, 1100).Expense(c.date, "Tolls", 2.0f);
        const std::vector<TaxYearSpan> years = GlanceYears(doc, c.start);
        ASSERT_EQ(years.size(), 1u) << c.date;
        EXPECT_EQ(years[0].nYear, c.nYear) << c.date;
        const CGlanceYear year = ReadGlanceYear(doc, years[0], {});
        const std::vector<QStringList> rows = GlanceTableRows(year);
        ASSERT_EQ(rows.size(), 13u);
        for (std::size_t m = 0; m < 12; ++m) {
            const bool bHere = m == c.nMonth;
            EXPECT_EQ(rows[m][1], bHere ? u"100"_s : u"0"_s) << c.date << " month " << m;
            EXPECT_EQ(rows[m].back(), bHere ? u"$2.00"_s : u"$0.00"_s) << c.date << " month " << m;
        }
        EXPECT_EQ(rows[c.nMonth][0], c.monthRow) << c.date;
        EXPECT_EQ(GlanceMonthName(year, 0), GlanceMonthName(c.start.nMonth)) << c.date;
    }

    // The page names the year as the tax page does, and says where its months begin.
    PagesDoc doc;
    doc.Trip("04/06/26", 1000, 1100);
    // The start given for the latest year the log's entries may lie in applies to every year.
    const std::pair<std::map<int, YearStart>, YearStart> givens[] = {
        {{{2025, uk}, {2020, {1, 1}}}, uk},
        {{{2026, {1, 1}}, {2025, uk}}, {1, 1}},
        {{{2027, uk}}, {1, 1}}, // a year after the log's says nothing of it
    };
    for (const auto& [given, start] : givens) {
        const std::map<int, YearStart>& byYear = given;
        EXPECT_EQ(GlanceYearStart(doc,
                                  [&](int nYear) {
                                      const auto it = byYear.find(nYear);
                                      return it == byYear.end() ? std::nullopt
                                                                : std::optional(it->second);
                                  }),
                  start);
    }
    const CGlanceYear year = ReadGlanceYear(doc, {2026, uk}, {});
    EXPECT_EQ(GlanceTableRows(year).back()[0], u"2026-27"_s);
    EXPECT_EQ(GlanceFigureLines(year).front(),
              u"Months : from the 6th of each to the 5th of the next"_s);
    CRecordingDC dc;
    DrawYearAtGlance(dc, doc, year);
    EXPECT_EQ(dc.Calls().front().text, "YEAR AT A GLANCE 2026-27 (04/06/26 to 04/05/27)");
}

// A kilometre log's figures, table and picture name kilometres.
TEST(YearAtGlanceTest, AKilometreLogNamesKilometres) {
    GlanceLog doc;
    doc.m_extension.unit = DistanceUnit::kilometres;
    const CGlanceYear year = ReadGlanceYear(doc, {2026, {}}, {});
    EXPECT_EQ(GlanceTableHeadings(year).first(5),
              (QStringList{u"Month"_s, u"Business km"_s, u"Personal km"_s,
                           u"Kilometres between trips"_s, u"Total km"_s}));
    EXPECT_EQ(GlanceFigureLines(year).first(6),
              (QStringList{u"Total km : 660"_s, u"Business km : 460"_s, u"Personal km : 40"_s,
                           u"Business use : 69.70 %"_s, u"Expenses : $63.90"_s,
                           u"Cost per km : $0.097"_s}));
    EXPECT_TRUE(GlanceFigureLines(ReadGlanceYear(doc, {2024, {}}, {}))
                    .contains(u"Cost per km : not known (no km in the year)"_s));
    CRecordingDC dc(true);
    DrawYearAtGlance(dc, doc, year);
    EXPECT_TRUE(std::ranges::any_of(
        dc.Calls(), [](const CRecordingDC::Call& c) { return c.text == "Kilometres per month"; }));
}

struct Drawing {
    std::vector<CRecordingDC::Call> calls;
    // The calls after the text `from` up to the text `to`.
    std::vector<CRecordingDC::Call> Between(const char* from, const char* to) const {
        const auto text = [](const char* t) {
            return [t](const CRecordingDC::Call& c) { return c.text == t; };
        };
        const auto begin = std::ranges::find_if(calls, text(from));
        const auto end = std::find_if(begin, calls.end(), text(to));
        EXPECT_NE(end, calls.end()) << from << " .. " << to;
        return {begin, end};
    }
};

// The tick lines of a chart's axis by the value their label gives, and the bars' parts by month.
struct Chart {
    std::map<long long, int> ticks;                       // value -> y
    std::map<int, std::vector<CRecordingDC::Call>> parts; // month -> fills, bottom up
};

Chart ReadChart(const std::vector<CRecordingDC::Call>& calls) {
    Chart chart;
    std::map<int, int> centres; // month -> the middle of its label
    for (std::size_t i = 0; i + 1 < calls.size(); ++i) {
        const CRecordingDC::Call& c = calls[i];
        const CRecordingDC::Call& next = calls[i + 1];
        if (c.kind == CRecordingDC::Call::textOut && c.x < 90 &&
            next.kind == CRecordingDC::Call::lineTo && next.x2 == 90)
            chart.ticks[std::stoll(c.text.str())] = next.y;
        for (int m = 1; m <= 12; ++m)
            if (c.text == GlanceMonthName(m).toLatin1().constData())
                centres[m - 1] = c.x + static_cast<int>(c.text.GetLength()) * 9 / 2;
    }
    // A bar stands over its month's label.
    for (const CRecordingDC::Call& c : calls)
        for (const auto& [month, centre] : centres)
            if (c.kind == CRecordingDC::Call::fillShade && c.x < centre && centre < c.x2)
                chart.parts[month].push_back(c);
    return chart;
}

TEST(YearAtGlanceTest, BarsStandAsHighAsTheirFiguresOnTheAxis) {
    const GlanceLog doc;
    const CGlanceYear year = ReadGlanceYear(doc, {2026, {}}, {});
    CRecordingDC dc(true);
    DrawYearAtGlance(dc, doc, year);
    const Drawing drawing{dc.Calls()};
    for (const char* label :
         {"YEAR AT A GLANCE 2026", "Total miles : 660", "Jan", "Dec", "Business", "Personal",
          "Between trips", "Gas & Oil", "Car wash", "$10.00 (15.6 %)", "440", "50"})
        EXPECT_TRUE(std::ranges::any_of(dc.Calls(), [&](const auto& c) { return c.text == label; }))
            << label;

    const auto check = [](const Chart& chart, const std::map<int, std::vector<double>>& want) {
        ASSERT_GE(chart.ticks.size(), 2u);
        EXPECT_EQ(chart.ticks.begin()->first, 0);
        const int bottom = chart.ticks.begin()->second;
        const long long top = chart.ticks.rbegin()->first;
        const int topY = chart.ticks.rbegin()->second;
        const auto yOf = [&](double d) {
            return bottom + d / static_cast<double>(top) * (topY - bottom);
        };
        EXPECT_EQ(chart.parts.size(), want.size());
        for (const auto& [month, values] : want) {
            const auto it = chart.parts.find(month);
            ASSERT_NE(it, chart.parts.end()) << "month " << month;
            ASSERT_EQ(it->second.size(), values.size()) << "month " << month;
            double sum = 0;
            for (std::size_t k = 0; k < values.size(); ++k) {
                const CRecordingDC::Call& part = it->second[k];
                EXPECT_NEAR(part.y2, yOf(sum), 1) << "month " << month << " part " << k;
                sum += values[k];
                EXPECT_NEAR(part.y, yOf(sum), 1) << "month " << month << " part " << k;
            }
        }
    };
    check(ReadChart(drawing.Between("Miles per month", "Business")),
          {{0, {150, 50}}, {2, {300, 40, 100}}, {11, {10, 10}}});
    check(ReadChart(drawing.Between("Expenses per month, dollars", "Gas & Oil")),
          {{0, {50.15}}, {2, {2.50, 10.0}}, {11, {1.25}}});
}

} // namespace
