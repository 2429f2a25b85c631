// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "entry/RecordAllocation.h"

#include <new>

// For its lifetime, the nth new record from now (1: the next one) fails with std::bad_alloc.
class FailingAllocation {
public:
    explicit FailingAllocation(int n)
        : m_nLeft(n), m_check(RecordAllocationSeam().Replace([this] {
              if (m_nLeft > 0 && --m_nLeft == 0)
                  throw std::bad_alloc();
          })) {}
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;

private:
    int m_nLeft;
    Seam<AllocationCheck>::Replacement m_check;
};
