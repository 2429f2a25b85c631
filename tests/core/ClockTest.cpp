// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/Clock.h"
#include "support/FixedToday.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(Today, IsMonthDayAndTwoYearDigits) {
    const struct {
        QDate date;
        const char* text;
    } cases[] = {{QDate(1994, 4, 18), "04/18/94"},
                 {QDate(2001, 1, 5), "01/05/01"},
                 {QDate(2000, 12, 31), "12/31/00"}};
    for (const auto& c : cases) {
        FixedToday today(c.date);
        EXPECT_EQ(Today(), c.date);
        EXPECT_EQ(TodayText().str(), c.text);
    }
}

TEST(Seam, AReplacementEndsWithItsScopeHoweverTheScopeEnds) {
    Seam<int> seam(1);
    {
        const auto outer = seam.Replace(2);
        {
            const auto inner = seam.Replace(3);
            EXPECT_EQ(seam.Get(), 3);
        }
        EXPECT_EQ(seam.Get(), 2);
    }
    EXPECT_EQ(seam.Get(), 1);
    try {
        const auto replaced = seam.Replace(4);
        throw std::runtime_error("a failed check");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(seam.Get(), 1);
    // A moved guard restores once, when the last owner ends.
    {
        auto first = seam.Replace(5);
        {
            // The duty to restore moves into second, so 1 is back when second ends, and first has
            // nothing left to do.
            auto second = std::move(first);
            EXPECT_EQ(seam.Get(), 5);
        }
        EXPECT_EQ(seam.Get(), 1);
    }
    EXPECT_EQ(seam.Get(), 1);
}

TEST(Today, WithNoClockReplacedIsTheSystemsDay) {
    const QDate before = QDate::currentDate();
    const QDate today = Today();
    // Midnight may pass between the calls, so the day before or after Today is accepted.
    EXPECT_TRUE(today == before || today == QDate::currentDate());
}

} // namespace
