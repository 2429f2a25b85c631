/*
 * Passes runs on to the usual console report while gathering their seconds per iteration by case
 * name, then sets each case's median against its baseline's. ReportRuns fills the map during the
 * run, so PrintRatios belongs after it.
 */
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
        // Leaves out failed runs and the aggregate rows that repetitions add.
        if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0)
            m_seconds[run.benchmark_name()].push_back(run.real_accumulated_time /
                                                      static_cast<double>(run.iterations));
    }
}

void CRatioReporter::PrintRatios() const {
    std::printf("\n%-24s %12s %12s %8s\n", "case (medians)", "ours (ms)", "raw (ms)", "ratio");
    for (const auto& [name, times] : m_seconds) {
        // A baseline's own name gets a second Raw here, finds nothing and so makes no row.
        const auto raw = m_seconds.find(name + "Raw");
        if (raw == m_seconds.end())
            continue;
        const double ours = Median(times);
        const double base = Median(raw->second);
        std::printf("%-24s %12.3f %12.3f %8.2f\n", name.c_str(), ours * 1e3, base * 1e3,
                    ours / base);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory (ru_maxrss): %ld KiB\n", usage.ru_maxrss);
}
