// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ServiceDue.h"

#include "data/Maintenance.h"
#include "data/MessageNumbers.h"
#include "data/RecordTraits.h"
#include "data/TresslinDoc.h"
#include "platform/core/Profile.h"
#include "platform/core/StringTable.h"
#include "platform/core/Windows1252.h"

#include <QDate>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

QString Plural(std::int64_t n, const char16_t* one, const char16_t* many) {
    return u"%1 %2"_s.arg(GroupedCount(n), QStringView(n == 1 ? one : many));
}

} // namespace

QString ServiceIntervalWords(const CServiceInterval& interval) {
    QStringList parts;
    if (interval.lMiles > 0)
        parts << Plural(interval.lMiles, u"mile", u"miles");
    if (interval.nMonths > 0)
        parts << Plural(interval.nMonths, u"month", u"months");
    // With miles or months alone the join adds no "or". ReadServiceInterval refuses an interval
    // with neither, which would leave a bare "every ".
    return u"every "_s + parts.join(u" or "_s);
}

namespace {

// A count as typed or as the dialog shows it: digits, in groups of three with commas or not.
std::optional<int> ReadCount(const QString& text) {
    static const QRegularExpression count(u"^([0-9]+|[0-9]{1,3}(,[0-9]{3})+)$"_s);
    QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    if (!count.match(trimmed).hasMatch())
        return std::nullopt;
    bool bOk = false;
    const int n = trimmed.remove(u',').toInt(&bOk);
    return bOk ? std::optional(n) : std::nullopt;
}

// One phrase of an interval's name as a pattern of whole words, each with an optional plural s.
QString PhrasePattern(const QString& phrase) {
    QStringList words;
    for (QString word : phrase.split(u' ', Qt::SkipEmptyParts)) {
        if (!word.isEmpty() && word.back().isLetter()) {
            if (word.size() > 1 && word.back().toLower() == u's')
                word.chop(1);
            words << QRegularExpression::escape(word) + u"s?"_s;
        } else {
            words << QRegularExpression::escape(word);
        }
    }
    return u"(?<![\\p{L}\\p{N}])"_s + words.join(u"\\s+"_s) + u"(?![\\p{L}\\p{N}])"_s;
}

QString ServiceName(const CMaintenance& entry) {
    return DecodeWindows1252(entry.m_strDescription).simplified();
}

// The state of one interval given its latest service.
CServiceState StateOf(const CServiceInterval& interval, const CMaintenance* pLatest,
                      std::int32_t lLastMileage, const CalendarDate& today) {
    CServiceState state;
    state.interval = interval;
    if (!pLatest)
        return state;
    state.strLatestDate = pLatest->m_strDate;
    state.strLatestDescription = pLatest->m_strDescription;
    state.lLatestMileage = pLatest->m_lMileage;
    state.lMilesSince =
        std::max<std::int64_t>(0, std::int64_t{lLastMileage} - std::int64_t{pLatest->m_lMileage});
    bool bDue = interval.lMiles > 0 && state.lMilesSince >= interval.lMiles;
    bool bSoon = interval.lMiles > 0 && state.lMilesSince >= interval.lMiles - interval.lMiles / 10;
    if (const std::optional<CalendarDate> date = ReadCalendarDate(pLatest->m_strDate)) {
        const QDate done(date->nYear, date->nMonth, date->nDay);
        const QDate now(today.nYear, today.nMonth, today.nDay);
        state.bMonthsKnown = true;
        state.nMonthsSince = (std::int64_t{now.year()} - done.year()) * 12 + now.month() -
                             done.month() - (now.day() < done.day() ? 1 : 0);
        if (interval.nMonths > 0) {
            const QDate dueDate = done.addMonths(interval.nMonths);
            bDue = bDue || now >= dueDate;
            bSoon = bSoon || now >= dueDate.addDays(-done.daysTo(dueDate) / 10);
        }
    }
    state.status = bDue ? CServiceState::due : bSoon ? CServiceState::soon : CServiceState::ok;
    return state;
}

// The settings' section: one entry "IntervalN" an interval, N from 1, none missing between.
const QString intervalSection = u"Service Intervals"_s;

QString IntervalEntry(std::size_t i) {
    return u"Interval%1"_s.arg(i + 1);
}

} // namespace

bool CServiceInterval::Matches(const QString& description) const {
    QStringList patterns;
    for (const QString& phrase : strName.split(u'|', Qt::SkipEmptyParts))
        if (!phrase.trimmed().isEmpty())
            patterns << PhrasePattern(phrase);
    if (patterns.isEmpty())
        return false;
    const QRegularExpression pattern(patterns.join(u'|'),
                                     QRegularExpression::CaseInsensitiveOption |
                                         QRegularExpression::UseUnicodePropertiesOption);
    return pattern.match(description).hasMatch();
}

std::optional<CServiceInterval> MakeServiceInterval(const QString& name, const QString& miles,
                                                    const QString& months) {
    const QString trimmed = name.trimmed();
    const std::optional<int> nMiles = ReadCount(miles);
    const std::optional<int> nMonths = ReadCount(months);
    if (trimmed.isEmpty() || !nMiles || !nMonths || (*nMiles == 0 && *nMonths == 0))
        return std::nullopt;
    return CServiceInterval{trimmed, *nMiles, *nMonths};
}

std::optional<CServiceInterval> ReadServiceInterval(const QString& text) {
    const qsizetype equals = text.lastIndexOf(u'=');
    if (equals <= 0)
        return std::nullopt;
    const QStringList counts = text.mid(equals + 1).split(u',');
    if (counts.size() > 2)
        return std::nullopt;
    return MakeServiceInterval(text.left(equals), counts[0], counts.value(1));
}

// The inverse of ReadServiceInterval: a zero count is written as nothing and reads back as 0, as
// in "Inspection=,12". All three values go to one arg call, so a percent sign in the name isn't
// taken for a placeholder.
QString ServiceIntervalText(const CServiceInterval& interval) {
    const auto count = [](int n) { return n > 0 ? QString::number(n) : QString(); };
    return u"%1=%2,%3"_s.arg(interval.strName, count(interval.lMiles), count(interval.nMonths));
}

QString CServiceState::Line() const {
    if (status == noRecord)
        return u"%1: no record yet (%2)"_s.arg(interval.strName, ServiceIntervalWords(interval));
    static const char16_t* const words[] = {u"", u"ok", u"soon", u"due"};
    QString since = Plural(lMilesSince, u"mile", u"miles");
    if (bMonthsKnown)
        since += u" and "_s + Plural(nMonthsSince, u"month", u"months");
    return u"%1: %2, %3 since last %4, %5 at %6 (%7)"_s.arg(
        interval.strName, QStringView(words[status]), since, DecodeWindows1252(strLatestDate),
        DecodeWindows1252(strLatestDescription).simplified(), GroupedCount(lLatestMileage),
        ServiceIntervalWords(interval));
}

// Names one measure: the miles if they have reached their interval, otherwise the months. The
// wording makes sense only for a state that is due.
QString CServiceState::DueMessage() const {
    const QString since = interval.lMiles > 0 && lMilesSince >= interval.lMiles
                              ? Plural(lMilesSince, u"mile", u"miles")
                              : Plural(nMonthsSince, u"month", u"months");
    return LoadResourceString(IDS_SERVICE_DUE)
        .arg(interval.strName, since, DecodeWindows1252(strLatestDate));
}

std::vector<CServiceState> ServiceStates(const CTresslinDoc& doc,
                                         const std::vector<CServiceInterval>& intervals,
                                         const CalendarDate& today) {
    std::vector<CServiceState> states;
    for (const CServiceInterval& interval : intervals) {
        const CMaintenance* pLatest = nullptr;
        for (const CMaintenance& entry : Records<CMaintenance>(doc)) {
            // A service still to come, or one without the odometer, says nothing of the miles.
            const std::optional<CalendarDate> date = ReadCalendarDate(entry.m_strDate);
            if (entry.m_lMileage == 0 || (date && *date > today) ||
                !interval.Matches(ServiceName(entry)))
                continue;
            // Of entries on the same date, the later in the list is the later service.
            if (!pLatest || !DateComesAfter(pLatest->m_strDate, entry.m_strDate))
                pLatest = &entry;
        }
        states.push_back(StateOf(interval, pLatest, doc.m_lLastMileage, today));
    }
    return states;
}

QString DueStatusText(const std::vector<CServiceState>& states) {
    QString text;
    int nMore = 0;
    for (const CServiceState& state : states) {
        if (state.status != CServiceState::due)
            continue;
        if (text.isEmpty())
            text = state.DueMessage();
        else
            ++nMore;
    }
    return nMore == 0 ? text : text + LoadResourceString(IDS_SERVICE_DUE_MORE).arg(nMore);
}

// The first empty entry ends the list. An entry that doesn't parse is passed over, so those after
// it are still read.
std::vector<CServiceInterval> ReadServiceIntervals(const CProfile& profile) {
    std::vector<CServiceInterval> intervals;
    for (std::size_t i = 0;; ++i) {
        const QString text = profile.GetProfileString(intervalSection, IntervalEntry(i));
        if (text.isEmpty())
            return intervals;
        if (const std::optional<CServiceInterval> interval = ReadServiceInterval(text))
            intervals.push_back(*interval);
    }
}

void WriteServiceIntervals(CProfile& profile, const std::vector<CServiceInterval>& intervals) {
    std::size_t i = 0;
    for (; i < intervals.size(); ++i)
        profile.WriteProfileString(intervalSection, IntervalEntry(i),
                                   ServiceIntervalText(intervals[i]));
    // Clears what a longer earlier list left behind, which would otherwise be read back: going
    // from three intervals to one removes Interval2 and Interval3. It stops at the first gap, as
    // reading does.
    while (!profile.GetProfileString(intervalSection, IntervalEntry(i)).isEmpty())
        profile.RemoveProfileEntry(intervalSection, IntervalEntry(i++));
}
