// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/TaxSummary.h"

#include "data/Expense.h"
#include "data/Maintenance.h"
#include "data/Money.h"
#include "data/OdometerCheck.h"
#include "data/RecordTraits.h"
#include "data/TresslinDoc.h"
#include "data/Trip.h"
#include "data/TripKinds.h"
#include "pages/ClosedLine.h"
#include "pages/PageFooter.h"
#include "platform/core/DC.h"
#include "platform/core/Windows1252.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>
#include <array>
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

// An amount as the page prints it, in whole cents rounded half away from zero.
CString Dollars(double dAmount) {
    return CentsText(RoundedCents(dAmount));
}

// One line of a figure: what is counted, and the amount at the page's right.
CString Amount(const CString& what, const CString& cents) {
    return Formatted("  %-70s %14s", what.GetString(),
                     Formatted("$%s", cents.GetString()).GetString());
}

// Miles at a rate in whole cents, half away from zero. The rate has at most four decimals: in
// ten-thousandths of a dollar it is a whole number, and the product is exact.
std::int64_t TenThousandthsCents(long long lMiles, double dRate) {
    const std::int64_t nHundredths =
        lMiles * static_cast<std::int64_t>(std::llround(dRate * 10000));
    return (nHundredths + (nHundredths < 0 ? -50 : 50)) / 100;
}

// One row of the page: a line of text, a heading with its rule (of a vehicle's or the combined
// section, or of a part of one), or a blank gap.
struct Row {
    enum Kind { line, heading, section, gap } kind;
    CString text;
    int Height() const { return kind == line ? 20 : kind == gap ? 16 : 38; }
};

class Rows {
public:
    void Line(const CString& text) { m_rows.push_back({Row::line, text}); }
    void Heading(const CString& text) { m_rows.push_back({Row::heading, text}); }
    void Section(const CString& text) { m_rows.push_back({Row::section, text}); }
    void Gap() { m_rows.push_back({Row::gap, {}}); }
    // A long text on as many lines as it takes, broken between words; the lines after the first
    // indented by `indent` characters.
    void Wrapped(const QString& text, int indent = 0) {
        const QStringList words = text.split(u' ');
        QString line;
        bool bFirst = true;
        for (const QString& word : words) {
            const qsizetype width = lineWidth - (bFirst ? 0 : indent);
            if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
                Push(line, bFirst ? 0 : indent);
                line.clear();
                bFirst = false;
            }
            line += line.isEmpty() ? word : u' ' + word;
        }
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

// The miles of each kind, as the page names them: the kinds each rate takes, and what counts as
// personal.
void KindLines(Rows& page, const KindMiles& miles, DistanceUnit unit) {
    const char* plural = WordsOf(unit).plural;
    page.Line(Formatted("Business %s : %lld", plural, miles.lBusiness));
    page.Line(Formatted("Medical or moving %s : %lld (medical %lld, moving %lld)", plural,
                        miles.MedicalOrMoving(), miles.lMedical, miles.lMoving));
    page.Line(Formatted("Charity %s : %lld", plural, miles.lCharity));
    page.Wrapped(QString::fromLatin1(Formatted("Personal %s : %lld (personal trips %lld, commute "
                                               "trips %lld, %s no trip covers %lld)",
                                               plural, miles.Personal(), miles.lPersonal,
                                               miles.lCommute, plural, miles.lNoTrip)
                                         .GetString()),
                 2);
}

// The standard mileage figure's lines: the business miles at the rate, those after the band at
// its rate, the tolls, the sum.
void StandardLines(Rows& page, const CTaxYear& year) {
    const MileageRates& rates = year.rates;
    const UnitWords words = WordsOf(year.unit);
    page.Line("Standard mileage figure:");
    const long long lAtRate = year.miles.lBusiness - year.lBandMiles;
    const std::int64_t nAtBand =
        rates.band ? TenThousandthsCents(year.lBandMiles, rates.band->dRate) : 0;
    page.Line(Amount(Formatted("%lld business %s x $%s a %s", lAtRate, words.plural,
                               MileageRateText(rates.dBusiness).GetString(), words.singular),
                     CentsText(year.MileageCents() - nAtBand)));
    if (year.lBandMiles != 0)
        page.Line(Amount(Formatted("+ %lld business %s after the first %lld x $%s a %s",
                                   year.lBandMiles, words.plural, rates.band->lAfterMiles,
                                   MileageRateText(rates.band->dRate).GetString(), words.singular),
                         CentsText(nAtBand)));
    page.Line(Amount("+ business tolls (category Tolls), which the rate does not cover",
                     CentsText(RoundedCents(year.dTolls))));
    page.Line(Amount("+ business parking (category Parking), which the rate does not cover",
                     CentsText(RoundedCents(year.dParking))));
    page.Line(Amount("= standard mileage figure", CentsText(year.StandardCents())));
}

// The figures of medical or moving driving and of charity driving, each at its rate.
void OtherDrivingLines(Rows& page, const CTaxYear& year) {
    const UnitWords words = WordsOf(year.unit);
    const long long lMedical = year.miles.MedicalOrMoving();
    if (const std::optional<std::int64_t> medical = year.MedicalCents())
        page.Line(
            Amount(Formatted("%lld medical or moving %s x $%s a %s", lMedical, words.plural,
                             MileageRateText(*year.rates.dMedical).GetString(), words.singular),
                   CentsText(*medical)));
    else
        page.Line(Formatted("  %lld medical or moving %s : no rate given", lMedical, words.plural));
    page.Line(Amount(Formatted("%lld charity %s x $%s a %s", year.miles.lCharity, words.plural,
                               MileageRateText(year.rates.dCharity).GetString(), words.singular),
                     CentsText(year.CharityCents())));
}

void VehicleRows(Rows& page, const CTaxYear& year) {
    if (!year.problems.isEmpty()) {
        page.Gap();
        page.Wrapped(QString::fromLatin1(problemsHeading));
        for (const QString& problem :
             year.problems.first(std::min(year.problems.size(), listedProblems)))
            page.Wrapped(u"- "_s + problem, 2);
        if (year.problems.size() > listedProblems)
            page.Line(Formatted("... and %lld more.",
                                static_cast<long long>(year.problems.size() - listedProblems)));
    }

    if (!year.strClosed.IsEmpty())
        page.Line(year.strClosed);
    const CString name = year.span.Name();
    const UnitWords words = WordsOf(year.unit);
    page.Heading("Mileage");
    page.Line(Formatted("Trips dated in %s : %d", name.GetString(), year.nTrips));
    KindLines(page, year.miles, year.unit);
    for (const auto& [what, reading] :
         {std::pair{"Lowest", year.lowest}, std::pair{"Highest", year.highest}})
        if (reading)
            page.Line(Formatted("%s odometer reading dated in %s : %ld (%s, %s)", what,
                                name.GetString(), static_cast<long>(reading->lMileage),
                                reading->strDate.GetString(), reading->what));
    if (year.lowest)
        page.Line(Formatted("%s between them : %lld", words.capitalized, year.lYearMiles));
    if (!year.dBusinessPct)
        page.Line(Formatted("Business use : not known (no %s in the year)", words.plural));
    else if (const std::optional<double> least = year.LeastBusinessPct())
        page.Line(Formatted("Business use : at most %.2f %% and at least %.2f %% (%lld %s no "
                            "year counts)",
                            *year.dBusinessPct, *least, year.lUncountedMiles, words.plural));
    else
        page.Line(Formatted("Business use : %.2f %%", *year.dBusinessPct));

    page.Heading("Expenses");
    for (const auto& [category, amount] : year.categories)
        page.Line(Formatted("%-24s %12s",
                            category.IsEmpty() ? "(no category)" : category.GetString(),
                            Dollars(amount).GetString()));
    page.Line(Formatted("%-24s %12s", "Total", Dollars(year.dExpenses).GetString()));

    page.Heading("Two ways to figure the vehicle's cost");
    StandardLines(page, year);
    page.Gap();
    if (year.ActualCents()) {
        const char* bound = year.LeastBusinessPct() ? "at most " : "";
        page.Line("Actual expense figure:");
        page.Line(Amount(
            Formatted("$%s of expenses other than tolls and parking x %s%.2f %% business use",
                      Dollars(year.dExpenses - year.dTolls - year.dParking).GetString(), bound,
                      *year.dBusinessPct),
            CentsText(*year.ProratedCents())));
        page.Line(Amount("+ business tolls, at 100 %", CentsText(RoundedCents(year.dTolls))));
        page.Line(Amount("+ business parking, at 100 %", CentsText(RoundedCents(year.dParking))));
        page.Line(Amount(Formatted("= actual expense figure%s", *bound ? ", at most" : ""),
                         CentsText(*year.ActualCents())));
    } else {
        page.Line("Actual expense figure : not known (no business use percentage)");
    }

    page.Heading("Medical, moving and charity driving");
    OtherDrivingLines(page, year);
}

std::vector<Row> TaxSummaryRows(const CTaxPage& taxPage) {
    Rows page;
    const std::size_t nVehicles = taxPage.vehicles.size();
    for (std::size_t i = 0; i < nVehicles; ++i) {
        const CTaxYear& year = taxPage.vehicles[i];
        if (nVehicles == 1) {
            page.Line(Formatted("Vehicle : %s", year.strVehicle.GetString()));
        } else {
            if (i != 0)
                page.Gap();
            CString title;
            EncodeWindows1252(year.logTitle, title);
            page.Section(Formatted("Vehicle %zu of %zu : %s (%s)", i + 1, nVehicles,
                                   year.strVehicle.GetString(), title.GetString()));
        }
        VehicleRows(page, year);
    }
    // Miles and kilometres each have their totals.
    const std::vector<DistanceUnit> units =
        nVehicles > 1 ? taxPage.Units() : std::vector<DistanceUnit>{};
    for (const DistanceUnit unit : units) {
        const CTaxYear all = taxPage.Combined(unit);
        page.Gap();
        const auto nInUnit = static_cast<std::size_t>(std::ranges::count(
            taxPage.vehicles, unit, [](const CTaxYear& year) { return year.unit; }));
        page.Section(units.size() == 1 ? Formatted("All %zu vehicles", nVehicles)
                                       : Formatted("Vehicles in %s : %zu of %zu",
                                                   WordsOf(unit).plural, nInUnit, nVehicles));
        page.Line(Formatted("Trips dated in %s : %d", all.span.Name().GetString(), all.nTrips));
        KindLines(page, all.miles, unit);
        StandardLines(page, all);
        page.Gap();
        if (const std::optional<std::int64_t> actual = taxPage.CombinedActualCents(unit))
            page.Line(
                Amount("Actual expense figures of the vehicles, added up", CentsText(*actual)));
        else
            page.Line("Actual expense figures : not known (a vehicle has no business use "
                      "percentage)");
        page.Gap();
        OtherDrivingLines(page, all);
    }

    page.Gap();
    page.Wrapped(u"Personal tolls and parking should not be in the log: its tolls and its parking "
                 u"are counted as business ones, added whole to either figure."_s);
    page.Gap();
    page.Line("These figures are for record keeping only. They are not tax advice, and this page "
              "claims");
    page.Line("no compliance with any tax rule. Ask a tax adviser which figure applies to you.");
    return page.Get();
}

// Where each page's rows begin: as many as fit below the heading, a section heading kept with
// its first line.
// The page's foot names each vehicle's log's history.
QString FooterOf(const CTaxPage& page) {
    std::vector<std::pair<QString, QString>> logs;
    for (const CTaxYear& year : page.vehicles)
        logs.emplace_back(year.logTitle, year.historyHash);
    return HistoryFooterText(logs);
}

// The heading a page that starts at `begin` inside a section opens with, so that its figures
// say whose they are: the section's own, "(continued)".
std::optional<Row> ContinuedHeading(const std::vector<Row>& rows, std::size_t begin) {
    std::size_t first = begin;
    while (first < rows.size() && rows[first].kind == Row::gap)
        ++first;
    if (first >= rows.size() || rows[first].kind == Row::section)
        return std::nullopt;
    for (std::size_t i = begin; i-- > 0;) {
        if (rows[i].kind == Row::section)
            return Row{Row::section, Formatted("%s (continued)", rows[i].text.GetString())};
    }
    return std::nullopt;
}

bool IsHeading(const Row& row) {
    return row.kind == Row::heading || row.kind == Row::section;
}

// A heading goes to the next page unless the heading and a line under it fit (a vehicle's
// heading and the heading of its first part, both).
std::vector<std::size_t> PageStarts(const std::vector<Row>& rows, int nPageHeight) {
    std::vector<std::size_t> starts{0};
    int y = firstRowY;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        int need = rows[i].Height();
        if (IsHeading(rows[i]))
            need += 20 + (i + 1 < rows.size() && IsHeading(rows[i + 1]) ? rows[i + 1].Height() : 0);
        if (i != starts.back() && y - need < -nPageHeight) {
            starts.push_back(i);
            y = firstRowY;
            if (const std::optional<Row> continued = ContinuedHeading(rows, i))
                y -= continued->Height();
        }
        y -= rows[i].Height();
    }
    return starts;
}

// One odometer reading with its day, for finding the readings around a year.
struct DatedReading {
    OdometerReading reading;
    CalendarDate date;
};

std::vector<DatedReading> DatedReadings(const CTresslinDoc& doc) {
    std::vector<DatedReading> readings;
    auto take = [&](std::int32_t lMileage, const CString& date, const char* what) {
        // A mileage of 0 is none given: a trip still open, or a service without the odometer.
        if (const std::optional<CalendarDate> day = ReadCalendarDate(date); day && lMileage != 0)
            readings.push_back({{lMileage, date, what}, *day});
    };
    for (const CTrip* pTrip : TripsOfEveryKind(doc)) {
        take(pTrip->m_lStartMileage, pTrip->m_strDate, "start of a trip");
        take(pTrip->m_lEndMileage, pTrip->m_strDate, "end of a trip");
    }
    for (const CMaintenance& entry : Records<CMaintenance>(doc))
        take(entry.m_lMileage, entry.m_strDate, "maintenance entry");
    return readings;
}

// A finding of the page and the day it is about, for putting the earliest first.
struct DatedProblem {
    std::optional<CalendarDate> date;
    QString text;
};

// The year's readings, and the miles between the year's first (last) one and the latest (the
// earliest) one of the year before (after), when the year's first (last) day has none.
void ReadOdometer(const CTresslinDoc& doc, CTaxYear& year, std::vector<DatedProblem>& problems) {
    const std::vector<DatedReading> readings = DatedReadings(doc);
    const DatedReading* pBefore = nullptr;
    const DatedReading* pAfter = nullptr;
    const DatedReading* pLowest = nullptr;
    const DatedReading* pHighest = nullptr;
    for (const DatedReading& r : readings) {
        const std::int32_t lMiles = r.reading.lMileage;
        if (r.date < year.span.First()) {
            if (!pBefore || r.date > pBefore->date ||
                (r.date == pBefore->date && lMiles > pBefore->reading.lMileage))
                pBefore = &r;
        } else if (r.date > year.span.Last()) {
            if (!pAfter || r.date < pAfter->date ||
                (r.date == pAfter->date && lMiles < pAfter->reading.lMileage))
                pAfter = &r;
        } else {
            if (!pLowest || lMiles < pLowest->reading.lMileage)
                pLowest = &r;
            if (!pHighest || lMiles > pHighest->reading.lMileage)
                pHighest = &r;
        }
    }
    if (!pLowest)
        return;
    year.lowest = pLowest->reading;
    year.highest = pHighest->reading;
    year.lYearMiles =
        static_cast<long long>(pHighest->reading.lMileage) - pLowest->reading.lMileage;
    const auto uncounted = [&](const DatedReading& from, const DatedReading& to,
                               const CalendarDate& day, const CalendarDate& shown) {
        const long long lMiles =
            static_cast<long long>(to.reading.lMileage) - from.reading.lMileage;
        if (lMiles <= 0)
            return;
        year.lUncountedMiles += lMiles;
        problems.push_back(
            {shown, u"%1 %2 between %3 (%4) and %5 (%6) are counted in neither year: enter the "
                    u"odometer reading of %7 as a maintenance entry."_s.arg(lMiles)
                        .arg(QLatin1StringView(WordsOf(year.unit).plural))
                        .arg(DecodeWindows1252(from.reading.strDate))
                        .arg(from.reading.lMileage)
                        .arg(DecodeWindows1252(to.reading.strDate))
                        .arg(to.reading.lMileage)
                        .arg(DecodeWindows1252(DateTextOf(day)))});
    };
    const TaxYearSpan before{year.span.nYear - 1, year.span.start};
    const TaxYearSpan after{year.span.nYear + 1, year.span.start};
    if (pBefore && before.Holds(pBefore->date) && pLowest->date != year.span.First())
        uncounted(*pBefore, *pLowest, year.span.First(), pLowest->date);
    if (pAfter && after.Holds(pAfter->date) && pHighest->date != year.span.Last())
        uncounted(*pHighest, *pAfter, year.span.Last(), pHighest->date);
}

bool InYear(const CString& date, const TaxYearSpan& span) {
    const std::optional<CalendarDate> day = ReadCalendarDate(date);
    return day && span.Holds(*day);
}

// The miles of the year's trips of every kind, and how many trips they are.
KindMiles ReadKindMiles(const CTresslinDoc& doc, const TaxYearSpan& span, int& nTrips) {
    KindMiles miles;
    for (const CTrip* pTrip : TripsOfEveryKind(doc)) {
        if (!InYear(pTrip->m_strDate, span))
            continue;
        ++nTrips;
        const long long lMiles = pTrip->m_lTotalMileage;
        switch (pTrip->m_kind) {
        case TripKind::business:
            miles.lBusiness += lMiles;
            break;
        case TripKind::personal:
            miles.lPersonal += lMiles;
            break;
        case TripKind::commute:
            miles.lCommute += lMiles;
            break;
        case TripKind::medical:
            miles.lMedical += lMiles;
            break;
        case TripKind::charity:
            miles.lCharity += lMiles;
            break;
        case TripKind::moving:
            miles.lMoving += lMiles;
            break;
        }
    }
    return miles;
}

// The band's miles of each vehicle: its business trips' miles past the band's first miles,
// counted over all the vehicles' trips by date (on one day, in the order the logs are given),
// the miles of miles logs and the kilometres of kilometre logs each on their own.
void TakeBandMiles(const std::vector<const CTresslinDoc*>& docs, CTaxPage& page) {
    if (!page.rates.band)
        return;
    struct Dated {
        CalendarDate date;
        std::size_t nVehicle;
        long long lMiles;
    };
    std::vector<Dated> trips;
    for (std::size_t i = 0; i < docs.size(); ++i)
        for (const CTrip& trip : Records<CTrip>(*docs[i]))
            if (const std::optional<CalendarDate> day = ReadCalendarDate(trip.m_strDate);
                day && page.span.Holds(*day))
                trips.push_back({*day, i, trip.m_lTotalMileage});
    std::ranges::stable_sort(trips, {}, &Dated::date);
    const long long lAfter = page.rates.band->lAfterMiles;
    std::array<long long, std::size(distanceUnits)> soFar{};
    for (const Dated& trip : trips) {
        CTaxYear& year = page.vehicles[trip.nVehicle];
        long long& lSoFar = soFar[static_cast<std::size_t>(year.unit)];
        const long long lPastBefore = std::max(0LL, lSoFar - lAfter);
        lSoFar += trip.lMiles;
        year.lBandMiles += std::max(0LL, lSoFar - lAfter) - lPastBefore;
    }
}

} // namespace

std::optional<int> ReadTaxYearText(const QString& text) {
    bool ok = false;
    const int nYear = text.trimmed().toInt(&ok);
    const YearWindow years = TwoDigitYears();
    return ok && nYear >= years.nFirst && nYear <= years.nLast ? std::optional(nYear)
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
    const std::size_t cents = digits.find('.') + 3;
    while (digits.size() > cents && digits.back() == '0')
        digits.pop_back();
    return CString(digits.c_str());
}

namespace {

CTaxYear ReadOneYear(const CTresslinDoc& doc, const TaxYearSpan& span, const MileageRates& rates,
                     const CalendarDate& today) {
    CTaxYear year;
    year.span = span;
    year.rates = rates;
    year.strVehicle = Formatted("%s %s %s", doc.m_strYear.GetString(), doc.m_strMake.GetString(),
                                doc.m_strModel.GetString());
    year.logTitle = doc.GetTitle();
    year.unit = doc.m_extension.unit;
    year.historyHash = HistoryShortHash(doc);
    year.strClosed = ClosedLine(doc);
    year.miles = ReadKindMiles(doc, span, year.nTrips);
    std::vector<DatedProblem> problems;
    ReadOdometer(doc, year, problems);
    // What the year's readings span beyond its trips is driving no trip covers: personal.
    year.miles.lNoTrip = std::max(0LL, year.lYearMiles - year.miles.OnTrips());
    if (year.lYearMiles > 0)
        year.dBusinessPct =
            static_cast<double>(year.miles.lBusiness) / static_cast<double>(year.lYearMiles) * 100;

    std::vector<DatedProblem> undated;
    for (const OdometerFinding& finding : CheckOdometer(doc, today).findings) {
        if (finding.bNoCalendarDay)
            undated.push_back({std::nullopt, finding.text});
        else if (finding.tripDate && span.Holds(*finding.tripDate))
            problems.push_back({finding.tripDate, finding.text});
    }
    std::ranges::stable_sort(problems, {}, &DatedProblem::date);
    for (const auto& list : {problems, undated})
        for (const DatedProblem& problem : list)
            year.problems << problem.text;
    if (year.dBusinessPct && *year.dBusinessPct > 100)
        year.problems << u"Business use comes out at %1 %, above 100 %: the year's trips hold "
                         u"more %2 than its odometer readings span."_s
                             .arg(*year.dBusinessPct, 0, 'f', 2)
                             .arg(QLatin1StringView(WordsOf(year.unit).plural));

    for (const char* category : CExpense::categories)
        year.categories.emplace_back(category, 0.0);
    std::vector<CExactSum> sums(year.categories.size());
    CExactSum total;
    CExactSum tolls;
    CExactSum parking;
    for (const CExpense& expense : Records<CExpense>(doc)) {
        if (!InYear(expense.m_strDate, span))
            continue;
        auto it = std::find_if(year.categories.begin(), year.categories.end(),
                               [&](const auto& c) { return c.first == expense.m_strCategory; });
        if (it == year.categories.end()) {
            it = year.categories.emplace(year.categories.end(), expense.m_strCategory, 0.0);
            sums.emplace_back();
        }
        sums[static_cast<std::size_t>(it - year.categories.begin())].Add(expense.m_fAmount);
        total.Add(expense.m_fAmount);
        if (expense.m_strCategory == "Tolls")
            tolls.Add(expense.m_fAmount);
        else if (expense.m_strCategory == CExpense::parking)
            parking.Add(expense.m_fAmount);
    }
    for (std::size_t i = 0; i < sums.size(); ++i)
        year.categories[i].second = sums[i].Value();
    year.dExpenses = total.Value();
    year.dTolls = tolls.Value();
    year.dParking = parking.Value();
    return year;
}

} // namespace

CTaxPage ReadTaxPage(const std::vector<const CTresslinDoc*>& docs, const TaxYearSpan& span,
                     const MileageRates& rates, const CalendarDate& today) {
    CTaxPage page{span, rates, {}};
    for (const CTresslinDoc* pDoc : docs)
        page.vehicles.push_back(ReadOneYear(*pDoc, span, rates, today));
    TakeBandMiles(docs, page);
    return page;
}

CTaxYear ReadTaxYear(const CTresslinDoc& doc, const TaxYearSpan& span, const MileageRates& rates,
                     const CalendarDate& today) {
    return std::move(ReadTaxPage({&doc}, span, rates, today).vehicles.front());
}

std::vector<DistanceUnit> CTaxPage::Units() const {
    std::vector<DistanceUnit> units;
    for (const CTaxYear& year : vehicles)
        if (std::ranges::find(units, year.unit) == units.end())
            units.push_back(year.unit);
    return units;
}

CTaxYear CTaxPage::Combined(DistanceUnit unit) const {
    CTaxYear all;
    all.span = span;
    all.rates = rates;
    all.unit = unit;
    for (const CTaxYear& year : vehicles) {
        if (year.unit != unit)
            continue;
        all.nTrips += year.nTrips;
        all.miles += year.miles;
        all.lBandMiles += year.lBandMiles;
        all.dExpenses += year.dExpenses;
        all.dTolls += year.dTolls;
        all.dParking += year.dParking;
    }
    return all;
}

std::optional<std::int64_t> CTaxPage::CombinedActualCents(DistanceUnit unit) const {
    std::int64_t nCents = 0;
    for (const CTaxYear& year : vehicles) {
        if (year.unit != unit)
            continue;
        const std::optional<std::int64_t> actual = year.ActualCents();
        if (!actual)
            return std::nullopt;
        nCents += *actual;
    }
    return nCents;
}

KindMiles& KindMiles::operator+=(const KindMiles& other) {
    lBusiness += other.lBusiness;
    lPersonal += other.lPersonal;
    lCommute += other.lCommute;
    lMedical += other.lMedical;
    lCharity += other.lCharity;
    lMoving += other.lMoving;
    lNoTrip += other.lNoTrip;
    return *this;
}

CalendarDate TaxYearSpan::First() const {
    return {nYear, start.nMonth, start.nDay};
}

CalendarDate TaxYearSpan::Last() const {
    const QDate last = QDate(nYear + 1, start.nMonth, start.nDay).addDays(-1);
    return {last.year(), last.month(), last.day()};
}

CString TaxYearSpan::Name() const {
    return IsCalendarYear() ? Formatted("%d", nYear)
                            : Formatted("%d-%02d", nYear, (nYear + 1) % 100);
}

std::optional<YearStart> ReadYearStartText(const QString& text) {
    static const QRegularExpression monthDay(u"^([0-9]{2})/([0-9]{2})$"_s);
    const QRegularExpressionMatch match = monthDay.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const YearStart start{match.captured(1).toInt(), match.captured(2).toInt()};
    // 2001 has no 02/29: a start every year has.
    return QDate(2001, start.nMonth, start.nDay).isValid() ? std::optional(start) : std::nullopt;
}

CString YearStartText(const YearStart& start) {
    return Formatted("%02d/%02d", start.nMonth, start.nDay);
}

std::optional<RateBand> ReadRateBandText(const QString& text) {
    static const QRegularExpression band(u"^([0-9]{1,9}):(.*)$"_s);
    const QRegularExpressionMatch match = band.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const std::optional<double> dRate = ReadMileageRateText(match.captured(2));
    return dRate ? std::optional(RateBand{match.captured(1).toLongLong(), *dRate}) : std::nullopt;
}

std::optional<double> CTaxYear::LeastBusinessPct() const {
    if (!dBusinessPct || lUncountedMiles == 0)
        return std::nullopt;
    return static_cast<double>(miles.lBusiness) /
           static_cast<double>(lYearMiles + lUncountedMiles) * 100;
}

std::int64_t CTaxYear::MileageCents() const {
    // Each part rounded as its line prints it, so the lines add up.
    return TenThousandthsCents(miles.lBusiness - lBandMiles, rates.dBusiness) +
           (rates.band ? TenThousandthsCents(lBandMiles, rates.band->dRate) : 0);
}

std::optional<std::int64_t> CTaxYear::MedicalCents() const {
    return rates.dMedical
               ? std::optional(TenThousandthsCents(miles.MedicalOrMoving(), *rates.dMedical))
               : std::nullopt;
}

std::int64_t CTaxYear::CharityCents() const {
    return TenThousandthsCents(miles.lCharity, rates.dCharity);
}

std::int64_t CTaxYear::StandardCents() const {
    return MileageCents() + RoundedCents(dTolls) + RoundedCents(dParking);
}

std::optional<std::int64_t> CTaxYear::ProratedCents() const {
    if (!dBusinessPct)
        return std::nullopt;
    return RoundedCents((dExpenses - dTolls - dParking) * static_cast<double>(miles.lBusiness) /
                        static_cast<double>(lYearMiles));
}

std::optional<std::int64_t> CTaxYear::ActualCents() const {
    const std::optional<std::int64_t> prorated = ProratedCents();
    return prorated ? std::optional(*prorated + RoundedCents(dTolls) + RoundedCents(dParking))
                    : std::nullopt;
}

std::optional<int> LatestTripYear(const CTresslinDoc& doc, const YearStart& start) {
    std::optional<CalendarDate> latest;
    for (const CTrip* pTrip : TripsOfEveryKind(doc)) {
        const std::optional<CalendarDate> date = ReadCalendarDate(pTrip->m_strDate);
        if (date && (!latest || *date > *latest))
            latest = date;
    }
    if (!latest)
        return std::nullopt;
    return TaxYearSpan{latest->nYear, start}.Holds(*latest) ? latest->nYear : latest->nYear - 1;
}

int CountTaxSummaryPages(const CTaxPage& page, int nPageHeight) {
    return static_cast<int>(
        PageStarts(TaxSummaryRows(page), nPageHeight - HistoryFooterRoom(FooterOf(page))).size());
}

void PrintTaxSummaryPage(CDC& dc, const CTaxPage& page, int nPage, int nPageHeight) {
    const std::vector<Row> rows = TaxSummaryRows(page);
    const QString footer = FooterOf(page);
    const std::vector<std::size_t> starts =
        PageStarts(rows, nPageHeight - HistoryFooterRoom(footer));
    if (nPage < 1 || static_cast<std::size_t>(nPage) > starts.size())
        return;
    const std::size_t begin = starts[static_cast<std::size_t>(nPage - 1)];
    const std::size_t end = static_cast<std::size_t>(nPage) < starts.size()
                                ? starts[static_cast<std::size_t>(nPage)]
                                : rows.size();
    dc.SetMapMode(MM_LOENGLISH);
    const TaxYearSpan& span = page.span;
    dc.TextOut(300, 0,
               span.IsCalendarYear()
                   ? Formatted("TAX YEAR SUMMARY %d", span.nYear)
                   : Formatted("TAX YEAR SUMMARY %s (%s to %s)", span.Name().GetString(),
                               DateTextOf(span.First()).GetString(),
                               DateTextOf(span.Last()).GetString()));
    int y = firstRowY;
    const auto draw = [&dc, &y](const Row& row) {
        if (row.kind == Row::line) {
            dc.TextOut(0, y, row.text);
        } else if (IsHeading(row)) {
            dc.TextOut(0, y - 16, row.text);
            dc.MoveTo(0, y - 34);
            dc.LineTo(800, y - 34);
        }
        y -= row.Height();
    };
    if (const std::optional<Row> continued = ContinuedHeading(rows, begin))
        draw(*continued);
    for (std::size_t i = begin; i < end; ++i)
        draw(rows[i]);
    DrawHistoryFooter(dc, footer);
}
