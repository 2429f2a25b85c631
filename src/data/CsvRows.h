#pragma once

#include "data/DateText.h"
#include "platform/core/String.h"
#include "platform/core/Windows1252.h"

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <optional>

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
    // which makes it show as the text it is.
    void Text(const CString& text) {
        QByteArray field = DecodeWindows1252(text).toUtf8();
        if (!field.isEmpty() && QByteArray("=+-@\t\r").contains(field[0]))
            field.prepend('\'');
        Field(field);
    }
    void Number(std::int32_t n) { Field(QByteArray::number(n)); }
    void Amount(float f) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(f));
        Field(buf);
    }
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
    void Header(std::initializer_list<const char*> names) {
        for (const char* name : names)
            Field(name);
        EndRow();
    }
    const QByteArray& Bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    bool m_bRowStart = true;
};
