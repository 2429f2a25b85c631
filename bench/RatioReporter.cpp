// SPDX-License-Identifier: GPL-3.0-or-later
#include "RatioReporter.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace {

// Sorts its own copy and needs at least one value. An even count averages the middle two: 1, 2, 3,
// 4 gives 2.5.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

void CRatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Iteration)
            continue;
        if (run.error_occurred || run.iterations == 0) {
            m_bFailed = true;
            continue;
        }
        m_seconds[run.benchmark_name()].push_back(run.real_accumulated_time /
                                                  static_cast<double>(run.iterations));
    }
}

void CRatioReporter::PrintRatios(const std::vector<BenchRatio>& ratios) const {
    std::printf("\n%-26s %-24s %10s %10s %7s %6s\n", "case (medians)", "baseline", "ours ms",
                "base ms", "ratio", "goal");
    for (const BenchRatio& ratio : ratios) {
        const auto ours = m_seconds.find(ratio.ours);
        const auto base = m_seconds.find(ratio.baseline);
        if (ours == m_seconds.end() || base == m_seconds.end())
            continue;
        const double dOurs = Median(ours->second);
        const double dBase = Median(base->second);
        const double dRatio = dOurs / dBase;
        std::printf("%-26s %-24s %10.3f %10.3f %7.2f", ratio.ours, ratio.baseline, dOurs * 1e3,
                    dBase * 1e3, dRatio);
        if (ratio.goal > 0)
            std::printf(" %6.2f %s\n", ratio.goal, dRatio <= ratio.goal ? "met" : "missed");
        else
            std::printf(" %6s\n", "-");
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory (ru_maxrss): %ld KiB\n", usage.ru_maxrss);
}
