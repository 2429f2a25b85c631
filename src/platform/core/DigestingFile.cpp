// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/DigestingFile.h"

#include <array>

std::size_t CDigestingFile::Read(void* buffer, std::size_t n) {
    const std::int64_t start = m_file.GetPosition();
    const std::size_t got = m_file.Read(buffer, n);
    const std::int64_t end = start + static_cast<std::int64_t>(got);
    if (start <= m_nDigested && m_nDigested < end) {
        m_digest.Add(static_cast<const unsigned char*>(buffer) + (m_nDigested - start),
                     static_cast<std::size_t>(end - m_nDigested));
        m_nDigested = end;
    }
    return got;
}

void CDigestingFile::Write(const void* buffer, std::size_t n) {
    const std::int64_t start = m_file.GetPosition();
    m_file.Write(buffer, n);
    if (start != m_nDigested) {
        m_bWrittenAside = true;
        return;
    }
    m_digest.Add(buffer, n);
    m_nDigested += static_cast<std::int64_t>(n);
}

std::optional<std::uint64_t> CDigestingFile::WrittenDigest() const {
    if (m_bWrittenAside)
        return std::nullopt;
    return m_digest.Result();
}

std::uint64_t CDigestingFile::DigestToEnd() {
    // The reading mostly ends where the digest has got to: no seek there and back then.
    const std::int64_t position = m_file.GetPosition();
    if (position != m_nDigested)
        m_file.Seek(m_nDigested);
    std::array<unsigned char, CContentDigest::blockSize> buffer{};
    while (Read(buffer.data(), buffer.size()) > 0) {
    }
    if (m_file.GetPosition() != position)
        m_file.Seek(position);
    return m_digest.Result();
}
