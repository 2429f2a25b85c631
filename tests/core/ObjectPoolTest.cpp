// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/ObjectPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace {

struct Record {
    char bytes[100];
};

TEST(ObjectPool, SlotsAreAlignedApartAndTakenAgainOnceFreed) {
    // Pools live as long as the program, as those of the records do.
    static CObjectPool pool(sizeof(Record));
    const int perBlock = static_cast<int>(CObjectPool::blockSize / 112);
    std::vector<void*> slots;
    for (int i = 0; i < 3 * perBlock; ++i) {
        void* p = pool.Allocate();
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignof(std::max_align_t), 0u);
        slots.push_back(p);
    }
    std::set<std::uintptr_t> starts;
    for (void* p : slots)
        starts.insert(reinterpret_cast<std::uintptr_t>(p));
    ASSERT_EQ(starts.size(), slots.size());
    for (auto it = starts.begin(); std::next(it) != starts.end(); ++it)
        EXPECT_GE(*std::next(it) - *it, sizeof(Record)) << "slots overlap";

    // Closing one long log and opening another takes no more memory.
    const int blocks = pool.GetBlockCount();
    for (void* p : slots)
        pool.Free(p);
    for (int i = 0; i < 3 * perBlock; ++i)
        slots[static_cast<std::size_t>(i)] = pool.Allocate();
    EXPECT_EQ(pool.GetBlockCount(), blocks);
    for (void* p : slots)
        pool.Free(p);
}

} // namespace
