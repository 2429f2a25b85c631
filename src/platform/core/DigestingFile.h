// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/ContentDigest.h"
#include "platform/core/File.h"

// A file read through this takes the digest of its bytes on the way, so the open needs no
// second reading to know later whether another program changed them. Seeking back and reading
// again adds nothing twice.
class CDigestingFile : public CFile {
public:
    explicit CDigestingFile(CFile& file) : m_file(file) {}

    std::size_t Read(void* buffer, std::size_t n) override;
    void Write(const void* buffer, std::size_t n) override { m_file.Write(buffer, n); }
    std::int64_t GetPosition() const override { return m_file.GetPosition(); }
    void Seek(std::int64_t position) override { m_file.Seek(position); }
    std::int64_t GetLength() const override { return m_file.GetLength(); }
    QString GetFilePath() const override { return m_file.GetFilePath(); }

    // Reads what was not read yet and gives the digest of the whole file.
    std::uint64_t DigestToEnd();

private:
    CFile& m_file;
    CContentDigest m_digest;
    std::int64_t m_nDigested = 0; // the bytes from the start the digest holds
};
