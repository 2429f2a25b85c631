// SPDX-License-Identifier: GPL-3.0-or-later
#include "FloatJson.h"

#include <QJsonValue>
#include <QRegularExpression>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

std::string Shortest(auto value) {
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

// Half an ulp above the largest float: from here on a double rounds to infinity.
const double overflowThreshold = std::ldexp(16777215.5, 104);

} // namespace

std::string FloatToJson(float f) {
    if (!std::isfinite(f) || (f == 0.0f && std::signbit(f))) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "\"0x%08X\"",
                      static_cast<unsigned>(std::bit_cast<std::uint32_t>(f)));
        return buf;
    }
    // A JSON reader parses to double; the float's shortest text can land on a double that rounds
    // to the neighbouring float (one value in all of them: 7.038531e-26), so then print the
    // double's own digits.
    std::string text = Shortest(f);
    double parsed = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (static_cast<float>(parsed) != f)
        text = Shortest(static_cast<double>(f));
    return text;
}

bool FloatFromJson(const QJsonValue& value, float& f, QString& error) {
    if (value.isString()) {
        static const QRegularExpression bitsPattern(QStringLiteral("^0x[0-9A-Fa-f]{8}$"));
        const QString text = value.toString();
        if (!bitsPattern.match(text).hasMatch()) {
            error = QStringLiteral("expected a number or a \"0x\" string of eight hex digits");
            return false;
        }
        f = std::bit_cast<float>(static_cast<std::uint32_t>(text.mid(2).toUInt(nullptr, 16)));
        return true;
    }
    if (!value.isDouble()) {
        error = QStringLiteral("expected a number");
        return false;
    }
    const double d = value.toDouble();
    if (!(std::fabs(d) < overflowThreshold)) {
        error = QStringLiteral("out of range for a 32-bit float");
        return false;
    }
    f = static_cast<float>(d);
    return true;
}
