// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The distance a log's mileages count.
enum class DistanceUnit : std::uint8_t { miles, kilometres };

inline constexpr DistanceUnit distanceUnits[] = {DistanceUnit::miles, DistanceUnit::kilometres};

// How the pages and dialogs name a unit: a miles log keeps the texts it always had.
struct UnitWords {
    const char* plural;      // "miles" / "km": after a number, and in "business miles"
    const char* singular;    // "mile" / "km": in "a mile", "cost per mile"
    const char* capitalized; // "Miles" / "Kilometres": at the start of a line, and in the
                             // vehicle dialogs' drop-down
};

constexpr UnitWords WordsOf(DistanceUnit unit) {
    return unit == DistanceUnit::kilometres ? UnitWords{"km", "km", "Kilometres"}
                                            : UnitWords{"miles", "mile", "Miles"};
}
