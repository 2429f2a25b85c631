#pragma once

#include "data/DateText.h"
#include "platform/core/String.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class CDC;
class CTresslinDoc;

// One odometer reading of a log: a trip's start or end, or a maintenance entry's mileage.
struct OdometerReading {
    std::int32_t lMileage = 0;
    CString strDate;
    const char* what = ""; // what gave it, in the page's words
};

// One calendar year of a log, as the tax summary shows it. Only entries whose dates are
// calendar dates in that year count.
struct CTaxYear {
    int nYear = 0;
    double dRate = 0; // the standard mileage rate, dollars a mile, as the user gave it
    int nTrips = 0;
    long long lBusinessMiles = 0; // the year's trips' total mileages
    // The lowest and highest odometer readings dated in the year, trips and maintenance entries
    // alike; none without readings.
    std::optional<OdometerReading> lowest;
    std::optional<OdometerReading> highest;
    long long lYearMiles = 0; // highest less lowest
    // Miles between the year's readings and the nearest ones of the years before and after,
    // when the year has no reading on its first or last day: no year counts them, and some of
    // them may be this year's.
    long long lUncountedMiles = 0;
    // Business miles against the year's miles, in percent; none when the year has no miles.
    // With uncounted miles it is the most business use can be.
    std::optional<double> dBusinessPct;
    // Business miles against the year's miles and all the uncounted ones: the least it can be.
    std::optional<double> LeastBusinessPct() const;
    // The nine categories in their fixed order, then any other category text the year's
    // expenses carry, in the order met; each with its sum.
    std::vector<std::pair<CString, double>> categories;
    double dExpenses = 0;
    double dTolls = 0; // the expenses of category Tolls: business tolls, which no rate covers
    // Why the figures cannot be trusted, earliest first: the odometer check's findings for the
    // year's trips, the miles no year counts, then the entries no year holds and business use
    // above 100 %.
    QStringList problems;

    // The figures in whole cents, rounded half away from zero: the rate times the business
    // miles, and that plus the tolls.
    std::int64_t MileageCents() const;
    std::int64_t StandardCents() const;
    // The expenses other than tolls prorated by business use, and that plus the tolls at 100 %;
    // none without a business use percentage.
    std::optional<std::int64_t> ProratedCents() const;
    std::optional<std::int64_t> ActualCents() const;
};

// The rates a mileage rate may be, in dollars a mile.
inline constexpr double highestMileageRate = 10;
inline constexpr int mileageRateDecimals = 4;
// A rate above this many dollars a mile is likely a slip: the dialog asks once.
inline constexpr double unlikelyMileageRate = 2;

// A tax year as typed: a whole number, one of the years a two-digit date names (TwoDigitYears),
// blanks around it allowed.
std::optional<int> ReadTaxYearText(const QString& text);
// A mileage rate as typed, in dollars a mile: a decimal number from 0 to 10 with at most four
// decimals, such as 0.655, blanks around it allowed.
std::optional<double> ReadMileageRateText(const QString& text);
// A rate as the page prints it: two to four decimals ("0.655", "0.30", "10.00").
CString MileageRateText(double dRate);

// The year's figures; `today` is for the odometer check.
CTaxYear ReadTaxYear(const CTresslinDoc& doc, int nYear, double dRate, const CalendarDate& today);

// The calendar year of the log's latest trip by date; none when no trip has a calendar date.
std::optional<int> LatestTripYear(const CTresslinDoc& doc);

// The tax summary in MM_LOENGLISH, in the layout of the other printouts, on pages with a
// printable area `nPageHeight` units (0.01 inch) high: at least one page, each under the same
// heading.
int CountTaxSummaryPages(const CTresslinDoc& doc, const CTaxYear& year, int nPageHeight);
// Draws page `nPage` (1-based) of it.
void PrintTaxSummaryPage(CDC& dc, const CTresslinDoc& doc, const CTaxYear& year, int nPage,
                         int nPageHeight);
