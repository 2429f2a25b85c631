// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/File.h"

#include <QString>

// A file on disk opened for reading. Writing to it is refused as access denied.
class CDiskFile : public CFile {
public:
    // Throws CFileException when the file cannot be opened; a folder, a FIFO or a device is
    // refused as access denied, since only a regular file holds a log.
    explicit CDiskFile(const QString& path);
    ~CDiskFile() override;
    CDiskFile(const CDiskFile&) = delete;
    CDiskFile& operator=(const CDiskFile&) = delete;

    std::size_t Read(void* buffer, std::size_t n) override;
    void Write(const void* buffer, std::size_t n) override;
    std::int64_t GetPosition() const override { return m_nPosition; }
    void Seek(std::int64_t position) override;
    std::int64_t GetLength() const override;
    QString GetFilePath() const override { return m_strPath; }

private:
    QString m_strPath;
    int m_fd = -1;
    std::int64_t m_nPosition = 0;
};
