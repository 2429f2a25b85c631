// SPDX-License-Identifier: GPL-3.0-or-later
// The in-process benchmarks: the cases' console report, then every ratio with its goal. Exits
// 1 when a case failed, so that a smoke run of every case is a test of them.
#include "BenchMain.h"

#include <vector>

namespace {

std::vector<BenchRatio>& AllRatios() {
    static std::vector<BenchRatio> ratios;
    return ratios;
}

} // namespace

BenchRatios::BenchRatios(std::initializer_list<BenchRatio> ratios) {
    AllRatios().insert(AllRatios().end(), ratios);
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(AllRatios());
    benchmark::Shutdown();
    return reporter.Failed() ? 1 : 0;
}
