// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/MemFile.h"

#include "platform/core/Exceptions.h"

#include <algorithm>
#include <cstring>

CMemFile::CMemFile(const void* data, std::size_t n)
    : m_data(static_cast<const char*>(data), static_cast<qsizetype>(n)) {}

std::size_t CMemFile::Read(void* buffer, std::size_t n) {
    // Seek may leave the position past the end. With 10 bytes and position 15 this gives 0, not
    // -5, which would become a huge count.
    const std::int64_t left = std::max<std::int64_t>(0, m_data.size() - m_nPosition);
    const std::size_t k = std::min(n, static_cast<std::size_t>(left));
    if (k > 0)
        std::memcpy(buffer, m_data.constData() + m_nPosition, k);
    m_nPosition += static_cast<std::int64_t>(k);
    return k;
}

void CMemFile::Write(const void* buffer, std::size_t n) {
    const std::int64_t end = m_nPosition + static_cast<std::int64_t>(n);
    // A gap is filled with zeros: 4 bytes, position 6 and 3 written give 9.
    if (end > m_data.size())
        m_data.resize(end, '\0');
    if (n > 0)
        std::memcpy(m_data.data() + m_nPosition, buffer, n);
    m_nPosition = end;
}

void CMemFile::Seek(std::int64_t position) {
    if (position < 0)
        throw CFileException(CFileException::badSeek, {});
    m_nPosition = position;
}
