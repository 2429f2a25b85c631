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
// A text of up to 30 bytes (a date, a category, most memos) lives inside the object's 32 bytes;
// only a longer one takes memory of its own, as much as it needs. The bytes are always followed by
// a 0 byte.
class alignas(8) CString {
public:
    CString() noexcept { m_text[0] = '\0'; }
    CString(const char* psz) : CString(psz, psz ? std::strlen(psz) : 0) {}
    CString(const char* p, std::size_t n) : CString() { Assign(p, n); }
    explicit CString(const std::string& s) : CString(s.data(), s.size()) {}
    CString(const CString& other) : CString(other.GetString(), other.Length()) {}
    CString(CString&& other) noexcept : CString() { *this = std::move(other); }
    CString& operator=(const CString& other) {
        if (this != &other)
            Assign(other.GetString(), other.Length());
        return *this;
    }
    // A short text's bytes, or a long one's memory, change hands.
    CString& operator=(CString&& other) noexcept {
        if (this == &other)
            return *this;
        Free();
        std::memcpy(m_text, other.m_text, sizeof m_text);
        m_nShort = other.m_nShort;
        other.m_nShort = 0;
        other.m_text[0] = '\0';
        return *this;
    }
    ~CString() { Free(); }

    // Takes the n bytes at p, keeping the memory the string already has when they fit.
    void Assign(const char* p, std::size_t n) {
        if (!IsLong() && n <= kInline) {
            if (Overlaps(p))
                std::memmove(m_text, p, n);
            else
                CopySmall(m_text, p, n);
            m_text[n] = '\0';
            m_nShort = static_cast<std::uint8_t>(n);
            return;
        }
        if (n > Capacity())
            Reserve(n);
        char* pData = GetLong().p; // a long text here, or one just made so
        if (n > 0)
            std::memmove(pData, p, n);
        pData[n] = '\0';
        SetLength(n);
    }

    int GetLength() const { return static_cast<int>(Length()); }
    bool IsEmpty() const { return Length() == 0; }
    void Empty() {
        SetLength(0);
        Data()[0] = '\0';
    }
    const char* GetString() const { return IsLong() ? GetLong().p : m_text; }
    operator const char*() const { return GetString(); }
    char GetAt(int i) const { return GetString()[i]; }
    std::string str() const { return std::string(GetString(), Length()); }
    std::string_view view() const { return {GetString(), Length()}; }
    // Puts the bytes, without the closing 0, at d: a short text in a few fixed-size moves.
    void CopyTo(char* d) const {
        if (IsLong()) {
            const Long l = GetLong();
            std::memcpy(d, l.p, l.nLength);
        } else {
            CopySmall(d, m_text, m_nShort);
        }
    }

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
    static constexpr std::size_t kInline = 30;
    static constexpr std::uint8_t kLong = 0xFF; // m_nShort of a text in memory of its own

    // A long text's memory, length and room (bytes before its closing 0), kept in m_text.
    struct Long {
        char* p;
        std::uint32_t nLength;
        std::uint32_t nCapacity;
    };
    bool IsLong() const { return m_nShort == kLong; }
    Long GetLong() const {
        Long l{};
        std::memcpy(&l, m_text, sizeof l);
        return l;
    }
    void SetLong(const Long& l) {
        std::memcpy(m_text, &l, sizeof l);
        m_nShort = kLong;
    }
    std::size_t Length() const { return IsLong() ? GetLong().nLength : m_nShort; }
    std::size_t Capacity() const { return IsLong() ? GetLong().nCapacity : kInline; }
    char* Data() { return IsLong() ? GetLong().p : m_text; }
    void SetLength(std::size_t n) {
        if (IsLong()) {
            Long l = GetLong();
            l.nLength = static_cast<std::uint32_t>(n);
            SetLong(l);
        } else {
            m_nShort = static_cast<std::uint8_t>(n);
        }
    }
    void Free() {
        if (IsLong())
            delete[] GetLong().p;
    }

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
        const auto b = reinterpret_cast<std::uintptr_t>(GetString());
        return a >= b && a <= b + Capacity();
    }
    // Makes room for n bytes, keeping what the string holds.
    void Reserve(std::size_t n);

    // A short text and its closing 0, or a long one's Long.
    char m_text[kInline + 1];
    std::uint8_t m_nShort = 0; // a short text's length, or kLong
};
