#include "RatioReporter.h"

#include <sys/resource.h>

#include <cstdio>

void CRatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0)
            m_seconds[run.benchmark_name()] =
                run.real_accumulated_time / static_cast<double>(run.iterations);
    }
}

void CRatioReporter::PrintRatios() const {
    std::printf("\n%-24s %12s %12s %8s\n", "case", "ours (ms)", "raw (ms)", "ratio");
    for (const auto& [name, seconds] : m_seconds) {
        const auto raw = m_seconds.find(name + "Raw");
        if (raw == m_seconds.end())
            continue;
        std::printf("%-24s %12.3f %12.3f %8.2f\n", name.c_str(), seconds * 1e3, raw->second * 1e3,
                    seconds / raw->second);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory (ru_maxrss): %ld KiB\n", usage.ru_maxrss);
}
