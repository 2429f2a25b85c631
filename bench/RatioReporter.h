// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// One ratio the report prints: a case's median time over its baseline's, beside the goal for it
// (0 when it has none and is shown only for reading).
struct BenchRatio {
    const char* ours;
    const char* baseline;
    double goal;
};

// The console report, plus each listed ratio with its goal and the peak memory. With
// repetitions, the times compared are the medians of the repetitions.
class CRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void PrintRatios(const std::vector<BenchRatio>& ratios) const;
    // True when some case stopped with an error: its figures are missing.
    bool Failed() const { return m_bFailed; }

private:
    std::map<std::string, std::vector<double>> m_seconds; // real time per iteration, by case
    bool m_bFailed = false;
};
