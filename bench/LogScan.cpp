// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogScan.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

enum Kind : std::uint8_t { none, tripKind, maintKind, expenseKind };

class Scanner {
public:
    Scanner(const unsigned char* pBytes, std::size_t nSize) : m_p(pBytes), m_pEnd(pBytes + nSize) {
        m_table.reserve(32768);
        m_table.push_back({none, false}); // index 0: the null object
    }

    bool Log() {
        return String() && String() && String() && Skip(16) && String() && String() && Skip(4) &&
               Trip() && List(tripKind) && List(maintKind) && List(expenseKind);
    }

private:
    struct Entry {
        Kind kind;
        bool bClass;
    };

    bool Skip(std::size_t n) {
        if (static_cast<std::size_t>(m_pEnd - m_p) < n)
            return false;
        m_p += n;
        return true;
    }
    bool Word(std::uint16_t& w) {
        if (m_pEnd - m_p < 2)
            return false;
        w = static_cast<std::uint16_t>(m_p[0] | m_p[1] << 8);
        m_p += 2;
        return true;
    }
    bool String() {
        if (m_p == m_pEnd)
            return false;
        std::size_t n = *m_p++;
        if (n == 0xFF) {
            std::uint16_t w = 0;
            if (!Word(w))
                return false;
            n = w;
        }
        return Skip(n);
    }
    bool Trip() { return Skip(2) && String() && String() && Skip(12); }
    bool Fields(Kind kind) {
        switch (kind) {
        case tripKind:
            return Trip();
        case maintKind:
            return String() && String() && Skip(4);
        case expenseKind:
            return String() && String() && String() && Skip(4);
        case none:
            break;
        }
        return false;
    }
    bool Give(Kind kind, bool bClass) {
        if (m_table.size() > 32766)
            return false;
        m_table.push_back({kind, bClass});
        return true;
    }
    bool ClassRecord(Kind want) {
        std::uint16_t schema = 0;
        std::uint16_t length = 0;
        if (!Word(schema) || !Word(length) || length >= 64 ||
            static_cast<std::size_t>(m_pEnd - m_p) < length)
            return false;
        static const struct {
            const char* name;
            std::uint16_t schema;
            Kind kind;
        } classes[] = {
            {"CTrip", 1, tripKind}, {"CMaintenance", 0, maintKind}, {"CExpense", 0, expenseKind}};
        for (const auto& c : classes) {
            if (std::strlen(c.name) == length && std::memcmp(c.name, m_p, length) == 0) {
                m_p += length;
                return c.kind == want && c.schema == schema && Give(c.kind, true);
            }
        }
        return false;
    }
    bool Object(Kind want) {
        std::uint16_t tag = 0;
        if (!Word(tag))
            return false;
        if (tag < 0x8000) {
            return tag == 0 ||
                   (tag < m_table.size() && !m_table[tag].bClass && m_table[tag].kind == want);
        }
        if (tag == 0xFFFF) {
            if (!ClassRecord(want))
                return false;
        } else {
            const std::size_t k = tag & 0x7FFF;
            if (k >= m_table.size() || !m_table[k].bClass || m_table[k].kind != want)
                return false;
        }
        return Give(want, false) && Fields(want);
    }
    bool List(Kind kind) {
        std::uint16_t count = 0;
        if (!Word(count))
            return false;
        for (std::uint16_t n = 0; n < count; ++n) {
            if (!Object(kind))
                return false;
        }
        return true;
    }

    const unsigned char* m_p;
    const unsigned char* m_pEnd;
    std::vector<Entry> m_table;
};

} // namespace

bool ScanLog(const unsigned char* pBytes, std::size_t nSize) {
    return Scanner(pBytes, nSize).Log();
}
