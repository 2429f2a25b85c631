// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// The byte device under the archive. Every failure throws CFileException.
class CFile {
public:
    virtual ~CFile() = default;

    // Reads up to n bytes; fewer only at the end of the file.
    virtual std::size_t Read(void* buffer, std::size_t n) = 0;
    virtual void Write(const void* buffer, std::size_t n) = 0;
    virtual std::int64_t GetPosition() const = 0;
    virtual void Seek(std::int64_t position) = 0;
    virtual std::int64_t GetLength() const = 0;
    virtual void Flush() {}
    virtual QString GetFilePath() const { return {}; }
};
