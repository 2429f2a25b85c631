// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RatioReporter.h"

#include <initializer_list>

// Each benchmark file lists the ratios it is read by, with their goals, as a static of its own;
// the report prints them all, in the order the files were linked.
struct BenchRatios {
    BenchRatios(std::initializer_list<BenchRatio> ratios);
};
