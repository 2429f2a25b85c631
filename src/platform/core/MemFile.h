// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/File.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// A file held in memory: what tests, the command-line tool and the fuzz target read and write.
class CMemFile : public CFile {
public:
    CMemFile() = default;
    explicit CMemFile(QByteArray data) : m_data(std::move(data)) {}
    CMemFile(const void* data, std::size_t n);

    std::size_t Read(void* buffer, std::size_t n) override;
    void Write(const void* buffer, std::size_t n) override;
    std::int64_t GetPosition() const override { return m_nPosition; }
    void Seek(std::int64_t position) override;
    std::int64_t GetLength() const override { return m_data.size(); }

    const QByteArray& GetData() const { return m_data; }

private:
    QByteArray m_data;
    std::int64_t m_nPosition = 0;
};
