/*
 * One seam, built on first use, serves every NewRecord call.
 */
#include "entry/RecordAllocation.h"

Seam<AllocationCheck>& RecordAllocationSeam() {
    static Seam<AllocationCheck> check;
    return check;
}
