// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string_view>

// Builds the bytes of a log file value by value, as the archive lays them out; Add, Text and
// Raw put in bytes of the test's own making (a damaged tag, a class name with no length).
class LogBytes {
public:
    LogBytes() = default;
    LogBytes(std::initializer_list<int> bytes) { Add(bytes); }

    LogBytes& Add(std::initializer_list<int> bytes) {
        for (const int b : bytes)
            m_bytes.append(static_cast<char>(b));
        return *this;
    }
    LogBytes& Text(std::string_view text) {
        m_bytes.append(text.data(), static_cast<qsizetype>(text.size()));
        return *this;
    }
    LogBytes& Raw(const QByteArray& bytes) {
        m_bytes.append(bytes);
        return *this;
    }

    LogBytes& U16(std::uint16_t w) {
        m_bytes.append(static_cast<char>(w & 0xFF));
        m_bytes.append(static_cast<char>(w >> 8));
        return *this;
    }
    LogBytes& I32(std::int32_t l) {
        const auto u = static_cast<std::uint32_t>(l);
        return U16(static_cast<std::uint16_t>(u & 0xFFFF)).U16(static_cast<std::uint16_t>(u >> 16));
    }
    LogBytes& F32(float f) { return I32(std::bit_cast<std::int32_t>(f)); }
    // A counted string: one length byte below 255, else 0xFF and a 16-bit length.
    LogBytes& Str(std::string_view s) {
        if (s.size() < 255) {
            m_bytes.append(static_cast<char>(s.size()));
        } else {
            m_bytes.append('\xFF');
            U16(static_cast<std::uint16_t>(s.size()));
        }
        return Text(s);
    }
    LogBytes& Trip(std::uint16_t flag, std::string_view date, std::string_view memo,
                   std::int32_t start, std::int32_t end, std::int32_t total) {
        return U16(flag).Str(date).Str(memo).I32(start).I32(end).I32(total);
    }
    // The new-class tag and a class record.
    LogBytes& NewClass(std::uint16_t schema, std::string_view name) {
        U16(0xFFFF).U16(schema).U16(static_cast<std::uint16_t>(name.size()));
        return Text(name);
    }

    operator const QByteArray&() const { return m_bytes; }
    const QByteArray& bytes() const { return m_bytes; }
    qsizetype size() const { return m_bytes.size(); }

private:
    QByteArray m_bytes;
};
