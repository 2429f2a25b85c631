// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/RecordAllocation.h"

Seam<AllocationCheck>& RecordAllocationSeam() {
    static Seam<AllocationCheck> check;
    return check;
}
