#pragma once

#include "platform/core/File.h"

#include <QByteArray>
#include <QString>

#include <cstdio>

class CFileLayer;

// A log being saved: written to a temporary file in the target's folder and put in the
// target's place only by Commit (flush, sync, rename, sync the folder). Destroyed without a
// commit, it removes the temporary file and the target stays as it was.
class CSaveFile : public CFile {
public:
    // Throws CFileException when the target may not be replaced or no temporary file can be made.
    CSaveFile(CFileLayer& layer, const QString& path);
    ~CSaveFile() override;
    CSaveFile(const CSaveFile&) = delete;
    CSaveFile& operator=(const CSaveFile&) = delete;

    std::size_t Read(void* buffer, std::size_t n) override;
    void Write(const void* buffer, std::size_t n) override;
    std::int64_t GetPosition() const override { return m_nPosition; }
    void Seek(std::int64_t position) override;
    std::int64_t GetLength() const override { return m_nLength; }
    void Flush() override;
    QString GetFilePath() const override { return m_strPath; }

    // Throws CFileException. Up to the rename the target is untouched; a failure to sync the
    // folder after it is still reported, since the new file might not outlive a crash.
    void Commit();

private:
    [[noreturn]] void Fail(int err) const;

    CFileLayer& m_layer;
    QString m_strPath;
    QByteArray m_target;
    QByteArray m_temp;
    std::FILE* m_fp = nullptr;
    bool m_bRenamed = false;
    std::int64_t m_nPosition = 0;
    std::int64_t m_nLength = 0;
};
