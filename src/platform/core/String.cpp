// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/String.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <utility>

void CString::Reserve(std::size_t n) {
    char* p = new char[n + 1];
    std::memcpy(p, m_p, m_nLength + 1);
    if (m_p != m_inline)
        delete[] m_p;
    m_p = p;
    m_nCapacity = static_cast<std::uint32_t>(n);
}

CString& CString::TakeMemory(CString& other) noexcept {
    if (this == &other)
        return *this;
    if (m_p != m_inline)
        delete[] m_p;
    m_p = std::exchange(other.m_p, other.m_inline);
    m_nLength = other.m_nLength;
    m_nCapacity = std::exchange(other.m_nCapacity, kInline);
    other.Empty();
    return *this;
}

CString& CString::operator+=(const CString& other) {
    const std::size_t n = m_nLength + other.m_nLength;
    if (n > m_nCapacity)
        Reserve(std::max<std::size_t>(n, std::size_t{2} * m_nCapacity));
    std::memmove(m_p + m_nLength, other.m_p, other.m_nLength);
    m_nLength = static_cast<std::uint32_t>(n);
    m_p[n] = '\0';
    return *this;
}

void CString::Format(const char* fmt, ...) {
    std::va_list args;
    va_start(args, fmt);
    std::va_list again;
    va_copy(again, args);
    const int n = std::vsnprintf(nullptr, 0, fmt, args);
    va_end(args);
    if (n <= 0) {
        va_end(again);
        Empty();
        return;
    }
    if (static_cast<std::size_t>(n) > m_nCapacity)
        Reserve(static_cast<std::size_t>(n));
    std::vsnprintf(m_p, static_cast<std::size_t>(n) + 1, fmt, again);
    va_end(again);
    m_nLength = static_cast<std::uint32_t>(n);
}
