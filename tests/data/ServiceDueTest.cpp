// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ServiceDue.h"
#include "data/Maintenance.h"
#include "data/TresslinDoc.h"
#include "platform/core/Profile.h"

#include <QTemporaryDir>

#include <limits>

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
        // Short of the last tenth, by miles (88 %) and by days (86 %), is still ok.
        {oil, {{"10/01/26", "Oil change", 15600}}, CServiceState::ok, 4400, 2},
        {{u"Inspection"_s, 0, 12}, {{"02/15/26", "Inspection", 900}}, CServiceState::ok, 19100, 10},
        // The latest by the date order, over a year end, whatever the list's order.
        {oil,
         {{"01/05/26", "Oil change", 18000}, {"12/20/25", "Oil change", 10000}},
         CServiceState::due,
         2000,
         11},
        // Miles only, months only.
        {{u"Tires"_s, 40000, 0}, {{"01/01/70", "Tires", 100}}, CServiceState::ok, 19900, 683},
        {{u"Inspection"_s, 0, 12},
         {{"12/26/25", "Inspection", 900}},
         CServiceState::soon,
         19100,
         11},
        // A service odometer past the last mileage counts as no miles since.
        {oil, {{"12/01/26", "Oil change", 21000}}, CServiceState::ok, 0, 0},
    };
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

// Which entry an interval takes as its last service: whole words of one of its phrases, in any
// letter case, with or without a plural s; never one still to come or without the odometer.
TEST(ServiceDue, MatchesTheServiceNotAWordInsideAnother) {
    const struct {
        CServiceInterval interval;
        std::initializer_list<Service> services;
        const char* taken; // the description of the entry taken; none for no record
    } cases[] = {
        {{u"Oil"_s, 5000, 0},
         {{"01/05/26", "Oil change", 12000}, {"11/01/26", "Ignition coil replaced", 19900}},
         "Oil change"},
        {{u"Oil change|Oil & filter"_s, 5000, 0},
         {{"01/05/26", "Oil change", 10000}, {"06/05/26", "Oil & filter", 12000}},
         "Oil & filter"},
        {{u"Tires"_s, 40000, 0}, {{"03/01/26", "Tire rotation", 15000}}, "Tire rotation"},
        {{u"tire"_s, 7500, 0}, {{"03/01/26", "TIRES ROTATED", 15000}}, "TIRES ROTATED"},
        {{u"Oil change"_s, 5000, 0}, {{"03/01/26", "Oil changer bought", 15000}}, nullptr},
        {{u"Brake"_s, 5000, 0}, {{"03/01/26", "Brakepads", 15000}}, nullptr},
        {{u"Oil change"_s, 5000, 0},
         {{"06/01/26", "Oil change", 15000},
          {"01/05/27", "Oil change (booked)", 25000},
          {"11/01/26", "Oil change, odometer not noted", 0}},
         "Oil change"},
    };
    for (const auto& c : cases) {
        const CServiceState state = StateOf(c.interval, c.services);
        const std::string name = c.interval.strName.toStdString();
        if (!c.taken) {
            EXPECT_EQ(state.status, CServiceState::noRecord)
                << name << " " << state.Line().toStdString();
            continue;
        }
        EXPECT_EQ(state.strLatestDescription, CString(c.taken)) << name;
    }
    // Ignition coil is no oil: the oil change of 01/05/26 is 8,000 miles ago.
    EXPECT_EQ(StateOf(cases[0].interval, cases[0].services).status, CServiceState::due);
}

TEST(ServiceDue, SaysWhatIsDueInWords) {
    CTresslinDoc doc;
    doc.m_lLastMileage = 20000;
    doc.m_maintList.AddTail(new CMaintenance("01/05/26", "Oil & filter", 14760));
    const std::vector<CServiceState> states =
        ServiceStates(doc, {{u"Oil change|Oil & filter"_s, 5000, 6}, {u"Tire rotation"_s, 7500, 0}},
                      CalendarDate{2026, 8, 10});
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].DueMessage(),
              u"Oil change|Oil & filter is due: 5,240 miles since 01/05/26"_s);
    EXPECT_EQ(states[0].Line(),
              u"Oil change|Oil & filter: due, 5,240 miles and 7 months since last 01/05/26, Oil & "
              u"filter at 14,760 (every 5,000 miles or 6 months)"_s);
    EXPECT_EQ(states[1].Line(), u"Tire rotation: no record yet (every 7,500 miles)"_s);
    EXPECT_EQ(DueStatusText(states), states[0].DueMessage());

    // Ten due: the first, and how many more.
    const std::vector<CServiceState> ten(10, states[0]);
    EXPECT_EQ(DueStatusText(ten), states[0].DueMessage() + u" and 9 more"_s);
    EXPECT_EQ(DueStatusText({states[1]}), QString());

    // Readings far apart: the miles since need more than 32 bits.
    doc.m_lLastMileage = std::numeric_limits<std::int32_t>::max();
    doc.m_maintList.AddTail(new CMaintenance("02/05/26", "Oil change", -2000000000));
    EXPECT_EQ(ServiceStates(doc, {{u"Oil change"_s, 5000, 0}}, CalendarDate{2026, 8, 10})
                  .front()
                  .lMilesSince,
              std::int64_t{2147483647} + 2000000000);
}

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
        {"Oil change=5,00,6", false},
    };
    for (const auto& c : cases) {
        const std::optional<CServiceInterval> interval =
            ReadServiceInterval(QString::fromUtf8(c.text));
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
