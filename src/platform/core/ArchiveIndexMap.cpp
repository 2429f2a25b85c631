// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/ArchiveIndexMap.h"

#include <algorithm>
#include <bit>

namespace {
constexpr std::size_t kFirstSize = 64;
} // namespace

void CArchiveIndexMap::Grow() {
    Resize(m_slots.empty() ? kFirstSize : 2 * m_slots.size());
}

void CArchiveIndexMap::Reserve(std::size_t n) {
    // With no keys yet, n = 100 gives bit_ceil(200) = 256 slots.
    const std::size_t needed = std::bit_ceil(2 * (m_nCount + n));
    if (needed > m_slots.size())
        Resize(std::max(needed, kFirstSize));
}

void CArchiveIndexMap::Resize(std::size_t size) {
    std::vector<Slot> old(size, Slot{nullptr, 0});
    old.swap(m_slots);
    for (const Slot& slot : old) {
        if (!slot.key)
            continue;
        std::size_t i = Home(slot.key);
        while (m_slots[i].key)
            i = (i + 1) & (m_slots.size() - 1);
        m_slots[i] = slot;
    }
}

void CArchiveIndexMap::Clear() {
    m_slots.clear();
    m_nCount = 0;
}
