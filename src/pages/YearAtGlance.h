// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Trip.h"
#include "platform/core/String.h"

#include <QString>
#include <QStringList>

#include <array>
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

// A calendar year of a log, as the year at a glance shows it: entries whose dates are calendar
// days of the year count.
struct CGlanceYear {
    int nYear = 0;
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

// The calendar years the log's entries are dated in, the latest first.
std::vector<int> GlanceYears(const CTresslinDoc& doc);
CGlanceYear ReadGlanceYear(const CTresslinDoc& doc, int nYear, QStringList servicesDue);

// The year's figures, one a line: as the page's figure block prints them.
QStringList GlanceFigureLines(const CGlanceYear& year);
// The month names, "Jan" to "Dec".
QString GlanceMonthName(int nMonth);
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
