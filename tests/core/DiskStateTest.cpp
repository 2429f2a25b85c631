// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/DiskState.h"
#include "platform/core/ContentDigest.h"
#include "platform/core/DigestingFile.h"
#include "platform/core/MemFile.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

// Bytes that run over several of the digest's blocks and end inside one.
QByteArray Sample() {
    QByteArray bytes(qsizetype{200} * 1024 + 77, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 131 + i / 4099);
    return bytes;
}

std::uint64_t DigestInPieces(const QByteArray& bytes, std::size_t piece) {
    CContentDigest digest;
    for (qsizetype at = 0; at < bytes.size(); at += static_cast<qsizetype>(piece))
        digest.Add(bytes.constData() + at,
                   std::min<std::size_t>(piece, static_cast<std::size_t>(bytes.size() - at)));
    return digest.Result();
}

void Write(const QString& path, const QByteArray& bytes, const QDateTime& modified) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

TEST(ContentDigest, IsTheSameHoweverTheBytesComeAndTellsOneChangedByte) {
    const QByteArray bytes = Sample();
    const std::uint64_t whole = DigestInPieces(bytes, static_cast<std::size_t>(bytes.size()));
    for (const std::size_t piece : {std::size_t{1}, std::size_t{1000}, std::size_t{64} * 1024,
                                    std::size_t{64} * 1024 + 1, std::size_t{100} * 1024})
        EXPECT_EQ(DigestInPieces(bytes, piece), whole) << piece;

    for (const qsizetype at : {qsizetype{0}, qsizetype{64} * 1024, bytes.size() - 1}) {
        QByteArray changed = bytes;
        changed[at] = static_cast<char>(changed[at] ^ 1);
        EXPECT_NE(DigestInPieces(changed, 4096), whole) << at;
    }
    EXPECT_NE(DigestInPieces(bytes.left(bytes.size() - 1), 4096), whole);
}

TEST(DigestingFile, GivesTheWholeFilesDigestAfterSeeksAndAPartialReading) {
    const QByteArray bytes = Sample();
    CMemFile file(bytes);
    CDigestingFile digesting(file);
    std::vector<char> buffer(5000);
    digesting.Read(buffer.data(), buffer.size());
    digesting.Seek(100); // read again from an earlier place, as the older layout's reading does
    digesting.Read(buffer.data(), buffer.size());
    digesting.Read(buffer.data(), buffer.size());
    EXPECT_EQ(digesting.DigestToEnd(), DigestInPieces(bytes, 4096));
    EXPECT_EQ(digesting.GetPosition(), 100 + 2 * 5000);
}

TEST(DigestingFile, GivesTheDigestOfWhatWasWrittenInOrderAndNoneAfterAWriteElsewhere) {
    const QByteArray bytes = Sample();
    CMemFile file;
    CDigestingFile digesting(file);
    for (qsizetype at = 0; at < bytes.size(); at += 512)
        digesting.Write(bytes.constData() + at, std::min<std::size_t>(512, bytes.size() - at));
    EXPECT_EQ(digesting.WrittenDigest(), DigestInPieces(bytes, 4096));
    EXPECT_EQ(digesting.GetDigestedLength(), bytes.size());
    digesting.Seek(10);
    digesting.Write("x", 1);
    EXPECT_EQ(digesting.WrittenDigest(), std::nullopt);
}

TEST(DiskState, AFileIsStillWhatWasReadUnlessItsBytesChanged) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"car.log"_qs);
    const QByteArray bytes = Sample();
    const QDateTime then = QDateTime::currentDateTime().addSecs(-600);
    Write(path, bytes, then);

    // What an open keeps: the stamp before reading, the digest of the bytes read.
    CMemFile read(bytes);
    CDigestingFile digesting(read);
    const CDiskState opened = CDiskState::Stamped(path).Digested(digesting.DigestToEnd());
    const CDiskState saved = CDiskState::Of(path);
    // What a save keeps: the digest of the bytes as they were written.
    const CDiskState written = CDiskState::Written(path, DigestInPieces(bytes, 4096), bytes.size());
    // Given a length the file no longer has, the file is read again.
    const CDiskState misjudged = CDiskState::Written(path, 0, bytes.size() + 1);

    QByteArray sameSize = bytes;
    sameSize[1000] = 'x';
    const QDateTime later = then.addSecs(60);
    struct Case {
        const char* name;
        QByteArray bytes;
        QDateTime modified;
        bool bStill;
    };
    const Case cases[] = {
        {"untouched", bytes, then, true},
        {"touched only", bytes, later, true},
        {"other bytes of the same size", sameSize, later, false},
        {"other bytes of the same size and time", sameSize, then, true},
        {"one byte shorter", bytes.left(bytes.size() - 1), later, false},
    };
    for (const Case& c : cases) {
        Write(path, c.bytes, c.modified);
        EXPECT_EQ(opened.StillAt(path), c.bStill) << c.name;
        EXPECT_EQ(saved.StillAt(path), c.bStill) << c.name;
        EXPECT_EQ(written.StillAt(path), c.bStill) << c.name;
        EXPECT_EQ(misjudged.StillAt(path), c.bStill) << c.name;
    }
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_TRUE(opened.StillAt(path)) << "a file that is gone overwrites nobody's work";
    EXPECT_FALSE(CDiskState::Of(path).IsKnown());
}

} // namespace
