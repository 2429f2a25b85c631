/*
 * Checks how a maintenance log is measured against service intervals, and how intervals are turned
 * into text and back. The first two tests fill a log in memory, hand it with a fixed date to
 * ServiceStates and compare status, counts and wording. The other two follow intervals through the
 * form name=miles,months, first singly and then through a settings file that a second profile
 * opens. In an interval, 0 miles or 0 months sets no limit on that side.
 */
#include "data/ServiceDue.h"
#include "data/Maintenance.h"
#include "data/TresslinDoc.h"
#include "platform/core/Profile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Service {
    const char* date;
    const char* description;
    int mileage;
};

// The states of one interval over a log of these services, last mileage 20,000, on 12/25/26.
CServiceState StateOf(const CServiceInterval& interval, std::initializer_list<Service> services) {
    CTresslinDoc doc;
    doc.m_lLastMileage = 20000;
    for (const Service& s : services)
        doc.m_maintList.AddTail(new CMaintenance(s.date, s.description, s.mileage));
    // One interval gives one state, so the front is the whole answer; it is copied out before doc
    // ends.
    CServiceState state = ServiceStates(doc, {interval}, CalendarDate{2026, 12, 25}).front();
    return state;
}

TEST(ServiceDue, FindsTheLatestServiceAndHowFarTheLogIsPastIt) {
    // Due at 5,000 miles or 6 months, whichever is reached first. A service at 14,760 is 5,240
    // miles back and due by miles; one of 06/25/26 is exactly 6 months back and due by months
    // after only 1,000 miles; one at 15,400 is 4,600 miles back, past 4,500, so soon.
    const CServiceInterval oil{u"Oil change"_s, 5000, 6};
    const struct {
        CServiceInterval interval;
        std::initializer_list<Service> services;
        CServiceState::Status status;
        int milesSince;
        int monthsSince;
    } cases[] = {
        {oil, {}, CServiceState::noRecord, 0, 0},
        {oil, {{"11/01/26", "Tire rotation", 19000}}, CServiceState::noRecord, 0, 0},
        // By miles; by months; neither; the last tenth of either.
        {oil, {{"11/01/26", "Oil change", 14760}}, CServiceState::due, 5240, 1},
        {oil, {{"06/25/26", "OIL CHANGE and filter", 19000}}, CServiceState::due, 1000, 6},
        {oil, {{"10/01/26", "oil change", 17000}}, CServiceState::ok, 3000, 2},
        {oil, {{"10/01/26", "Oil change", 15400}}, CServiceState::soon, 4600, 2},
        {oil, {{"07/10/26", "Oil change", 19000}}, CServiceState::soon, 1000, 5},
        // The latest by the date order, over a year end, whatever the list's order.
        {oil,
         {{"01/05/26", "Oil change", 18000}, {"12/20/25", "Oil change", 10000}},
         CServiceState::due,
         2000,
         11},
        // Miles only, months only.
        {{u"Tires"_s, 40000, 0}, {{"01/01/70", "Tires", 0}}, CServiceState::ok, 20000, 683},
        {{u"Inspection"_s, 0, 12}, {{"12/26/25", "Inspection", 0}}, CServiceState::soon, 20000, 11},
        // A service odometer past the last mileage counts as no miles since.
        {oil, {{"12/01/26", "Oil change", 21000}}, CServiceState::ok, 0, 0},
    };
    // Months are whole ones: 10/01/26 to 12/25/26 is 2, and 01/01/70, read as 1970, gives 56 years
    // and 11 months, or 683. In the year-end case the older entry comes last in the list; taking
    // it would give 10,000 miles instead of 2,000.
    for (const auto& c : cases) {
        const CServiceState state = StateOf(c.interval, c.services);
        const std::string name = c.interval.strName.toStdString();
        EXPECT_EQ(state.status, c.status) << name << " " << state.Line().toStdString();
        EXPECT_EQ(state.lMilesSince, c.milesSince) << name;
        if (c.status != CServiceState::noRecord) {
            EXPECT_EQ(state.nMonthsSince, c.monthsSince) << name;
        }
    }
}

// Both limits are passed, with 5,240 miles and, from 01/05/26 to 08/10/26, 7 months. The short
// message names the miles alone, while the line gives both.
TEST(ServiceDue, SaysWhatIsDueInWords) {
    CTresslinDoc doc;
    doc.m_lLastMileage = 20000;
    doc.m_maintList.AddTail(new CMaintenance("01/05/26", "Oil change", 14760));
    const std::vector<CServiceState> states =
        ServiceStates(doc, {{u"Oil change"_s, 5000, 6}, {u"Tire rotation"_s, 7500, 0}},
                      CalendarDate{2026, 8, 10});
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].DueMessage(), u"Oil change is due: 5,240 miles since 01/05/26"_s);
    EXPECT_EQ(states[0].Line(),
              u"Oil change: due, 5,240 miles and 7 months since 01/05/26 (every 5,000 miles or 6 "
              u"months)"_s);
    EXPECT_EQ(states[1].Line(), u"Tire rotation: no record yet (every 7,500 miles)"_s);
}

// The last = splits the name from the numbers, so A=B=10, is named A=B. Blanks around the name go,
// a missing number reads as 0, and at least one number must be there. The written text keeps the
// comma and leaves a 0 out.
TEST(ServiceDue, ReadsAndWritesIntervalsAsNameMilesMonths) {
    const struct {
        const char* text;
        bool valid;
        const char* name = "";
        int miles = 0;
        int months = 0;
        const char* written = "";
    } cases[] = {
        {"Oil change=5000,6", true, "Oil change", 5000, 6, "Oil change=5000,6"},
        {" Inspection = ,12", true, "Inspection", 0, 12, "Inspection=,12"},
        {"Tires=40000", true, "Tires", 40000, 0, "Tires=40000,"},
        {"A=B=10,", true, "A=B", 10, 0, "A=B=10,"},
        {"Oil change=,", false},
        {"=5000,6", false},
        {"Oil change", false},
        {"Oil change=-5,6", false},
        {"Oil change=5,6,7", false},
        {"Oil change=x,6", false},
    };
    for (const auto& c : cases) {
        const std::optional<CServiceInterval> interval =
            ReadServiceInterval(QString::fromUtf8(c.text));
        // The fields below are read through the optional, which must not be empty then.
        ASSERT_EQ(interval.has_value(), c.valid) << c.text;
        if (!c.valid)
            continue;
        EXPECT_EQ(interval->strName.toStdString(), c.name);
        EXPECT_EQ(interval->lMiles, c.miles) << c.text;
        EXPECT_EQ(interval->nMonths, c.months) << c.text;
        EXPECT_EQ(ServiceIntervalText(*interval).toStdString(), c.written);
    }
}

TEST(ServiceDue, IntervalsAreKeptInTheSettingsInTheirOrder) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"tresslin.ini"_s);
    {
        CProfile profile(path);
        WriteServiceIntervals(
            profile,
            {{u"Oil change"_s, 5000, 6}, {u"Tires"_s, 40000, 0}, {u"Inspection"_s, 0, 12}});
        // The second profile reads the file, so the write has to reach it first.
        ASSERT_TRUE(profile.Flush());
    }
    {
        CProfile profile(path);
        const std::vector<CServiceInterval> intervals = ReadServiceIntervals(profile);
        ASSERT_EQ(intervals.size(), 3u);
        // Sorted by name, Inspection would come first; index 2 shows the order of writing.
        EXPECT_EQ(intervals[2].strName, u"Inspection"_s);
        EXPECT_EQ(intervals[2].nMonths, 12);
        // A shorter list leaves none of the longer one behind.
        WriteServiceIntervals(profile, {intervals[1]});
        ASSERT_TRUE(profile.Flush());
    }
    const std::vector<CServiceInterval> intervals = ReadServiceIntervals(CProfile(path));
    ASSERT_EQ(intervals.size(), 1u);
    EXPECT_EQ(intervals[0].strName, u"Tires"_s);
    EXPECT_EQ(intervals[0].lMiles, 40000);
}

} // namespace
