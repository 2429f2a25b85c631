#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The console report, plus each case's time beside its raw baseline's and the peak memory.
// With repetitions, the times compared are the medians of the repetitions.
class CRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    // Prints "NAME / NAMERaw" for every case that has a baseline, then ru_maxrss.
    void PrintRatios() const;

private:
    std::map<std::string, std::vector<double>> m_seconds; // real time per iteration, by case
};
