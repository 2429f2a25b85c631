// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/DistanceUnit.h"
#include "data/Trip.h"
#include "pages/TaxSummary.h"
#include "platform/core/String.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class CDC;
class CTresslinDoc;

// One month of a year at a glance.
struct GlanceMonth {
    // The month's trips' total mileages, by TripKind.
    std::array<long long, std::size(tripKinds)> kindMiles{};
    // Miles between trips: a trip's start less the end of the trip before it (of any kind),
    // counted in the month of the later trip.
    long long lBetweenMiles = 0;
    std::vector<double> amounts; // by the year's categories, in their order
    double dExpenses = 0;
    long long BusinessMiles() const {
        return kindMiles[static_cast<std::size_t>(TripKind::business)];
    }
    long long TotalMiles() const;
};

// A year of a log, as the year at a glance shows it: a calendar year, or a tax year that starts
// on another day; entries whose dates are calendar days of it count. Its months run in order
// from the start month, each from the start's day of the month (or the month's last day, when
// it has fewer) to the day before that day of the next.
struct CGlanceYear {
    TaxYearSpan span;
    DistanceUnit unit = DistanceUnit::miles; // the log's, which the figures name
    std::array<GlanceMonth, 12> months;
    // Business, then the other kinds the year's trips have, in their fixed order.
    std::vector<TripKind> kinds;
    // The categories the year's expenses carry: the nine in their fixed order, then any other
    // category text in the order met; each with its sum for the year.
    std::vector<CString> categories;
    std::vector<double> categoryTotals;
    long long lBusinessMiles = 0;
    long long lTotalMiles = 0;
    double dExpenses = 0;
    QStringList servicesDue; // what the status bar says of each due service

    // Business miles against all miles, in percent; none without miles.
    std::optional<double> BusinessPct() const;
    // Expenses over all miles, in dollars a mile; none without miles.
    std::optional<double> CostPerMile() const;
};

// The years the log's entries are dated in, the latest first: each from `start` of the
// calendar year it starts in (calendar years by default).
std::vector<TaxYearSpan> GlanceYears(const CTresslinDoc& doc, const YearStart& start = {});
// The day given for a year to start on, none when none was, by the calendar year it starts in.
using GivenYearStart = std::function<std::optional<YearStart>(int nYear)>;
// The start every year of the log runs from: the one given for the latest year the log's
// entries may lie in (their calendar years and those before), else 01/01. One start for every
// year keeps the years from overlapping or leaving days out.
YearStart GlanceYearStart(const CTresslinDoc& doc, const GivenYearStart& given);
CGlanceYear ReadGlanceYear(const CTresslinDoc& doc, const TaxYearSpan& span,
                           QStringList servicesDue);

// The year's figures, one a line: as the page's figure block prints them.
QStringList GlanceFigureLines(const CGlanceYear& year);
// The month names, "Jan" to "Dec".
QString GlanceMonthName(int nMonth);
// The name of month `nAt` (0 for the first) of the year, as the pictures label it: "Apr" for
// the first of a year starting 04/06.
QString GlanceMonthName(const CGlanceYear& year, int nAt);
// The plain table of every bar's value: a row for each month and one for the year; columns
// the month, the miles of each of the year's kinds, the miles between trips, all miles, each
// category and the expenses.
QStringList GlanceTableHeadings(const CGlanceYear& year);
std::vector<QStringList> GlanceTableRows(const CGlanceYear& year);

// The page's size in MM_LOENGLISH: it fits a Letter page's printable area.
inline constexpr int glancePageWidth = 800;
inline constexpr int glancePageHeight = 1040;
// Draws the year at a glance in MM_LOENGLISH, on the screen as on paper: the figures, the
// miles per month by kind, the expenses per month by category and the year's split by
// category, every picture with its axis and numbers.
void DrawYearAtGlance(CDC& dc, const CTresslinDoc& doc, const CGlanceYear& year);
