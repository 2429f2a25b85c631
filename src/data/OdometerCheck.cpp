#include "data/OdometerCheck.h"

#include "data/TresslinDoc.h"
#include "data/Trip.h"
#include "platform/core/Windows1252.h"

#include <cstdint>

using namespace Qt::Literals::StringLiterals;

namespace {

QString Miles(long long n) {
    return n == 1 || n == -1 ? u"%1 mile"_s.arg(n) : u"%1 miles"_s.arg(n);
}

// A trip as the user knows it: its date and memo, the memo on one line.
QString TripName(const CTrip& trip) {
    QString memo = DecodeWindows1252(trip.m_strMemo);
    memo.replace(u"\r\n"_s, u" "_s).replace(u'\r', u' ').replace(u'\n', u' ');
    const QString date = DecodeWindows1252(trip.m_strDate);
    return memo.isEmpty() ? u"%1 (no memo)"_s.arg(date) : u"%1 \"%2\""_s.arg(date, memo);
}

void CheckTrip(const CTrip& trip, const CTrip* pAbove, const CalendarDate& today,
               QStringList& findings) {
    const QString name = TripName(trip);
    const long long start = trip.m_lStartMileage;
    if (pAbove) {
        const long long aboveEnd = pAbove->m_lEndMileage;
        if (start < aboveEnd)
            findings << u"%1: starts at %2, %3 below the end of the trip above it (%4); %3 "
                        u"counted twice."_s.arg(name)
                            .arg(start)
                            .arg(Miles(aboveEnd - start))
                            .arg(aboveEnd);
        else if (start > aboveEnd)
            findings << u"%1: starts at %2, %3 above the end of the trip above it (%4); %3 "
                        u"driven that the log does not hold (log them as personal driving)."_s
                            .arg(name)
                            .arg(start)
                            .arg(Miles(start - aboveEnd))
                            .arg(aboveEnd);
    }
    if (trip.m_bComplete && trip.m_lEndMileage < trip.m_lStartMileage)
        findings << u"%1: ends at %2, %3 below its start (%4)."_s.arg(name)
                        .arg(trip.m_lEndMileage)
                        .arg(Miles(start - trip.m_lEndMileage))
                        .arg(start);
    const QString total = Miles(trip.m_lTotalMileage);
    const std::optional<CalendarDate> date = ReadCalendarDate(trip.m_strDate);
    if (!date) {
        findings << u"%1 (%2): the date is not a calendar date."_s.arg(name, total);
        return;
    }
    if (pAbove) {
        const std::optional<CalendarDate> above = ReadCalendarDate(pAbove->m_strDate);
        if (above && *date < *above)
            findings << u"%1 (%2): dated before the trip above it, %3."_s.arg(name, total,
                                                                              TripName(*pAbove));
    }
    if (*date > today)
        findings << u"%1 (%2): dated after today."_s.arg(name, total);
}

} // namespace

QStringList CheckOdometer(const CTresslinDoc& doc, const CalendarDate& today) {
    QStringList findings;
    long long sum = 0;
    const CTrip* pAbove = nullptr;
    for (POSITION pos = doc.m_tripList.GetHeadPosition(); pos;) {
        const auto& trip = static_cast<const CTrip&>(*doc.m_tripList.GetNext(pos));
        CheckTrip(trip, pAbove, today, findings);
        sum += trip.m_lTotalMileage;
        pAbove = &trip;
    }
    const long long business = doc.m_lBusinessMileage;
    if (business != sum)
        findings << u"Business mileage is %1, but the listed trips add up to %2 (%3 apart)."_s
                        .arg(business)
                        .arg(sum)
                        .arg(Miles(business > sum ? business - sum : sum - business));
    const long long toDate = doc.m_lMilesToDate;
    const long long span = static_cast<long long>(doc.m_lLastMileage) - doc.m_lBeginMileage;
    // A new log has no mileage entry yet: its last mileage and miles to date are still 0.
    const bool bEntered = doc.m_lLastMileage != 0 || toDate != 0;
    if (bEntered && toDate != span)
        findings << u"Miles to date are %1, but the last mileage entry less the beginning "
                    u"mileage is %2 - %3 = %4 (%5 apart)."_s.arg(toDate)
                        .arg(doc.m_lLastMileage)
                        .arg(doc.m_lBeginMileage)
                        .arg(span)
                        .arg(Miles(toDate > span ? toDate - span : span - toDate));
    return findings;
}
