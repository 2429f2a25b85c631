#pragma once

#include "platform/core/String.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class CDC;
class CTresslinDoc;

// One calendar year of a log, as the tax summary shows it. Only trips and expenses whose dates
// are calendar dates in that year count.
struct CTaxYear {
    int nYear = 0;
    double dRate = 0; // the standard mileage rate, dollars a mile, as the user gave it
    int nTrips = 0;
    long long lBusinessMiles = 0; // the year's trips' total mileages
    // The odometer at the start of the year's first trip and at the end of its last, by date;
    // 0 without trips.
    std::int32_t lFirstStart = 0;
    std::int32_t lLastEnd = 0;
    long long lYearMiles = 0; // lLastEnd - lFirstStart
    // Business miles against the year's miles, in percent; none when the year has no miles.
    std::optional<double> dBusinessPct;
    // The nine categories in their fixed order, then any other category text the year's
    // expenses carry, in the order met; each with its sum.
    std::vector<std::pair<CString, double>> categories;
    double dExpenses = 0;
    double StandardMileage() const { return static_cast<double>(lBusinessMiles) * dRate; }
    std::optional<double> ActualExpenses() const {
        return dBusinessPct ? std::optional(dExpenses * *dBusinessPct / 100) : std::nullopt;
    }
};

// The years a two-digit date can name.
inline constexpr int firstTaxYear = 1969;
inline constexpr int lastTaxYear = 2068;

// A tax year as typed: a whole number from firstTaxYear to lastTaxYear, blanks around it allowed.
std::optional<int> ReadTaxYearText(const QString& text);
// A mileage rate as typed, in dollars a mile: a number of at least 0, such as 0.655.
std::optional<double> ReadMileageRateText(const QString& text);

CTaxYear ReadTaxYear(const CTresslinDoc& doc, int nYear, double dRate);

// The calendar year of the log's latest trip by date; none when no trip has a calendar date.
std::optional<int> LatestTripYear(const CTresslinDoc& doc);

// The one-page tax summary in MM_LOENGLISH, in the layout of the other printouts.
void PrintTaxSummaryPage(CDC& dc, const CTresslinDoc& doc, const CTaxYear& year);
