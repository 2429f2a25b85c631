// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/ArchiveIndexMap.h"
#include "platform/core/String.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

class CFile;
class CObject;
class CObList;
struct CRuntimeClass;

// The sequential little-endian writer and reader of a log file: 16-bit values, 32-bit
// integers, floats, counted strings and object lists with object tags and class records.
// Archive errors throw CArchiveException with the offset at which the bad value begins (for an
// object entry, its tag); file errors pass through as CFileException. Reading never allocates
// for more bytes than the file still holds.
class CArchive {
public:
    enum Mode { store, load };

    // Values are written through a buffer of this size; reading may take bigger bites, which
    // shows nowhere but in the number of calls to the file.
    static constexpr std::size_t bufferSize = 512;
    static constexpr std::size_t loadBufferSize = 64 * 1024;
    // The next free index of the object table may not pass this.
    static constexpr std::uint32_t maxNextIndex = 32766;
    // The longest string a document can hold. A longer one is refused with the bad-class error,
    // when reading as damage and when writing so that we never write what we cannot read.
    static constexpr std::size_t maxStringLength = 32767;
    // The longest class name a reader accepts; a longer one is the bad-class error.
    static constexpr std::size_t maxClassNameLength = 63;
    // A string prefix of this value announces a 16-bit length.
    static constexpr unsigned char longStringMark = 0xFF;

    CArchive(CFile* pFile, Mode mode);
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;
    ~CArchive(); // abandons: writes nothing that Close has not written

    bool IsStoring() const { return m_mode == store; }
    CFile* GetFile() const { return m_pFile; }

    // The values of a record go straight to and from the buffer when it has room or holds them;
    // only a value at the buffer's edge takes the general byte path.
    CArchive& operator<<(std::uint16_t w) {
        const unsigned char b[2] = {static_cast<unsigned char>(w),
                                    static_cast<unsigned char>(w >> 8)};
        return Put(b, sizeof b);
    }
    CArchive& operator<<(std::int32_t l) {
        const auto u = static_cast<std::uint32_t>(l);
        const unsigned char b[4] = {
            static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
            static_cast<unsigned char>(u >> 16), static_cast<unsigned char>(u >> 24)};
        return Put(b, sizeof b);
    }
    CArchive& operator<<(float f) { return *this << std::bit_cast<std::int32_t>(f); }
    CArchive& operator<<(const CString& s);
    CArchive& operator>>(std::uint16_t& w) {
        unsigned char b[2];
        Take(b, sizeof b);
        w = static_cast<std::uint16_t>(b[0] | (b[1] << 8));
        return *this;
    }
    CArchive& operator>>(std::int32_t& l) {
        unsigned char b[4];
        Take(b, sizeof b);
        l = static_cast<std::int32_t>(b[0] | (b[1] << 8) | (b[2] << 16) |
                                      (std::uint32_t{b[3]} << 24));
        return *this;
    }
    CArchive& operator>>(float& f) {
        std::int32_t bits = 0;
        *this >> bits;
        f = std::bit_cast<float>(bits);
        return *this;
    }
    CArchive& operator>>(CString& s) {
        // Most strings are short and lie whole in the buffer: take them from there at once.
        if (m_nBufferStart < m_nBufferEnd) {
            const std::size_t n = m_buffer[m_nBufferStart];
            if (n != longStringMark && m_nBufferEnd - m_nBufferStart > n) {
                s.Assign(reinterpret_cast<const char*>(m_buffer.data() + m_nBufferStart + 1), n);
                m_nBufferStart += n + 1;
                return *this;
            }
        }
        return ReadString(s);
    }

    // Whether the buffer holds a value of the kind of `value`, nAhead bytes past the reading
    // position (a string only when it is short); nAhead then moves past it. Values found so
    // are read from the buffer alone, and reading them cannot fail.
    template <class Value> bool Holds(std::size_t& nAhead, const Value& value) const {
        static_cast<void>(value);
        const std::size_t at = m_nBufferStart + nAhead;
        std::size_t n = sizeof(Value);
        if constexpr (std::is_same_v<Value, CString>) {
            if (at >= m_nBufferEnd || m_buffer[at] == longStringMark)
                return false;
            n = std::size_t{1} + m_buffer[at];
        } else {
            static_assert(std::is_arithmetic_v<Value>);
        }
        if (m_nBufferEnd - at < n)
            return false;
        nAhead += n;
        return true;
    }

    void WriteObject(const CObject* pObject);
    // Returns a new record, an earlier one, or null.
    CObject* ReadObject();

    void WriteList(const CObList& list);
    // Room for `n` more objects to be stored, taken at once: lists stored one after another then
    // never regrow the table of what has been stored.
    void ReserveObjects(std::size_t n) { m_storeMap.Reserve(n); }
    // Reads the count, then appends that many new records of exactly `kind` at the list's tail;
    // a null element, a reference to an earlier record, or a record of another kind is refused
    // with the bad-class error, so that no record has two owners.
    void ReadList(CObList& list, const CRuntimeClass& kind);

    // Writes n bytes as they are: bytes the archive's values do not describe.
    void Write(const void* p, std::size_t n) { Put(static_cast<const unsigned char*>(p), n); }

    // Writes out (storing) or gives back (loading) what is buffered.
    void Flush();
    // The file position at which the next value is read or written.
    std::int64_t GetPosition() const {
        return m_lBufferFilePos +
               static_cast<std::int64_t>(IsStoring() ? m_nBufferEnd : m_nBufferStart);
    }
    // After Flush: reading or writing goes on at `position`.
    void Seek(std::int64_t position);
    // Forgets every index given out, as for a new pass over the file.
    void ResetObjectTable();

    // Writes out what is buffered; the archive is done.
    void Close();
    // Drops what is buffered; the archive is done.
    void Abort();

private:
    // Reads n bytes of the value that begins at `valueStart`, or raises end of data there.
    void ReadBytes(void* p, std::size_t n, std::int64_t valueStart);
    // The next n bytes when the buffer holds them all, else null; they count as read.
    const unsigned char* TakeBuffered(std::size_t n) {
        if (m_nBufferEnd - m_nBufferStart < n)
            return nullptr;
        const unsigned char* p = m_buffer.data() + m_nBufferStart;
        m_nBufferStart += n;
        return p;
    }
    // Reads a value of n bytes.
    void Take(unsigned char* p, std::size_t n) {
        if (const unsigned char* b = TakeBuffered(n))
            std::memcpy(p, b, n);
        else
            ReadBytes(p, n, GetPosition());
    }
    // A string at the buffer's edge, or a long one.
    CArchive& ReadString(CString& s);
    void WriteBytes(const void* p, std::size_t n);
    CArchive& Put(const unsigned char* p, std::size_t n) {
        if (bufferSize - m_nBufferEnd >= n) {
            std::memcpy(m_buffer.data() + m_nBufferEnd, p, n);
            m_nBufferEnd += n;
        } else {
            WriteBytes(p, n);
        }
        return *this;
    }
    [[noreturn]] static void Fail(int cause, std::int64_t offset);
    // Reads one object entry; with `pListKind`, only a new record of that kind is accepted.
    CObject* ReadEntry(const CRuntimeClass* pListKind);
    std::uint32_t NextStoreIndex(std::int64_t tagOffset);

    CFile* m_pFile;
    Mode m_mode;
    bool m_bDone = false;
    std::vector<unsigned char> m_buffer;
    std::size_t m_nBufferStart = 0;    // next byte to read
    std::size_t m_nBufferEnd = 0;      // bytes held (loading) or written into the buffer (storing)
    std::int64_t m_lBufferFilePos = 0; // file position of m_buffer[0]

    // Object table of this pass. Writing: what each record and kind got; reading: what each
    // index stands for (a class record or a record).
    // Index 0 is the null object in both directions.
    std::uint32_t m_nNextIndex = 1;
    CArchiveIndexMap m_storeMap;
    // The kind written last and its index: a list is of one kind, so this spares most lookups.
    const CRuntimeClass* m_pLastClass = nullptr;
    std::uint32_t m_nLastClassIndex = 0;
    struct LoadEntry {
        const CRuntimeClass* pClass; // set for a class record
        CObject* pObject;            // set for a record
    };
    std::vector<LoadEntry> m_loadTable{LoadEntry{nullptr, nullptr}};
    // The file's length as the first list read found it (-1 before): it only bounds the room
    // taken ahead for each list, so one look at the file serves them all.
    std::int64_t m_lRoomLength = -1;
};
