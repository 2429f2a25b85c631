// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/NumberText.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

namespace {

// Only the first 63 characters of a field are read.
constexpr std::size_t readLength = 63;

bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t';
}
bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

std::size_t SkipBlanks(std::string_view s, std::size_t i) {
    while (i < s.size() && IsBlank(s[i]))
        ++i;
    return i;
}

std::size_t SkipDigits(std::string_view s, std::size_t i) {
    while (i < s.size() && IsDigit(s[i]))
        ++i;
    return i;
}

// The length of the decimal number at the start of `s` (sign, digits, point, fraction,
// exponent), or 0 when there is none.
std::size_t ScanDecimal(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    const std::size_t intStart = i;
    i = SkipDigits(s, i);
    bool bDigits = i > intStart;
    if (i < s.size() && s[i] == '.') {
        const std::size_t fracStart = ++i;
        i = SkipDigits(s, i);
        bDigits = bDigits || i > fracStart;
    }
    if (!bDigits)
        return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        const std::size_t expEnd = SkipDigits(s, j);
        if (expEnd > j)
            i = expEnd;
    }
    return i;
}

// Whatever LC_NUMERIC the desktop chose, a field's point is ".".
double ParseDecimal(const std::string& text) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(text.c_str(), nullptr, cLocale);
}

// The parts of a text after the number: nothing but blanks and tabs may follow it.
bool OnlyBlanksFrom(std::string_view s, std::size_t i) {
    return SkipBlanks(s, i) == s.size();
}

void StripTrailingZeros(std::string& digits) {
    const std::size_t point = digits.find('.');
    if (point == std::string::npos) {
        digits += '.';
        return;
    }
    std::size_t end = digits.size();
    while (end > point + 1 && digits[end - 1] == '0')
        --end;
    digits.resize(end);
}

} // namespace

bool ReadWholeNumber(const CString& text, std::int32_t& value) {
    const std::string_view s = text.view().substr(0, readLength);
    const std::size_t start = SkipBlanks(s, 0);
    std::size_t i = start;
    bool bNegative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        bNegative = s[i++] == '-';
    const std::size_t digitsStart = i;
    // Accumulate as a magnitude that saturates just past the 32-bit range.
    constexpr long long limit = 1LL << 31;
    long long magnitude = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i)
        magnitude = std::min(magnitude * 10 + (s[i] - '0'), limit);
    if (i == digitsStart)
        return false;
    if (magnitude == 0 && s[start] != '0')
        return false;
    if (!OnlyBlanksFrom(s, i))
        return false;
    const long long signedValue = bNegative ? -magnitude : std::min(magnitude, limit - 1);
    value = static_cast<std::int32_t>(signedValue);
    return true;
}

bool ReadFieldAmount(const CString& text, float& value) {
    const std::string_view s = text.view().substr(0, readLength);
    const std::size_t start = SkipBlanks(s, 0);
    const std::size_t length = ScanDecimal(s.substr(start));
    if (length == 0)
        return false;
    const double parsed = ParseDecimal(std::string(s.substr(start, length)));
    if (parsed == 0.0 && s[start] != '0')
        return false;
    if (!OnlyBlanksFrom(s, start + length))
        return false;
    // Past the largest float, only what still rounds to it reads (the largest float is written
    // with digits that lie just above it).
    constexpr double limit = double{FLT_MAX} + 0x1p103;
    if (!(std::fabs(parsed) < limit))
        return false;
    value = static_cast<float>(std::clamp(parsed, -double{FLT_MAX}, double{FLT_MAX}));
    return true;
}

CString FormatWholeNumber(std::int32_t value) {
    return CString(std::to_string(value));
}

CString FormatAmount(float value) {
    const double v = value;
    char buffer[64];
    if (!std::isfinite(v)) {
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
        return CString(buffer, static_cast<std::size_t>(result.ptr - buffer));
    }
    // Six significant digits, or as many more as the value needs to read back as itself; they
    // decide the exponent, after rounding.
    const auto shortest =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view exact(buffer, shortest.ptr);
    const auto nExactDigits =
        static_cast<int>(std::count_if(exact.begin(), exact.begin() + exact.find('e'), IsDigit));
    const int nDigits = std::max(6, nExactDigits);
    const auto sci = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific,
                                   nDigits - 1);
    const std::string scientific(buffer, sci.ptr);
    const std::size_t e = scientific.find('e');
    const int exponent = std::stoi(scientific.substr(e + 1));

    if (exponent >= -1 && exponent <= 5) {
        const auto fixed = std::to_chars(buffer, buffer + sizeof buffer, v,
                                         std::chars_format::fixed, nDigits - 1 - exponent);
        std::string digits(buffer, fixed.ptr);
        StripTrailingZeros(digits);
        return CString(digits);
    }
    std::string mantissa = scientific.substr(0, e);
    StripTrailingZeros(mantissa);
    std::string expDigits = std::to_string(std::abs(exponent));
    expDigits.insert(0, expDigits.size() < 3 ? 3 - expDigits.size() : 0, '0');
    return CString(mantissa + (exponent < 0 ? "e-" : "e+") + expDigits);
}
