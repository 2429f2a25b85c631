// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/String.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

// Three of them in a trip: a log holds tens of thousands.
static_assert(sizeof(CString) == 32);

void CString::Reserve(std::size_t n) {
    char* p = new char[n + 1];
    std::memcpy(p, GetString(), Length() + 1);
    const std::size_t nLength = Length();
    Free();
    SetLong({p, static_cast<std::uint32_t>(nLength), static_cast<std::uint32_t>(n)});
}

CString& CString::operator+=(const CString& other) {
    const std::size_t nLength = Length();
    const std::size_t nOther = other.Length();
    const std::size_t n = nLength + nOther;
    if (n > Capacity())
        Reserve(std::max<std::size_t>(n, std::size_t{2} * Capacity()));
    char* pData = Data();
    std::memmove(pData + nLength, other.GetString(), nOther);
    pData[n] = '\0';
    SetLength(n);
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
    if (static_cast<std::size_t>(n) > Capacity())
        Reserve(static_cast<std::size_t>(n));
    std::vsnprintf(Data(), static_cast<std::size_t>(n) + 1, fmt, again);
    va_end(again);
    SetLength(static_cast<std::size_t>(n));
}
