/*
 * Collects test bytes in one QByteArray; each adding call appends at the end and returns the
 * object, so calls chain in file order, and multi-byte numbers go low byte first.
 */
#pragma once

#include <QByteArray>

#include <initializer_list>
#include <string_view>

// Builds the bytes of a test file: numbers are single bytes, texts their characters.
class Bytes {
public:
    Bytes() = default;
    Bytes(std::initializer_list<int> bytes) { Add(bytes); }

    Bytes& Add(std::initializer_list<int> bytes) {
        for (const int b : bytes)
            m_data.append(static_cast<char>(b));
        return *this;
    }
    Bytes& Text(std::string_view text) {
        m_data.append(text.data(), static_cast<qsizetype>(text.size()));
        return *this;
    }
    Bytes& Raw(const QByteArray& bytes) {
        m_data.append(bytes);
        return *this;
    }
    Bytes& Word(int w) { return Add({w & 0xFF, (w >> 8) & 0xFF}); }
    Bytes& Long(int l) {
        // Shifting an unsigned copy fills with zeros, so negative numbers work too: -2 becomes FE
        // FF FF FF.
        const auto u = static_cast<unsigned>(l);
        return Add({int(u & 0xFF), int((u >> 8) & 0xFF), int((u >> 16) & 0xFF), int(u >> 24)});
    }
    // A short string: its length byte, then its characters.
    Bytes& Str(std::string_view text) {
        // The length takes a single byte, so this form is for texts of up to 255 characters.
        Add({static_cast<int>(text.size())});
        return Text(text);
    }

    operator const QByteArray&() const { return m_data; }
    const QByteArray& data() const { return m_data; }
    qsizetype size() const { return m_data.size(); }

private:
    QByteArray m_data;
};
