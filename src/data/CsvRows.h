// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/DateText.h"
#include "platform/core/String.h"
#include "platform/core/Windows1252.h"

#include <QByteArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

// An amount with as many decimals as it holds (the fewest that read back to the same float),
// and at least two.
inline QByteArray AmountText(float f) {
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::fixed);
    QByteArray text(buf, result.ptr - buf);
    if (!std::isfinite(f))
        return text;
    const qsizetype point = text.indexOf('.');
    const qsizetype decimals = point < 0 ? 0 : text.size() - point - 1;
    if (point < 0)
        text += '.';
    text += QByteArray(std::max<qsizetype>(0, 2 - decimals), '0');
    return text;
}

// One CSV file being written: fields are added to the current row, EndRow closes it.
class CCsvRows {
public:
    // The byte-order mark: spreadsheets that guess a file's encoding then read UTF-8.
    CCsvRows() : m_bytes("\xEF\xBB\xBF") {}

    void Field(const QByteArray& text) {
        if (!m_bRowStart)
            m_bytes += ',';
        m_bRowStart = false;
        if (!text.contains(',') && !text.contains('"') && !text.contains('\r') &&
            !text.contains('\n')) {
            m_bytes += text;
            return;
        }
        m_bytes += '"';
        for (char c : text) {
            if (c == '"')
                m_bytes += '"';
            m_bytes += c;
        }
        m_bytes += '"';
    }
    // A text a spreadsheet would take for a formula (or trim to one) gets a leading apostrophe,
    // which makes it show as the text it is; so does one that starts with apostrophes before
    // such a character, so that reading takes off only the apostrophe added here.
    void Text(const CString& text) {
        QByteArray field = DecodeWindows1252(text).toUtf8();
        qsizetype n = 0;
        while (n < field.size() && field[n] == '\'')
            ++n;
        if (n < field.size() && QByteArray("=+-@\t\r").contains(field[n]))
            field.prepend('\'');
        Field(field);
    }
    void Number(std::int32_t n) { Field(QByteArray::number(n)); }
    void Amount(float f) { Field(AmountText(f)); }
    void Date(const CString& text) {
        const std::optional<CalendarDate> date = ReadCalendarDate(text);
        if (!date) {
            Text(text);
            return;
        }
        char buf[16];
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", date->nYear, date->nMonth, date->nDay);
        Field(buf);
    }
    void EndRow() {
        m_bytes += "\r\n";
        m_bRowStart = true;
    }
    const QByteArray& Bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    bool m_bRowStart = true;
};
