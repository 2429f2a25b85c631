// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/Windows1252Validator.h"

#include "platform/core/Windows1252.h"

QValidator::State CWindows1252Validator::validate(QString& input, int&) const {
    return IsTypeable(input) ? Acceptable : Invalid;
}

bool CWindows1252Validator::IsTypeable(const QString& text) {
    const auto codePoints = text.toUcs4();
    for (char32_t ch : codePoints) {
        if (!IsTypeableWindows1252(ch))
            return false;
    }
    return true;
}
