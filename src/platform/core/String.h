// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

// Single-byte text as the log file holds it: one byte a character, Windows-1252, never
// translated. Conversion to and from the screen's text happens only in Windows1252.h.
// A text of up to 31 bytes (a date, a category, most memos) lives inside the object; only a
// longer one takes memory of its own. The bytes are always followed by a 0 byte.
class CString {
public:
    CString() noexcept { m_inline[0] = '\0'; }
    CString(const char* psz) : CString(psz, psz ? std::strlen(psz) : 0) {}
    CString(const char* p, std::size_t n) : CString() { Assign(p, n); }
    explicit CString(const std::string& s) : CString(s.data(), s.size()) {}
    CString(const CString& other) : CString(other.m_p, other.m_nLength) {}
    CString(CString&& other) noexcept : CString() { *this = std::move(other); }
    CString& operator=(const CString& other) {
        if (this != &other)
            Assign(other.m_p, other.m_nLength);
        return *this;
    }
    CString& operator=(CString&& other) noexcept {
        if (other.m_p != other.m_inline || this == &other)
            return TakeMemory(other);
        // A text held inside is copied with all its room: every string has that much.
        std::memcpy(m_p, other.m_inline, sizeof m_inline);
        m_nLength = other.m_nLength;
        other.Empty();
        return *this;
    }
    ~CString() {
        if (m_p != m_inline)
            delete[] m_p;
    }

    // Takes the n bytes at p, keeping the memory the string already has when they fit.
    void Assign(const char* p, std::size_t n) {
        if (n > m_nCapacity)
            Reserve(n);
        if (n <= kInline && m_p == m_inline && !Overlaps(p))
            CopySmall(m_inline, p, n);
        else if (n > 0)
            std::memmove(m_p, p, n);
        m_nLength = static_cast<std::uint32_t>(n);
        m_p[n] = '\0';
    }

    int GetLength() const { return static_cast<int>(m_nLength); }
    bool IsEmpty() const { return m_nLength == 0; }
    void Empty() {
        m_nLength = 0;
        m_p[0] = '\0';
    }
    const char* GetString() const { return m_p; }
    operator const char*() const { return m_p; }
    char GetAt(int i) const { return m_p[i]; }
    std::string str() const { return std::string(m_p, m_nLength); }
    std::string_view view() const { return {m_p, m_nLength}; }

    // Byte order, case-sensitive: the order of dates and of everything compared as text.
    int Compare(const CString& other) const {
        const int c = view().compare(other.view());
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    friend bool operator==(const CString& a, const CString& b) { return a.view() == b.view(); }
    friend bool operator==(const CString& a, const char* b) { return a.view() == b; }

    CString& operator+=(const CString& other);

    // The C runtime's formats ("%ld", "%5.2f", "$%10.2f", ...).
    void Format(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

private:
    static constexpr std::size_t kInline = 31;

    // Copies n <= 32 bytes with a few fixed-size moves: no loop, no call.
    static void CopySmall(char* d, const char* s, std::size_t n) {
        if (n >= 16) {
            std::memcpy(d, s, 16);
            std::memcpy(d + n - 16, s + n - 16, 16);
        } else if (n >= 8) {
            std::memcpy(d, s, 8);
            std::memcpy(d + n - 8, s + n - 8, 8);
        } else if (n >= 4) {
            std::memcpy(d, s, 4);
            std::memcpy(d + n - 4, s + n - 4, 4);
        } else if (n > 0) {
            d[0] = s[0];
            d[n / 2] = s[n / 2];
            d[n - 1] = s[n - 1];
        }
    }
    bool Overlaps(const char* p) const {
        const auto a = reinterpret_cast<std::uintptr_t>(p);
        const auto b = reinterpret_cast<std::uintptr_t>(m_p);
        return a >= b && a <= b + m_nCapacity;
    }
    // Moving a long text: its memory changes hands.
    CString& TakeMemory(CString& other) noexcept;
    // Makes room for n bytes, keeping what the string holds.
    void Reserve(std::size_t n);

    char* m_p = m_inline; // m_inline, or memory of its own for a long text
    std::uint32_t m_nLength = 0;
    std::uint32_t m_nCapacity = kInline; // bytes m_p holds before its closing 0
    char m_inline[kInline + 1];
};
