// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/NumberText.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cfloat>
#include <string>

namespace {

// A case's name spells its text, so that it stays the same from build to build: letters and
// digits as they are, every other character as a word. The verb in front keeps a name of digits
// from reading as a case's number.
std::string NameOf(const char* verb, const char* text) {
    std::string name = verb;
    if (!*text)
        return name + "Empty";
    for (const char* p = text; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        switch (c) {
        case ' ':
            name += "Space";
            break;
        case '\t':
            name += "Tab";
            break;
        case '-':
            name += "Minus";
            break;
        case '+':
            name += "Plus";
            break;
        case '.':
            name += "Dot";
            break;
        case ',':
            name += "Comma";
            break;
        case '$':
            name += "Dollar";
            break;
        default:
            if (std::isalnum(c))
                name += static_cast<char>(c);
            else
                name += "Char" + std::to_string(c);
        }
    }
    return name;
}

// The value counts only where accepted is true; refused rows carry a 0 that is not compared.
struct WholeCase {
    const char* text;
    bool accepted;
    std::int32_t value;
};

class WholeNumberReading : public ::testing::TestWithParam<WholeCase> {};

TEST_P(WholeNumberReading, AcceptsOrRefuses) {
    const WholeCase& c = GetParam();
    // No row expects 777, so a reader that wrote anything before refusing would be noticed.
    std::int32_t value = 777;
    EXPECT_EQ(ReadWholeNumber(CString(c.text), value), c.accepted) << '"' << c.text << '"';
    EXPECT_EQ(value, c.accepted ? c.value : 777) << "a refusal leaves the member alone";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WholeNumberReading,
    ::testing::Values(
        WholeCase{"0", true, 0}, WholeCase{"000", true, 0}, WholeCase{"250", true, 250},
        WholeCase{"  250  ", true, 250}, WholeCase{"\t-12\t", true, -12}, WholeCase{"+7", true, 7},
        WholeCase{"2147483647", true, 2147483647}, WholeCase{"2147483648", true, 2147483647},
        WholeCase{"99999999999999999999999", true, 2147483647},
        WholeCase{"-2147483648", true, -2147483647 - 1},
        WholeCase{"-99999999999", true, -2147483647 - 1}, WholeCase{"", false, 0},
        WholeCase{"   ", false, 0}, WholeCase{"-0", false, 0}, WholeCase{"+0", false, 0},
        WholeCase{"a", false, 0}, WholeCase{"12abc", false, 0}, WholeCase{"1,000", false, 0},
        WholeCase{"0x10", false, 0}, WholeCase{"250 miles", false, 0}, WholeCase{"- 5", false, 0},
        WholeCase{"1.5", false, 0}),
    [](const ::testing::TestParamInfo<WholeCase>& c) {
        return NameOf(c.param.accepted ? "Reads" : "Refuses", c.param.text);
    });

TEST(WholeNumberReading, LooksOnlyAtTheFirst63Characters) {
    std::int32_t value = 0;
    // "12" and 61 blanks fill the 63 characters exactly, so "junk" begins at the 64th and goes
    // unseen. With 60 blanks below, its "j" is the 63rd character and the text is refused.
    const std::string padded = "12" + std::string(61, ' ');
    EXPECT_TRUE(ReadWholeNumber(CString(padded + "junk"), value));
    EXPECT_EQ(value, 12);
    EXPECT_FALSE(ReadWholeNumber(CString("12" + std::string(60, ' ') + "junk"), value));
}

struct AmountCase {
    const char* text;
    bool accepted;
    float value;
};

class AmountReading : public ::testing::TestWithParam<AmountCase> {};

TEST_P(AmountReading, AcceptsOrRefuses) {
    const AmountCase& c = GetParam();
    float value = 77.0f;
    EXPECT_EQ(ReadFieldAmount(CString(c.text), value), c.accepted) << '"' << c.text << '"';
    EXPECT_EQ(value, c.accepted ? c.value : 77.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AmountReading,
    ::testing::Values(AmountCase{"12.50", true, 12.5f}, AmountCase{".5", true, 0.5f},
                      AmountCase{"5.", true, 5.0f}, AmountCase{" 0 ", true, 0.0f},
                      AmountCase{"0.0", true, 0.0f}, AmountCase{"-3.25", true, -3.25f},
                      AmountCase{"+2", true, 2.0f}, AmountCase{"1e3", true, 1000.0f},
                      AmountCase{"2.5E+006", true, 2.5e6f}, AmountCase{"10.10", true, 10.10f},
                      AmountCase{"3.4e38", true, 3.4e38f}, AmountCase{"1e-50", true, 0.0f},
                      AmountCase{"", false, 0}, AmountCase{"$12", false, 0},
                      AmountCase{".0", false, 0}, AmountCase{"-0.0", false, 0},
                      AmountCase{".", false, 0}, AmountCase{"abc", false, 0},
                      AmountCase{"12.5.1", false, 0}, AmountCase{"1e", false, 0},
                      AmountCase{"inf", false, 0}, AmountCase{"nan", false, 0},
                      AmountCase{"0x1p3", false, 0}, AmountCase{"12,50", false, 0},
                      // beyond the range of a float
                      AmountCase{"3.5e38", false, 0}, AmountCase{"-1e39", false, 0},
                      AmountCase{"1e400", false, 0}),
    [](const ::testing::TestParamInfo<AmountCase>& c) {
        return NameOf(c.param.accepted ? "Reads" : "Refuses", c.param.text);
    });

struct FormatCase {
    float value;
    const char* text;
};

class AmountWriting : public ::testing::TestWithParam<FormatCase> {};

TEST_P(AmountWriting, GeneralNotationWithSixDigitsOrAsManyAsTheValueNeeds) {
    EXPECT_EQ(FormatAmount(GetParam().value).str(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, AmountWriting,
    ::testing::Values(FormatCase{0.0f, "0."}, FormatCase{15.0f, "15."}, FormatCase{12.5f, "12.5"},
                      FormatCase{1234.57f, "1234.57"}, FormatCase{1234.567f, "1234.567"},
                      FormatCase{12345.67f, "12345.67"}, FormatCase{0.05f, "5.e-002"},
                      FormatCase{2.5e6f, "2.5e+006"}, FormatCase{0.5f, "0.5"},
                      FormatCase{10.1f, "10.1"}, FormatCase{-12.5f, "-12.5"},
                      FormatCase{123456.0f, "123456."}, FormatCase{1234567.0f, "1.234567e+006"},
                      FormatCase{1.0e6f, "1.e+006"}, FormatCase{999999.5f, "999999.5"},
                      FormatCase{0.0001234f, "1.234e-004"}, FormatCase{3.4e38f, "3.4e+038"},
                      FormatCase{16777216.0f, "1.6777216e+007"}, FormatCase{25.25f, "25.25"}),
    [](const ::testing::TestParamInfo<FormatCase>& c) { return NameOf("Shows", c.param.text); });

// Every amount shown reads back as the very same float, so storing what a field shows unchanged
// never changes the amount.
TEST(AmountWriting, ReadsBackAsTheSameFloat) {
    for (float value : {0.0f, 12.5f, 12345.67f, 99999.99f, 0.05f, 0.1f, 2.5e6f, 99.99f, -0.000123f,
                        8388607.5f, 1.17549435e-38f, 3.40282347e38f, 1.4e-45f}) {
        float back = -1.0f;
        ASSERT_TRUE(ReadFieldAmount(FormatAmount(value), back)) << FormatAmount(value).str();
        EXPECT_EQ(back, value) << FormatAmount(value).str();
    }
}

TEST(WholeNumberWriting, IsPlainDecimal) {
    EXPECT_EQ(FormatWholeNumber(0).str(), "0");
    EXPECT_EQ(FormatWholeNumber(-12).str(), "-12");
    // The lowest value has no positive counterpart in 32 bits, so writing it by negating first
    // would overflow.
    EXPECT_EQ(FormatWholeNumber(-2147483647 - 1).str(), "-2147483648");
}

} // namespace
