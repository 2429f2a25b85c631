// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/ContentDigest.h"

#include <QHash>

#include <algorithm>

namespace {

// Each block is hashed with the state so far as its seed. A seed of zero would take the slow
// hash, so the state never is zero.
std::uint64_t Chain(const unsigned char* p, std::size_t n, std::uint64_t state) {
    const std::uint64_t next = qHashBits(p, n, static_cast<std::size_t>(state));
    return next == 0 ? 1 : next;
}

} // namespace

void CContentDigest::AddBlock(const unsigned char* p) {
    m_nState = Chain(p, blockSize, m_nState);
}

void CContentDigest::Add(const void* p, std::size_t n) {
    const auto* in = static_cast<const unsigned char*>(p);
    m_nLength += n;
    if (!m_tail.empty()) {
        const std::size_t k = std::min(n, blockSize - m_tail.size());
        m_tail.insert(m_tail.end(), in, in + k);
        in += k;
        n -= k;
        if (m_tail.size() < blockSize)
            return;
        AddBlock(m_tail.data());
        m_tail.clear();
    }
    for (; n >= blockSize; in += blockSize, n -= blockSize)
        AddBlock(in);
    m_tail.assign(in, in + n);
}

std::uint64_t CContentDigest::Result() const {
    return Chain(m_tail.data(), m_tail.size(), m_nState ^ m_nLength);
}
