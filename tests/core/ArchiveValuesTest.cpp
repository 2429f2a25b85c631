// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MemFile.h"
#include "support/LogBytes.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

QByteArray Stored(const std::function<void(CArchive&)>& write) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
    return file.GetData();
}

CArchiveException ReadFailure(const QByteArray& bytes, const std::function<void(CArchive&)>& read) {
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    try {
        read(ar);
    } catch (const CArchiveException& e) {
        // The copy outlives the handler, so the caller can check cause and offset along with the
        // name of its case.
        return e;
    }
    ADD_FAILURE() << "reading did not fail";
    // Reached only once the failure is noted; the offset -1 matches no expected offset.
    return CArchiveException(CArchiveException::endOfFile, -1);
}

QByteArray Repeat(int n, char c) {
    return QByteArray(n, c);
}

TEST(ArchiveValues, FixedSizeValuesAreLittleEndian) {
    struct Case {
        std::function<void(CArchive&)> write;
        QByteArray bytes;
    };
    // Numbers go low byte first: 500 is 0x01F4 and gives F4 01 00 00. Comparing bytes matters for
    // -0.0, which equals 0.0 as a number; only the sign bit, 0x80 in the last byte, tells them
    // apart.
    const Case cases[] = {
        {[](CArchive& ar) { ar << std::uint16_t{0x1234}; }, LogBytes{0x34, 0x12}},
        {[](CArchive& ar) { ar << std::uint16_t{0xFFFF}; }, LogBytes{0xFF, 0xFF}},
        {[](CArchive& ar) { ar << std::int32_t{500}; }, LogBytes{0xF4, 0x01, 0, 0}},
        {[](CArchive& ar) { ar << std::int32_t{-2}; }, LogBytes{0xFE, 0xFF, 0xFF, 0xFF}},
        {[](CArchive& ar) { ar << std::numeric_limits<std::int32_t>::min(); },
         LogBytes{0, 0, 0, 0x80}},
        {[](CArchive& ar) { ar << 25.0f; }, LogBytes{0, 0, 0xC8, 0x41}},
        {[](CArchive& ar) { ar << -0.0f; }, LogBytes{0, 0, 0, 0x80}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Stored(c.write), c.bytes);

    // Fourteen bytes hold a long, a word and two floats, so the floats begin at 6 and 10, off any
    // multiple of four.
    CMemFile file(LogBytes{0xFE, 0xFF, 0xFF, 0xFF, 0x34, 0x12, 0, 0, 0xC8, 0x41, 1, 0, 0xC0, 0x7F});
    CArchive ar(&file, CArchive::load);
    std::int32_t l = 0;
    std::uint16_t w = 0;
    float f = 0, nan = 0;
    ar >> l >> w >> f >> nan;
    EXPECT_EQ(l, -2);
    EXPECT_EQ(w, 0x1234);
    EXPECT_EQ(f, 25.0f);
    // A NaN is not equal even to itself, so only its bits can be compared.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(nan), 0x7FC00001u); // raw bits, even of a NaN
}

TEST(ArchiveValues, StringLengthPrefixAtItsBoundaries) {
    struct Case {
        int length;
        QByteArray prefix;
    };
    // Up to 254 the length is a single byte. The byte FF says that two more follow with the
    // length, so 255 itself already needs the long form FF FF 00.
    const Case cases[] = {
        {0, LogBytes{0x00}},
        {1, LogBytes{0x01}},
        {254, LogBytes{0xFE}},
        {255, LogBytes{0xFF, 0xFF, 0x00}},
        {256, LogBytes{0xFF, 0x00, 0x01}},
        {32767, LogBytes{0xFF, 0xFF, 0x7F}},
    };
    for (const auto& c : cases) {
        const std::string text(static_cast<std::size_t>(c.length), 'x');
        const QByteArray bytes = Stored([&](CArchive& ar) { ar << CString(text); });
        EXPECT_EQ(bytes, c.prefix + Repeat(c.length, 'x')) << c.length;
        // The tests' own builder must lay strings out the same way.
        EXPECT_EQ(LogBytes().Str(text).bytes(), bytes) << c.length;

        // The extra bytes show that reading stops at the string's own end, not at the end of the
        // file.
        CMemFile file(bytes + "tail");
        CArchive ar(&file, CArchive::load);
        CString back;
        ar >> back;
        EXPECT_EQ(back.str(), text);
        EXPECT_EQ(ar.GetPosition(), bytes.size());
    }
}

TEST(ArchiveValues, AStringLongerThanADocumentHoldsIsNotWritten) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    try {
        // One more than 32767, the longest length in the table above; reading refuses the same
        // length with the same cause.
        ar << CString(std::string(32768, 'x'));
        FAIL() << "written";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badClass);
    }
}

TEST(ArchiveValues, ReadingPastTheEndIsEndOfDataWhereTheValueBegins) {
    struct Case {
        const char* name;
        QByteArray bytes;
        std::function<void(CArchive&)> read;
        CArchiveException::Cause cause;
        long long offset;
    };
    // Each of these steps reads two values, the first one good, so the expected offset is where
    // the second begins (2, 4 or 1) and not simply 0.
    const auto word = [](CArchive& ar) {
        std::uint16_t w;
        ar >> w >> w;
    };
    const auto longs = [](CArchive& ar) {
        std::int32_t l;
        ar >> l >> l;
    };
    const auto strings = [](CArchive& ar) {
        CString s;
        ar >> s >> s;
    };
    // The length is judged before the content: 0x7FFE, or 32766, is allowed and fails for its
    // missing characters, while 32768 and 65535 fail with all their characters present.
    const Case cases[] = {
        {"half a word", LogBytes{1, 2, 3}, word, CArchiveException::endOfFile, 2},
        {"three bytes of a long", LogBytes{1, 2, 3, 4, 5, 6, 7}, longs,
         CArchiveException::endOfFile, 4},
        {"no string at all", LogBytes{0}, strings, CArchiveException::endOfFile, 1},
        {"string cut short", LogBytes{0, 5, 'a', 'b'}, strings, CArchiveException::endOfFile, 1},
        {"long prefix cut", LogBytes{0, 0xFF, 0x01}, strings, CArchiveException::endOfFile, 1},
        {"length far beyond the file", LogBytes{0, 0xFF, 0xFE, 0x7F, 'a'}, strings,
         CArchiveException::endOfFile, 1},
        {"length of 32768", LogBytes{0, 0xFF, 0x00, 0x80}.bytes() + Repeat(32768, 'x'), strings,
         CArchiveException::badClass, 1},
        {"length of 65535", LogBytes{0, 0xFF, 0xFF, 0xFF}.bytes() + Repeat(65535, 'x'), strings,
         CArchiveException::badClass, 1},
    };
    for (const auto& c : cases) {
        const auto e = ReadFailure(c.bytes, c.read);
        EXPECT_EQ(e.m_cause, c.cause) << c.name;
        EXPECT_EQ(e.m_offset, c.offset) << c.name;
    }
}

// Records the size of every write the archive makes.
class CWriteLog : public CMemFile {
public:
    void Write(const void* buffer, std::size_t n) override {
        // The sizes show how the archive empties its buffer; the bytes still go on to the memory
        // file, so its content can be checked as well.
        m_sizes.push_back(n);
        CMemFile::Write(buffer, n);
    }
    std::vector<std::size_t> m_sizes;
};

TEST(ArchiveValues, BufferingDoesNotShowInTheFile) {
    // Values straddle the 512-byte boundary many times over, strings longer than the buffer too.
    LogBytes expected;
    CWriteLog file;
    CArchive ar(&file, CArchive::store);
    for (int i = 0; i < 700; ++i) {
        // Lengths run from 0 to 599, then from 0 to 99 again for the last hundred values.
        const std::string text(static_cast<std::size_t>(i % 600), char('a' + i % 26));
        ar << std::int32_t{i} << CString(text);
        expected.I32(i);
        if (text.size() < 255)
            expected.Str(text);
        else
            expected.Add({0xFF}).U16(static_cast<int>(text.size())).Text(text);
        // The position has to include bytes that are still in the buffer, after every pair of
        // values.
        ASSERT_EQ(ar.GetPosition(), expected.size());
    }
    ar.Close();
    EXPECT_EQ(file.GetData(), expected.bytes());
    ASSERT_GT(file.m_sizes.size(), 2u);
    // The last write is left out because Close sends whatever remains; the ones before it must be
    // full buffers.
    for (std::size_t i = 0; i + 1 < file.m_sizes.size(); ++i)
        EXPECT_EQ(file.m_sizes[i], CArchive::bufferSize);

    CMemFile in(expected);
    CArchive back(&in, CArchive::load);
    for (int i = 0; i < 700; ++i) {
        std::int32_t l = 0;
        CString s;
        back >> l >> s;
        ASSERT_EQ(l, i);
        ASSERT_EQ(s.GetLength(), i % 600);
    }
}

TEST(ArchiveValues, FlushAndSeekStartReadingAgainAtANotedPosition) {
    QByteArray bytes;
    for (int i = 0; i < 400; ++i)
        bytes += LogBytes().I32(i).bytes();
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    std::int32_t l = 0;
    // 150 longs end at byte 600, part of the way into the second buffer of 512 bytes.
    for (int i = 0; i < 150; ++i)
        ar >> l;
    ar.Flush();
    const std::int64_t noted = ar.GetPosition();
    EXPECT_EQ(noted, 600);
    EXPECT_EQ(file.GetPosition(), 600); // the buffered rest was given back
    for (int i = 0; i < 200; ++i)
        ar >> l;
    EXPECT_EQ(l, 349);
    // Reading has now reached byte 1400. The buffer is given up before the move, and byte 600
    // yields the value 150 once more.
    ar.Flush();
    ar.Seek(noted);
    ar >> l;
    EXPECT_EQ(l, 150);
}

TEST(ArchiveValues, OnlyCloseAndFlushWriteOut) {
    CMemFile aborted;
    {
        // Abort discards the 4 bytes still buffered.
        CArchive ar(&aborted, CArchive::store);
        ar << std::int32_t{7};
        ar.Abort();
    }
    EXPECT_TRUE(aborted.GetData().isEmpty());

    CMemFile dropped;
    {
        // Without Close or Flush, the end of the archive writes nothing, so a store cut off by an
        // exception leaves its buffered bytes out of the file.
        CArchive ar(&dropped, CArchive::store);
        ar << std::int32_t{7};
    }
    EXPECT_TRUE(dropped.GetData().isEmpty());

    CMemFile flushed;
    CArchive ar(&flushed, CArchive::store);
    ar << std::int32_t{7};
    ar.Flush();
    EXPECT_EQ(flushed.GetData(), (LogBytes{7, 0, 0, 0}.bytes()));
    EXPECT_EQ(ar.GetPosition(), 4);
}

} // namespace
