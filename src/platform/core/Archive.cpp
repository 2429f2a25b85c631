#include "platform/core/Archive.h"

#include "platform/core/Exceptions.h"
#include "platform/core/File.h"
#include "platform/core/ObList.h"
#include "platform/core/Object.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

namespace {

constexpr std::uint16_t kNullTag = 0x0000;
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kClassTagBit = 0x8000;
constexpr unsigned char kLongStringMark = 0xFF;

} // namespace

CArchive::CArchive(CFile* pFile, Mode mode)
    : m_pFile(pFile), m_mode(mode), m_buffer(mode == store ? bufferSize : loadBufferSize),
      m_lBufferFilePos(pFile->GetPosition()) {}

CArchive::~CArchive() = default;

void CArchive::Fail(int cause, std::int64_t offset) {
    throw CArchiveException(static_cast<CArchiveException::Cause>(cause), offset);
}

void CArchive::ReadBytes(void* p, std::size_t n, std::int64_t valueStart) {
    auto* out = static_cast<unsigned char*>(p);
    while (n > 0) {
        if (m_nBufferStart == m_nBufferEnd) {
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

CArchive& CArchive::operator<<(std::uint16_t w) {
    const unsigned char b[2] = {static_cast<unsigned char>(w), static_cast<unsigned char>(w >> 8)};
    WriteBytes(b, sizeof b);
    return *this;
}

CArchive& CArchive::operator<<(std::int32_t l) {
    const auto u = static_cast<std::uint32_t>(l);
    const unsigned char b[4] = {static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
                                static_cast<unsigned char>(u >> 16),
                                static_cast<unsigned char>(u >> 24)};
    WriteBytes(b, sizeof b);
    return *this;
}

CArchive& CArchive::operator<<(float f) {
    return *this << std::bit_cast<std::int32_t>(f);
}

CArchive& CArchive::operator<<(const CString& s) {
    const std::size_t n = s.str().size();
    if (n > maxStringLength)
        Fail(CArchiveException::badClass, GetPosition());
    if (n < kLongStringMark) {
        const auto b = static_cast<unsigned char>(n);
        WriteBytes(&b, 1);
    } else {
        WriteBytes(&kLongStringMark, 1);
        *this << static_cast<std::uint16_t>(n);
    }
    WriteBytes(s.str().data(), n);
    return *this;
}

CArchive& CArchive::operator>>(std::uint16_t& w) {
    unsigned char buffered[2];
    const unsigned char* b = TakeBuffered(2);
    if (!b) {
        ReadBytes(buffered, 2, GetPosition());
        b = buffered;
    }
    w = static_cast<std::uint16_t>(b[0] | (b[1] << 8));
    return *this;
}

CArchive& CArchive::operator>>(std::int32_t& l) {
    unsigned char buffered[4];
    const unsigned char* b = TakeBuffered(4);
    if (!b) {
        ReadBytes(buffered, 4, GetPosition());
        b = buffered;
    }
    const std::uint32_t u = b[0] | (b[1] << 8) | (b[2] << 16) | (std::uint32_t{b[3]} << 24);
    l = static_cast<std::int32_t>(u);
    return *this;
}

CArchive& CArchive::operator>>(float& f) {
    std::int32_t bits = 0;
    *this >> bits;
    f = std::bit_cast<float>(bits);
    return *this;
}

CArchive& CArchive::operator>>(CString& s) {
    const std::int64_t start = GetPosition();
    unsigned char prefix = 0;
    ReadBytes(&prefix, 1, start);
    std::size_t n = prefix;
    if (prefix == kLongStringMark) {
        unsigned char b[2];
        ReadBytes(b, sizeof b, start);
        n = static_cast<std::size_t>(b[0] | (b[1] << 8));
    }
    if (n > maxStringLength)
        Fail(CArchiveException::badClass, start);
    if (const unsigned char* p = TakeBuffered(n)) {
        s = CString(reinterpret_cast<const char*>(p), n);
        return *this;
    }
    // Never allocate for bytes the file does not hold.
    if (m_pFile->GetLength() - GetPosition() < static_cast<std::int64_t>(n))
        Fail(CArchiveException::endOfFile, start);
    std::string bytes(n, '\0');
    ReadBytes(bytes.data(), n, start);
    s = CString(std::move(bytes));
    return *this;
}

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
    if (const auto it = m_storeMap.find(pObject); it != m_storeMap.end()) {
        *this << static_cast<std::uint16_t>(it->second);
        return;
    }
    const CRuntimeClass* pClass = pObject->GetRuntimeClass();
    if (const auto it = m_storeMap.find(pClass); it != m_storeMap.end()) {
        *this << static_cast<std::uint16_t>(kClassTagBit | it->second);
    } else {
        const std::string_view name = pClass->m_lpszClassName;
        *this << kNewClassTag << pClass->m_wSchema << static_cast<std::uint16_t>(name.size());
        WriteBytes(name.data(), name.size());
        m_storeMap[pClass] = NextStoreIndex(tagOffset);
    }
    m_storeMap[pObject] = NextStoreIndex(tagOffset);
    const_cast<CObject*>(pObject)->Serialize(*this);
}

CObject* CArchive::ReadObject() {
    return ReadEntry(nullptr);
}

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
        if (length > maxClassNameLength)
            Fail(CArchiveException::badClass, tagOffset);
        char name[maxClassNameLength];
        try {
            ReadBytes(name, length, tagOffset);
        } catch (const CArchiveException&) {
            Fail(CArchiveException::badClass, tagOffset);
        }
        pClass = CRuntimeClass::FromName(std::string_view(name, length));
        if (!pClass)
            Fail(CArchiveException::badClass, tagOffset);
        if (pClass->m_wSchema != schema)
            Fail(CArchiveException::badSchema, tagOffset);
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
    m_loadTable.push_back({nullptr, pObject.get()});
    try {
        pObject->Serialize(*this);
    } catch (...) {
        m_loadTable[index].pObject = nullptr; // the half-read record is destroyed, not referenced
        throw;
    }
    return pObject.release();
}

void CArchive::WriteList(const CObList& list) {
    if (list.GetCount() > 0xFFFF)
        Fail(CArchiveException::badIndex, GetPosition());
    *this << static_cast<std::uint16_t>(list.GetCount());
    for (POSITION pos = list.GetHeadPosition(); pos;)
        WriteObject(list.GetNext(pos));
}

void CArchive::ReadList(CObList& list, const CRuntimeClass& kind) {
    std::uint16_t count = 0;
    *this >> count;
    for (std::uint16_t i = 0; i < count; ++i) {
        std::unique_ptr<CObject> pObject(ReadEntry(&kind));
        list.AddTail(pObject.get());
        pObject.release();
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
        const std::int64_t position = GetPosition();
        m_pFile->Seek(position);
        m_lBufferFilePos = position;
        m_nBufferStart = m_nBufferEnd = 0;
    }
}

std::int64_t CArchive::GetPosition() const {
    return m_lBufferFilePos +
           static_cast<std::int64_t>(IsStoring() ? m_nBufferEnd : m_nBufferStart);
}

void CArchive::Seek(std::int64_t position) {
    m_pFile->Seek(position);
    m_lBufferFilePos = position;
    m_nBufferStart = m_nBufferEnd = 0;
}

void CArchive::ResetObjectTable() {
    m_nNextIndex = 1;
    m_storeMap.clear();
    m_loadTable.assign(1, LoadEntry{nullptr, nullptr});
}

void CArchive::Close() {
    if (m_bDone)
        return;
    if (IsStoring())
        Flush();
    m_bDone = true;
}

void CArchive::Abort() {
    m_nBufferStart = m_nBufferEnd = 0;
    m_bDone = true;
}
