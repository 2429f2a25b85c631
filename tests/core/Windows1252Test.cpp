// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/Windows1252.h"

#include <gtest/gtest.h>

namespace {

struct ByteCase {
    unsigned char byte;
    char16_t unicode;
};

TEST(Windows1252, DecodesAndEncodesAtTheEdgesOfEachBlock) {
    const ByteCase cases[] = {
        {0x00, 0x0000}, {0x7F, 0x007F}, {0x80, 0x20AC}, {0x81, 0x0081}, {0x8D, 0x008D},
        {0x8F, 0x008F}, {0x90, 0x0090}, {0x9D, 0x009D}, {0x8A, 0x0160}, {0x99, 0x2122},
        {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF},
    };
    for (const auto& c : cases) {
        const char byte = static_cast<char>(c.byte);
        // The length is passed because byte has no terminator after it and the first case is the
        // zero byte itself.
        const QString text = DecodeWindows1252(CString(&byte, 1));
        ASSERT_EQ(text.size(), 1) << int(c.byte);
        EXPECT_EQ(text.at(0).unicode(), c.unicode) << int(c.byte);
        CString back;
        ASSERT_TRUE(EncodeWindows1252(text, back)) << int(c.byte);
        EXPECT_EQ(back.str(), std::string(1, byte));
    }
}

TEST(Windows1252, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    CString back;
    ASSERT_TRUE(EncodeWindows1252(DecodeWindows1252(CString(all)), back));
    EXPECT_EQ(back.str(), all);
}

TEST(Windows1252, CharactersOutsideTheCodePageFailAndLeaveTheOutputAlone) {
    // U+0080 fails although byte 0x80 exists, because that byte stands for the euro sign U+20AC.
    // The leading a and x could be encoded, so output written before the failure would show.
    const QString cases[] = {QStringLiteral("a\u0080"), QStringLiteral("\u0100"),
                             QStringLiteral("x\u4E2D"), QStringLiteral("\U0001F600")};
    for (const QString& text : cases) {
        CString out("kept");
        EXPECT_FALSE(EncodeWindows1252(text, out)) << text.toStdString();
        EXPECT_EQ(out, "kept");
    }
}

TEST(Windows1252, TypeableCharacters) {
    // Encodable is not enough: 0x81 round-trips above yet is not typeable, while 0x0178 is,
    // through byte 0x9F.
    const std::pair<char32_t, bool> cases[] = {
        {U'\t', true},  {U'\n', true},  {U'\r', true},   {0x00, false},   {0x1B, false},
        {0x1F, false},  {U' ', true},   {U'~', true},    {0x7F, false},   {0x80, false},
        {0x81, false},  {0x9D, false},  {0x9F, false},   {0xA0, true},    {0xFF, true},
        {0x20AC, true}, {0x0178, true}, {0x0100, false}, {0x4E2D, false}, {0x1F600, false},
    };
    for (const auto& [ch, typeable] : cases)
        EXPECT_EQ(IsTypeableWindows1252(ch), typeable) << std::hex << unsigned(ch);
}

} // namespace
