// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/Archive.h"

#include "platform/core/Exceptions.h"
#include "platform/core/File.h"
#include "platform/core/ObList.h"
#include "platform/core/Object.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Each object entry begins with a 16-bit tag: 0 is a null pointer, 0xFFFF announces a new class,
// the top bit marks a class already numbered, and other values are an object's number. So 0x8001
// is a new object of class 1, and 0x0002 is object 2 again. 0xFFFF carries the top bit too and has
// to be tested before the known-class case.
constexpr std::uint16_t kNullTag = 0x0000;
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kClassTagBit = 0x8000;

} // namespace

// The buffer's file position starts at the file's current one, so an archive can begin partway
// through a file.
CArchive::CArchive(CFile* pFile, Mode mode)
    : m_pFile(pFile), m_mode(mode), m_buffer(mode == store ? bufferSize : loadBufferSize),
      m_lBufferFilePos(pFile->GetPosition()) {}

// Nothing is flushed here: bytes still buffered are lost unless Close or Flush ran before.
CArchive::~CArchive() = default;

void CArchive::Fail(int cause, std::int64_t offset) {
    throw CArchiveException(static_cast<CArchiveException::Cause>(cause), offset);
}

// Fills exactly n bytes, across as many refills as needed, or throws. The error carries
// valueStart, where the value began, not the place where the file ran out.
void CArchive::ReadBytes(void* p, std::size_t n, std::int64_t valueStart) {
    auto* out = static_cast<unsigned char*>(p);
    while (n > 0) {
        if (m_nBufferStart == m_nBufferEnd) {
            // The position moves past the used-up buffer before its length is cleared.
            m_lBufferFilePos += static_cast<std::int64_t>(m_nBufferEnd);
            m_nBufferStart = m_nBufferEnd = 0;
            m_nBufferEnd = m_pFile->Read(m_buffer.data(), m_buffer.size());
            if (m_nBufferEnd == 0)
                Fail(CArchiveException::endOfFile, valueStart);
        }
        const std::size_t k = std::min(n, m_nBufferEnd - m_nBufferStart);
        std::memcpy(out, m_buffer.data() + m_nBufferStart, k);
        m_nBufferStart += k;
        out += k;
        n -= k;
    }
}

void CArchive::WriteBytes(const void* p, std::size_t n) {
    const auto* in = static_cast<const unsigned char*>(p);
    while (n > 0) {
        // A full buffer is written only when more bytes arrive, so it may stay full until the next
        // write or Flush.
        if (m_nBufferEnd == bufferSize) {
            m_pFile->Write(m_buffer.data(), m_nBufferEnd);
            m_lBufferFilePos += static_cast<std::int64_t>(m_nBufferEnd);
            m_nBufferEnd = 0;
        }
        const std::size_t k = std::min(n, bufferSize - m_nBufferEnd);
        std::memcpy(m_buffer.data() + m_nBufferEnd, in, k);
        m_nBufferEnd += k;
        in += k;
        n -= k;
    }
}

CArchive& CArchive::operator<<(const CString& s) {
    const auto n = static_cast<std::size_t>(s.GetLength());
    if (n > maxStringLength)
        Fail(CArchiveException::badClass, GetPosition());
    if (n < longStringMark) {
        if (bufferSize - m_nBufferEnd > n) {
            m_buffer[m_nBufferEnd] = static_cast<unsigned char>(n);
            s.CopyTo(reinterpret_cast<char*>(m_buffer.data() + m_nBufferEnd + 1));
            m_nBufferEnd += n + 1;
            return *this;
        }
        const auto b = static_cast<unsigned char>(n);
        WriteBytes(&b, 1);
    } else {
        WriteBytes(&longStringMark, 1);
        *this << static_cast<std::uint16_t>(n);
    }
    WriteBytes(s.GetString(), n);
    return *this;
}

CArchive& CArchive::ReadString(CString& s) {
    const std::int64_t start = GetPosition();
    unsigned char prefix = 0;
    ReadBytes(&prefix, 1, start);
    std::size_t n = prefix;
    if (prefix == longStringMark) {
        unsigned char b[2];
        ReadBytes(b, sizeof b, start);
        // The long form's length has its low byte first: 0x2C 0x01 is 300.
        n = static_cast<std::size_t>(b[0] | (b[1] << 8));
    }
    if (n > maxStringLength)
        Fail(CArchiveException::badClass, start);
    if (const unsigned char* p = TakeBuffered(n)) {
        s.Assign(reinterpret_cast<const char*>(p), n);
        return *this;
    }
    // Never allocate for bytes the file does not hold.
    if (m_pFile->GetLength() - GetPosition() < static_cast<std::int64_t>(n))
        Fail(CArchiveException::endOfFile, start);
    // The bytes go into a temporary first, so a failed read leaves the old text in s.
    std::string bytes(n, '\0');
    ReadBytes(bytes.data(), n, start);
    s.Assign(bytes.data(), n);
    return *this;
}

// Classes and objects draw from this one sequence. The limit is tested on the number after the one
// taken, so the highest number given out is maxNextIndex - 1.
std::uint32_t CArchive::NextStoreIndex(std::int64_t tagOffset) {
    const std::uint32_t index = m_nNextIndex++;
    if (m_nNextIndex > maxNextIndex)
        Fail(CArchiveException::badIndex, tagOffset);
    return index;
}

void CArchive::WriteObject(const CObject* pObject) {
    const std::int64_t tagOffset = GetPosition();
    if (!pObject) {
        *this << kNullTag;
        return;
    }
    // A stored 0 means the object has no number yet; a number already there is written as the
    // whole entry.
    std::uint32_t* pIndex = &m_storeMap.Lookup(pObject);
    if (*pIndex) {
        *this << static_cast<std::uint16_t>(*pIndex);
        return;
    }
    const CRuntimeClass* pClass = pObject->GetRuntimeClass();
    // Remembering the last class spares a lookup for each record in a run of one kind.
    if (pClass != m_pLastClass) {
        m_nLastClassIndex = m_storeMap.Find(pClass);
        m_pLastClass = pClass;
    }
    if (m_nLastClassIndex) {
        *this << static_cast<std::uint16_t>(kClassTagBit | m_nLastClassIndex);
    } else {
        const std::string_view name = pClass->m_lpszClassName;
        *this << kNewClassTag << pClass->m_wSchema << static_cast<std::uint16_t>(name.size());
        WriteBytes(name.data(), name.size());
        // The class is numbered before its object. In a fresh table the first record makes its
        // class 1 and itself 2; a second record of that class is tagged 0x8001 and becomes 3.
        m_nLastClassIndex = NextStoreIndex(tagOffset);
        m_storeMap.Lookup(pClass) = m_nLastClassIndex;
        pIndex = &m_storeMap.Lookup(pObject); // the table may have grown
    }
    *pIndex = NextStoreIndex(tagOffset);
    // The object already has its number here, so a reference back to it from within its own data
    // is written as a tag and does not recurse.
    const_cast<CObject*>(pObject)->Serialize(*this);
}

CObject* CArchive::ReadObject() {
    return ReadEntry(nullptr);
}

// With pListKind null, null pointers and repeated objects are accepted; with a kind given, the
// entry must be a new record of exactly that class.
CObject* CArchive::ReadEntry(const CRuntimeClass* pListKind) {
    const std::int64_t tagOffset = GetPosition();
    std::uint16_t tag = 0;
    *this >> tag;
    const std::size_t nextIndex = m_loadTable.size();
    if (!(tag & kClassTagBit)) {
        if (tag == kNullTag) {
            if (pListKind)
                Fail(CArchiveException::badClass, tagOffset);
            return nullptr;
        }
        // The number must lie in the table and name an object; a class's slot has no object and is
        // refused.
        if (tag >= nextIndex || !m_loadTable[tag].pObject)
            Fail(CArchiveException::badIndex, tagOffset);
        // A list owns its records: one listed twice would have two owners.
        if (pListKind)
            Fail(CArchiveException::badClass, tagOffset);
        return m_loadTable[tag].pObject;
    }

    const CRuntimeClass* pClass = nullptr;
    if (tag == kNewClassTag) {
        if (nextIndex > maxNextIndex)
            Fail(CArchiveException::badIndex, tagOffset);
        std::uint16_t schema = 0;
        std::uint16_t length = 0;
        *this >> schema >> length;
        // The bound protects the fixed-size name array filled below.
        if (length > maxClassNameLength)
            Fail(CArchiveException::badClass, tagOffset);
        char name[maxClassNameLength];
        try {
            ReadBytes(name, length, tagOffset);
        } catch (const CArchiveException&) {
            // A name cut short by the end of the file is reported as a bad class.
            Fail(CArchiveException::badClass, tagOffset);
        }
        pClass = CRuntimeClass::FromName(std::string_view(name, length));
        if (!pClass)
            Fail(CArchiveException::badClass, tagOffset);
        if (pClass->m_wSchema != schema)
            Fail(CArchiveException::badSchema, tagOffset);
        // The class takes its slot before the object does, matching WriteObject's numbering.
        m_loadTable.push_back({pClass, nullptr});
    } else {
        const std::size_t k = tag & ~kClassTagBit;
        if (k == 0 || k >= nextIndex || !m_loadTable[k].pClass)
            Fail(CArchiveException::badIndex, tagOffset);
        pClass = m_loadTable[k].pClass;
    }
    if (pListKind && pClass != pListKind)
        Fail(CArchiveException::badClass, tagOffset);

    std::unique_ptr<CObject> pObject(pClass->CreateObject());
    const std::size_t index = m_loadTable.size();
    // Entered before Serialize, so that references inside the record resolve and nested objects
    // get the following numbers. The table does not own the object.
    m_loadTable.push_back({nullptr, pObject.get()});
    try {
        pObject->Serialize(*this);
    } catch (...) {
        // The slot is found by index because nested reads may have moved the table.
        m_loadTable[index].pObject = nullptr; // the half-read record is destroyed, not referenced
        throw;
    }
    return pObject.release();
}

void CArchive::WriteList(const CObList& list) {
    // The count is stored in 16 bits, so a longer list is refused before anything is written.
    // ReadList accepts neither null entries nor a record listed twice.
    if (list.GetCount() > 0xFFFF)
        Fail(CArchiveException::badIndex, GetPosition());
    *this << static_cast<std::uint16_t>(list.GetCount());
    m_storeMap.Reserve(
        std::min<std::size_t>(static_cast<std::size_t>(list.GetCount()), maxNextIndex));
    for (POSITION pos = list.GetHeadPosition(); pos;)
        WriteObject(list.GetNext(pos));
}

void CArchive::ReadList(CObList& list, const CRuntimeClass& kind) {
    std::uint16_t count = 0;
    *this >> count;
    // Room in the object table for the entries, as many as the bytes left can hold (a tag each).
    if (m_lRoomLength < 0)
        m_lRoomLength = m_pFile->GetLength();
    const auto bytesLeft =
        static_cast<std::size_t>(std::max<std::int64_t>(0, m_lRoomLength - GetPosition()));
    m_loadTable.reserve(std::min<std::size_t>(
        maxNextIndex + 1, m_loadTable.size() + std::min<std::size_t>(count, bytesLeft / 2)));
    for (std::uint16_t i = 0; i < count; ++i) {
        std::unique_ptr<CObject> pObject(ReadEntry(&kind));
        list.AddTail(pObject.get());
        static_cast<void>(pObject.release());
    }
}

void CArchive::Flush() {
    if (IsStoring()) {
        if (m_nBufferEnd > 0) {
            m_pFile->Write(m_buffer.data(), m_nBufferEnd);
            m_lBufferFilePos += static_cast<std::int64_t>(m_nBufferEnd);
            m_nBufferEnd = 0;
        }
        m_pFile->Flush();
    } else {
        // Reading ahead leaves the file beyond what was consumed: with 10 of 100 buffered bytes
        // used, it moves back 90. The position is taken before the buffer marks it depends on are
        // cleared.
        const std::int64_t position = GetPosition();
        m_pFile->Seek(position);
        m_lBufferFilePos = position;
        m_nBufferStart = m_nBufferEnd = 0;
    }
}

// Drops the buffer without writing it, so when storing, Flush has to come first. The object
// numbering carries on unchanged.
void CArchive::Seek(std::int64_t position) {
    m_pFile->Seek(position);
    m_lBufferFilePos = position;
    m_nBufferStart = m_nBufferEnd = 0;
}

// Writer and reader must reset at the same points of the stream, or their numbers part. The
// remembered class goes too, since its old number would no longer be valid.
void CArchive::ResetObjectTable() {
    m_nNextIndex = 1;
    m_storeMap.Clear();
    m_pLastClass = nullptr;
    m_nLastClassIndex = 0;
    // Slot 0 stays as an empty entry, so that real numbers start at 1 and 0 can mean null.
    m_loadTable.assign(1, LoadEntry{nullptr, nullptr});
}

void CArchive::Close() {
    if (m_bDone)
        return;
    if (IsStoring())
        Flush();
    // Set only after Flush succeeds; if it throws, the archive is not marked as done.
    m_bDone = true;
}

// Bytes already passed to the file stay there; a later Close does nothing.
void CArchive::Abort() {
    m_nBufferStart = m_nBufferEnd = 0;
    m_bDone = true;
}
