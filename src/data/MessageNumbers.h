// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

// Numbers as the program's messages show them, one way for every message the data layer makes.
// A count with thousands separators, as people read mileages and numbers of entries: "5,240".
QString GroupedCount(std::int64_t n);
// An amount in dollars with two decimals, the cents the pages show: "7715.63".
QString MessageAmount(double dAmount);
