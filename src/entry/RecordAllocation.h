// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/Seam.h"

#include <functional>
#include <utility>

// What runs before the entry commands get memory for a new record: nothing in the program; tests
// put in a check that throws std::bad_alloc to make memory run out.
using AllocationCheck = std::function<void()>;
Seam<AllocationCheck>& RecordAllocationSeam();

template <class T, class... Args> T* NewRecord(Args&&... args) {
    if (const AllocationCheck& check = RecordAllocationSeam().Get())
        check();
    return new T(std::forward<Args>(args)...);
}
