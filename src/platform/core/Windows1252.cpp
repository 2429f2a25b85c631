// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/Windows1252.h"

#include <array>

namespace {

// Bytes 0x80 to 0x9F; the undefined ones stand for the control character of their own number.
constexpr std::array<char16_t, 32> kHighBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsUndefinedByte(char32_t ch) {
    return ch == 0x81 || ch == 0x8D || ch == 0x8F || ch == 0x90 || ch == 0x9D;
}

// The byte for `ch`, or -1 when the code page has none.
int ByteFor(char32_t ch) {
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return static_cast<int>(ch);
    for (std::size_t i = 0; i < kHighBlock.size(); ++i) {
        if (kHighBlock[i] == ch)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

} // namespace

QString DecodeWindows1252(const CString& text) {
    QString out;
    out.reserve(text.GetLength());
    for (const char c : text.view()) {
        const auto b = static_cast<unsigned char>(c);
        out.append(b >= 0x80 && b < 0xA0 ? QChar(kHighBlock[b - 0x80]) : QChar(char16_t{b}));
    }
    return out;
}

bool EncodeWindows1252(const QString& text, CString& out) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar ch : text) {
        // A surrogate half is never in the code page, so characters beyond the BMP fail here.
        const int b = ByteFor(ch.unicode());
        if (b < 0)
            return false;
        bytes.push_back(static_cast<char>(b));
    }
    out.Assign(bytes.data(), bytes.size());
    return true;
}

bool IsTypeableWindows1252(char32_t ch) {
    if (ch == U'\t' || ch == U'\r' || ch == U'\n')
        return true;
    if (ch < 0x20 || ch == 0x7F || (ch >= 0x80 && ch < 0xA0))
        return false;
    return !IsUndefinedByte(ch) && ByteFor(ch) >= 0;
}
