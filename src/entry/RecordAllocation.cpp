#include "entry/RecordAllocation.h"

namespace {

int g_nFailIn = 0;

} // namespace

void RecordAllocation::FailAllocation(int n) {
    g_nFailIn = n;
}

void RecordAllocation::Check() {
    if (g_nFailIn > 0 && --g_nFailIn == 0)
        throw std::bad_alloc();
}
