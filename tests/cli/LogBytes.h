/*
 * Collects little-endian values into one byte array, so a test can spell out a log that the
 * program itself would not write. Most calls return the builder and can be chained; the order of
 * calls is the order in the file.
 */
#pragma once

#include <QByteArray>

#include <bit>
#include <cstdint>
#include <string_view>

// Builds the bytes of a log file value by value, as the archive lays them out.
class LogBytes {
public:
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
    // A first byte of 0xFF announces a 16-bit length, so 255 itself needs the long form: 300 bytes
    // start with FF 2C 01.
    LogBytes& Str(std::string_view s) {
        if (s.size() < 255) {
            m_bytes.append(static_cast<char>(s.size()));
        } else {
            m_bytes.append('\xFF');
            U16(static_cast<std::uint16_t>(s.size()));
        }
        m_bytes.append(s.data(), static_cast<qsizetype>(s.size()));
        return *this;
    }
    LogBytes& Trip(std::uint16_t flag, std::string_view date, std::string_view memo,
                   std::int32_t start, std::int32_t end, std::int32_t total) {
        return U16(flag).Str(date).Str(memo).I32(start).I32(end).I32(total);
    }
    // Writes only the tag of an object whose class is new; its values must follow.
    LogBytes& NewClass(std::uint16_t schema, std::string_view name) {
        U16(0xFFFF).U16(schema).U16(static_cast<std::uint16_t>(name.size()));
        m_bytes.append(name.data(), static_cast<qsizetype>(name.size()));
        return *this;
    }

    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};
