// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// What index each record and kind got in one storing pass: one flat table with open
// addressing, so that storing a long list allocates a few times, not once a record.
class CArchiveIndexMap {
public:
    // The index of `key`, or 0 when it has none.
    std::uint32_t Find(const void* key) const {
        if (m_slots.empty())
            return 0;
        for (std::size_t i = Home(key);; i = (i + 1) & (m_slots.size() - 1)) {
            if (m_slots[i].key == key)
                return m_slots[i].index;
            if (!m_slots[i].key)
                return 0;
        }
    }
    // The index of `key`, to be read or set: 0 when it has none yet. It stays valid until the
    // next Lookup or Reserve.
    std::uint32_t& Lookup(const void* key) {
        if (2 * (m_nCount + 1) > m_slots.size())
            Grow();
        std::size_t i = Home(key);
        while (m_slots[i].key != key) {
            if (!m_slots[i].key) {
                m_slots[i].key = key;
                ++m_nCount;
                break;
            }
            i = (i + 1) & (m_slots.size() - 1);
        }
        return m_slots[i].index;
    }
    // Makes room for n more keys at once.
    void Reserve(std::size_t n);
    void Clear();

private:
    struct Slot {
        const void* key;
        std::uint32_t index;
    };
    std::size_t Home(const void* key) const {
        // Records stored one after another mostly lie one after another in memory: their slots
        // follow each other too, so a long list walks the table instead of jumping about it.
        // The address's megabyte only moves the run, scrambled, to its own place.
        const auto k = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
        return static_cast<std::size_t>((k >> 4) + (k >> 20) * 0x9E3779B97F4A7C15u) &
               (m_slots.size() - 1);
    }
    void Grow();
    // Rehashes into a table of `size` slots, a power of two.
    void Resize(std::size_t size);

    std::vector<Slot> m_slots; // a power of two in size, at most half full
    std::size_t m_nCount = 0;
};
