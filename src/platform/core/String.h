#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Single-byte text as the log file holds it: one byte a character, Windows-1252, never
// translated. Conversion to and from the screen's text happens only in Windows1252.h.
class CString {
public:
    CString() = default;
    CString(const char* psz) : m_s(psz ? psz : "") {}
    CString(const char* p, std::size_t n) : m_s(p, n) {}
    explicit CString(std::string s) : m_s(std::move(s)) {}

    int GetLength() const { return static_cast<int>(m_s.size()); }
    bool IsEmpty() const { return m_s.empty(); }
    void Empty() { m_s.clear(); }
    const char* GetString() const { return m_s.c_str(); }
    operator const char*() const { return m_s.c_str(); }
    char GetAt(int i) const { return m_s[static_cast<std::size_t>(i)]; }
    const std::string& str() const { return m_s; }
    std::string_view view() const { return m_s; }

    // Byte order, case-sensitive: the order of dates and of everything compared as text.
    int Compare(const CString& other) const {
        return m_s.compare(other.m_s) < 0 ? -1 : m_s == other.m_s ? 0 : 1;
    }
    friend bool operator==(const CString& a, const CString& b) { return a.m_s == b.m_s; }
    friend bool operator==(const CString& a, const char* b) { return a.m_s == b; }

    CString& operator+=(const CString& other) {
        m_s += other.m_s;
        return *this;
    }

    // The C runtime's formats ("%ld", "%5.2f", "$%10.2f", ...).
    void Format(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

private:
    std::string m_s;
};
