#pragma once

#include <new>
#include <utility>

// Where the entry commands get memory for new records, so tests can make it run out.
namespace RecordAllocation {
// Makes the next `n`-th record allocation from now fail with std::bad_alloc (1: the next one);
// 0 disarms.
void FailAllocation(int n);
// Counts down an armed failure; throws std::bad_alloc when it is reached.
void Check();
} // namespace RecordAllocation

template <class T, class... Args> T* NewRecord(Args&&... args) {
    RecordAllocation::Check();
    return new T(std::forward<Args>(args)...);
}
