// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/OdometerCheck.h"

#include "data/Expense.h"
#include "data/Maintenance.h"
#include "data/MessageNumbers.h"
#include "data/RecordTraits.h"
#include "data/TresslinDoc.h"
#include "data/Trip.h"
#include "data/TripKinds.h"
#include "platform/core/Windows1252.h"

#include <algorithm>
#include <cstdint>

using namespace Qt::Literals::StringLiterals;

namespace {

// Trips whose ends and starts overlap by this much are rounding of the odometer, not a fault.
constexpr long long smallOverlap = 1;

QString Miles(long long n) {
    return n == 1 || n == -1 ? u"%1 mile"_s.arg(n) : u"%1 miles"_s.arg(n);
}

long long Apart(long long a, long long b) {
    return a > b ? a - b : b - a;
}

QString DateName(const CString& date) {
    return date.IsEmpty() ? u"(no date)"_s : DecodeWindows1252(date);
}

QString OneLine(const CString& text) {
    QString line = DecodeWindows1252(text);
    return line.replace(u"\r\n"_s, u" "_s).replace(u'\r', u' ').replace(u'\n', u' ');
}

// A trip as the user knows it: its date and memo, the memo on one line.
QString TripName(const CTrip& trip) {
    const QString memo = OneLine(trip.m_strMemo);
    const QString date = DateName(trip.m_strDate);
    return memo.isEmpty() ? u"%1 (no memo)"_s.arg(date) : u"%1 \"%2\""_s.arg(date, memo);
}

// The findings of one trip on its own; true when it may join the chain of odometer readings.
bool CheckTrip(const CTrip& trip, const CalendarDate& today, OdometerCheck& check) {
    const QString name = TripName(trip);
    const std::optional<CalendarDate> date = ReadCalendarDate(trip.m_strDate);
    auto find = [&](const QString& text) { check.findings.push_back({text, date, !date}); };
    const long long start = trip.m_lStartMileage;
    const long long end = trip.m_lEndMileage;
    if (end == 0) {
        find(u"%1: the ending mileage is 0; a listed trip needs the odometer at its end."_s.arg(
            name));
    } else {
        if (end < start)
            find(u"%1: ends at %2, %3 below its start (%4)."_s.arg(name)
                     .arg(end)
                     .arg(Miles(start - end))
                     .arg(start));
        if (trip.m_lTotalMileage != end - start)
            find(u"%1: its total is %2, but its ending less its starting mileage is %3 - %4 = "
                 u"%5."_s.arg(name)
                     .arg(Miles(trip.m_lTotalMileage))
                     .arg(end)
                     .arg(start)
                     .arg(Miles(end - start)));
    }
    const QString total = Miles(trip.m_lTotalMileage);
    if (!date) {
        find(u"%1 (%2): the date is not a calendar date."_s.arg(name, total));
        return false;
    }
    if (*date > today) {
        find(u"%1 (%2): dated after today."_s.arg(name, total));
        return false;
    }
    return end != 0;
}

void CheckChain(const std::vector<const CTrip*>& chain, OdometerCheck& check) {
    // Starting at 1 gives each trip a predecessor, and a chain of no trips or one trip is passed
    // over.
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const CTrip& before = *chain[i - 1];
        const CTrip& trip = *chain[i];
        const long long start = trip.m_lStartMileage;
        const long long beforeEnd = before.m_lEndMileage;
        // If the trip before ended at 1200, a start of 1250 adds 50 personal miles and one gap. A
        // start of 1199 overlaps by 1 and is let pass, while 1198 overlaps by 2 and is reported.
        if (start > beforeEnd) {
            check.lPersonalMiles += start - beforeEnd;
            ++check.nGaps;
        } else if (beforeEnd - start > smallOverlap) {
            check.findings.push_back(
                {u"%1: starts at %2, %3 below the end of the trip before it by date, %4 (%5): "
                 u"the odometer runs backwards."_s.arg(TripName(trip))
                     .arg(start)
                     .arg(Miles(beforeEnd - start))
                     .arg(TripName(before))
                     .arg(beforeEnd),
                 ReadCalendarDate(trip.m_strDate)});
        }
    }
}

// `pLast`: the latest trip of the chain; `bLastOfKeptOut`: whether the last mileage is the end
// of a trip kept out of the chain, which is named already.
void CheckTotals(const CTresslinDoc& doc, const CTrip* pLast, bool bLastOfKeptOut, long long sum,
                 OdometerCheck& check) {
    auto find = [&](const QString& text) { check.findings.push_back({text, std::nullopt}); };
    const long long business = doc.m_lBusinessMileage;
    if (business != sum)
        find(
            u"Business mileage is %1, but the listed trips add up to %2 (%3 apart)."_s.arg(business)
                .arg(sum)
                .arg(Miles(Apart(business, sum))));
    const long long toDate = doc.m_lMilesToDate;
    const long long last = doc.m_lLastMileage;
    const long long span = last - doc.m_lBeginMileage;
    // A new log has no mileage entry yet: its last mileage and miles to date are still 0.
    if (TripsOfEveryKind(doc).empty() && last == 0 && toDate == 0)
        return;
    if (toDate != span)
        find(u"Miles to date are %1, but the last mileage entry less the beginning mileage is "
             u"%2 - %3 = %4 (%5 apart)."_s.arg(toDate)
                 .arg(last)
                 .arg(doc.m_lBeginMileage)
                 .arg(span)
                 .arg(Miles(Apart(toDate, span))));
    if (pLast && last != pLast->m_lEndMileage && !bLastOfKeptOut)
        find(u"Last mileage is %1, but the last trip by date, %2, ends at %3."_s.arg(last)
                 .arg(TripName(*pLast))
                 .arg(pLast->m_lEndMileage));
    if (business > toDate)
        find(u"Business mileage (%1) is above the miles to date (%2): business use comes out "
             u"above 100 %."_s.arg(business)
                 .arg(toDate));
    const CString pct = CTresslinDoc::BusinessPctText(doc.m_lBusinessMileage, doc.m_lMilesToDate);
    if (doc.m_strBusinessPct != pct)
        find(u"Business use reads \"%1\" %, but %2 business miles of %3 miles to date make "
             u"\"%4\" %."_s.arg(DecodeWindows1252(doc.m_strBusinessPct))
                 .arg(business)
                 .arg(toDate)
                 .arg(DecodeWindows1252(pct)));
}

// Expenses and maintenance entries no year's figures can hold.
void CheckOtherDates(const CTresslinDoc& doc, OdometerCheck& check) {
    const QString notCalendar = u": the date is not a calendar date."_s;
    for (const CExpense& expense : Records<CExpense>(doc))
        if (!ReadCalendarDate(expense.m_strDate))
            check.findings.push_back(
                {u"Expense of %1 (%2, $%3, \"%4\")"_s.arg(DateName(expense.m_strDate))
                         .arg(OneLine(expense.m_strCategory))
                         .arg(MessageAmount(expense.m_fAmount))
                         .arg(OneLine(expense.m_strNotes)) +
                     notCalendar,
                 std::nullopt, true});
    for (const CMaintenance& entry : Records<CMaintenance>(doc))
        if (!ReadCalendarDate(entry.m_strDate))
            check.findings.push_back(
                {u"Maintenance of %1 (\"%2\" at %3)"_s
                         .arg(DateName(entry.m_strDate), OneLine(entry.m_strDescription))
                         .arg(entry.m_lMileage) +
                     notCalendar,
                 std::nullopt, true});
}

} // namespace

OdometerCheck CheckOdometer(const CTresslinDoc& doc, const CalendarDate& today) {
    OdometerCheck check;
    long long sum = 0;
    std::vector<const CTrip*> chain;
    std::vector<std::int32_t> keptOutEnds;
    // Trips of every kind are links of the chain and end at the last mileage; the business
    // mileage is that of the business trips.
    for (const CTrip* pTrip : TripsOfEveryKind(doc)) {
        if (pTrip->m_kind == TripKind::business)
            sum += pTrip->m_lTotalMileage;
        if (CheckTrip(*pTrip, today, check))
            chain.push_back(pTrip);
        else
            keptOutEnds.push_back(pTrip->m_lEndMileage);
    }
    std::stable_sort(chain.begin(), chain.end(), [](const CTrip* a, const CTrip* b) {
        return CompareDates(a->m_strDate, b->m_strDate) < 0;
    });
    CheckChain(chain, check);
    CheckOtherDates(doc, check);
    CheckTotals(doc, chain.empty() ? nullptr : chain.back(),
                std::ranges::find(keptOutEnds, doc.m_lLastMileage) != keptOutEnds.end(), sum,
                check);
    return check;
}

QStringList OdometerCheck::Lines() const {
    QStringList lines;
    for (const OdometerFinding& finding : findings)
        lines << finding.text;
    if (lines.isEmpty())
        lines << QString::fromLatin1(noOdometerProblems);
    // Added whether or not there are findings; without gaps it reads "0 miles in 0 gaps".
    lines << u"Personal driving between trips: %1 in %2."_s.arg(Miles(lPersonalMiles))
                 .arg(nGaps == 1 ? u"1 gap"_s : u"%1 gaps"_s.arg(nGaps));
    return lines;
}
