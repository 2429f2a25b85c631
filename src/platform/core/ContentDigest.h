// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A 64-bit digest of a run of bytes, the same however the run is handed over. It tells a file
// that another program rewrote with other bytes of the same size from one it only touched, at
// the speed of a memory copy; it guards against accidents, not against a forger.
class CContentDigest {
public:
    // Reading a file in pieces of this size hands it over without a copy.
    static constexpr std::size_t blockSize = std::size_t{64} * 1024;

    void Add(const void* p, std::size_t n);
    std::uint64_t Result() const;

private:
    void AddBlock(const unsigned char* p);

    std::uint64_t m_nState = 0x9e3779b97f4a7c15ULL;
    std::uint64_t m_nLength = 0;
    std::vector<unsigned char> m_tail; // the bytes after the last whole block
};
