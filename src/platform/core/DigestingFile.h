// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/ContentDigest.h"
#include "platform/core/File.h"

#include <cstdint>
#include <optional>

// A file read through this takes the digest of its bytes on the way, so the open needs no
// second reading to know later whether another program changed them. Seeking back and reading
// again adds nothing twice.
class CDigestingFile : public CFile {
public:
    explicit CDigestingFile(CFile& file) : m_file(file) {}

    std::size_t Read(void* buffer, std::size_t n) override;
    void Write(const void* buffer, std::size_t n) override;
    std::int64_t GetPosition() const override { return m_file.GetPosition(); }
    void Seek(std::int64_t position) override { m_file.Seek(position); }
    std::int64_t GetLength() const override { return m_file.GetLength(); }
    void Flush() override { m_file.Flush(); }
    QString GetFilePath() const override { return m_file.GetFilePath(); }

    // Reads what was not read yet and gives the digest of the whole file.
    std::uint64_t DigestToEnd();
    // The digest of what was written, when it was written from the start in order; none when
    // a write went elsewhere.
    std::optional<std::uint64_t> WrittenDigest() const;
    // The bytes from the start the digest holds.
    std::int64_t GetDigestedLength() const { return m_nDigested; }

private:
    CFile& m_file;
    CContentDigest m_digest;
    std::int64_t m_nDigested = 0; // the bytes from the start the digest holds
    bool m_bWrittenAside = false; // a write went elsewhere than after the digested bytes
};
