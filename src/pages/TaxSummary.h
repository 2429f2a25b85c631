// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/DateText.h"
#include "data/DistanceUnit.h"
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

// The day each tax year starts on; 01/01 makes tax years calendar years (04/06 is the UK's).
struct YearStart {
    int nMonth = 1;
    int nDay = 1;
    friend bool operator==(const YearStart&, const YearStart&) = default;
};

// A tax year, named by the calendar year it starts in: 2026 with a 04/06 start runs from
// 04/06/26 to 04/05/27.
struct TaxYearSpan {
    int nYear = 0;
    YearStart start;
    CalendarDate First() const;
    CalendarDate Last() const; // the day before the next tax year's first
    bool Holds(const CalendarDate& day) const { return day >= First() && day <= Last(); }
    bool IsCalendarYear() const { return start == YearStart{}; }
    // "2026" for a calendar year, "2026-27" for one that is not.
    CString Name() const;
};

// The business rate after a number of business miles, over all vehicles of a page, as
// HMRC's 10,000-mile band is.
struct RateBand {
    long long lAfterMiles = 0;
    double dRate = 0;
    friend bool operator==(const RateBand&, const RateBand&) = default;
};

// The charity rate a charity mileage figure starts with, dollars a mile.
inline constexpr double charityMileageRate = 0.14;

// The rates of a tax page, each in dollars (or the log's money) a mile.
struct MileageRates {
    double dBusiness = 0;
    std::optional<double> dMedical; // for medical or moving driving; none given, no figure
    double dCharity = charityMileageRate;
    std::optional<RateBand> band;
};

// The miles of a year's trips by their kind, and the miles of the year's odometer readings that
// no trip covers.
struct KindMiles {
    long long lBusiness = 0;
    long long lPersonal = 0;
    long long lCommute = 0;
    long long lMedical = 0;
    long long lCharity = 0;
    long long lMoving = 0;
    long long lNoTrip = 0;
    // Commute miles and the miles no trip covers count as personal ones; moving ones with the
    // medical ones, at one rate.
    long long Personal() const { return lPersonal + lCommute + lNoTrip; }
    long long MedicalOrMoving() const { return lMedical + lMoving; }
    long long OnTrips() const {
        return lBusiness + lPersonal + lCommute + lMedical + lCharity + lMoving;
    }
    KindMiles& operator+=(const KindMiles& other);
};

// One tax year of one log, as the tax summary shows it. Only entries whose dates are
// calendar dates in that year count.
struct CTaxYear {
    TaxYearSpan span;
    MileageRates rates;
    CString strVehicle;  // model year, make and model
    QString logTitle;    // the log's title, naming the vehicle among several
    QString historyHash; // the short hash of the log's history; empty without one
    // The log's unit: its miles below are kilometres in a kilometre log, and the rates are
    // taken a kilometre.
    DistanceUnit unit = DistanceUnit::miles;
    CString strClosed; // the log's closed period's line; empty when none is closed
    int nTrips = 0;
    KindMiles miles;
    // The business miles after the band's first miles, counted over every vehicle of the page in
    // date order: these are at the band's rate.
    long long lBandMiles = 0;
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
    // The expenses of category Parking: business parking, which no rate covers either. An
    // expense names no trip, so the log's parking counts as business, as its tolls do.
    double dParking = 0;
    // Why the figures cannot be trusted, earliest first: the odometer check's findings for the
    // year's trips, the miles no year counts, then the entries no year holds and business use
    // above 100 %.
    QStringList problems;

    // The figures in whole cents, rounded half away from zero: the business rates times the
    // business miles, and that plus the tolls and the parking.
    std::int64_t MileageCents() const;
    std::int64_t StandardCents() const;
    // The expenses other than tolls and parking prorated by business use, and that plus the
    // tolls and the parking at 100 %; none without a business use percentage.
    std::optional<std::int64_t> ProratedCents() const;
    std::optional<std::int64_t> ActualCents() const;
    // The medical or moving miles at their rate (none without one), the charity miles at theirs.
    std::optional<std::int64_t> MedicalCents() const;
    std::int64_t CharityCents() const;
};

// The tax summary of one tax year over one or more logs, one vehicle each. Miles and kilometres
// are never added together: the band counts the business distance of each unit on its own, and
// the totals are taken over the vehicles of one unit.
struct CTaxPage {
    TaxYearSpan span;
    MileageRates rates;
    std::vector<CTaxYear> vehicles;
    // The units of the vehicles, in the order first met.
    std::vector<DistanceUnit> Units() const;
    // The miles, tolls, parking and band miles of the vehicles in `unit` added up, the figures
    // taken on the sums.
    CTaxYear Combined(DistanceUnit unit) const;
    // Their actual expense figures added up; none when one of them has none.
    std::optional<std::int64_t> CombinedActualCents(DistanceUnit unit) const;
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

// A year start as typed, "mm/dd": a day every year has (so not 02/29), blanks around it allowed.
std::optional<YearStart> ReadYearStartText(const QString& text);
CString YearStartText(const YearStart& start);
// A band as typed, "N:R": after N business miles (a whole number), R a mile (a mileage rate).
std::optional<RateBand> ReadRateBandText(const QString& text);

// The year's figures over the logs, in the order given; `today` is for the odometer check.
CTaxPage ReadTaxPage(const std::vector<const CTresslinDoc*>& docs, const TaxYearSpan& span,
                     const MileageRates& rates, const CalendarDate& today);
// The year's figures of one log.
CTaxYear ReadTaxYear(const CTresslinDoc& doc, const TaxYearSpan& span, const MileageRates& rates,
                     const CalendarDate& today);

// The tax year (named by the year it starts in) of the log's latest trip of any kind by date;
// none when no trip has a calendar date.
std::optional<int> LatestTripYear(const CTresslinDoc& doc, const YearStart& start = {});

// The tax summary in MM_LOENGLISH, in the layout of the other printouts, on pages with a
// printable area `nPageHeight` units (0.01 inch) high: at least one page, each under the same
// heading. Each vehicle has its section; several have a last one with their totals.
int CountTaxSummaryPages(const CTaxPage& page, int nPageHeight);
// Draws page `nPage` (1-based) of it.
void PrintTaxSummaryPage(CDC& dc, const CTaxPage& page, int nPage, int nPageHeight);
