// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/String.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// Lengths on both sides of the text a string holds inside itself.
const std::size_t kLengths[] = {0, 1, 15, 16, 30, 31, 32, 300};

std::string Text(std::size_t n, char first) {
    std::string s;
    // Letters repeat after 23, so the starts 'a' and 'A' give a to w and A to W: old and new
    // content share no letter, and leftovers show.
    for (std::size_t i = 0; i < n; ++i)
        s += static_cast<char>(first + static_cast<char>(i % 23));
    return s;
}

void ExpectHolds(const CString& s, const std::string& text) {
    EXPECT_EQ(s.str(), text);
    EXPECT_EQ(s.GetLength(), static_cast<int>(text.size()));
    EXPECT_EQ(s.GetString()[text.size()], '\0') << "the bytes end with a 0";
}

TEST(String, CopyMoveAndAssignBetweenShortAndLongTexts) {
    for (const std::size_t from : kLengths) {
        for (const std::size_t to : kLengths) {
            SCOPED_TRACE(std::to_string(from) + " over " + std::to_string(to));
            const std::string a = Text(from, 'a');
            const std::string b = Text(to, 'A');

            CString copied(b.data(), b.size());
            const CString source(a.data(), a.size());
            copied = source;
            ExpectHolds(copied, a);
            ExpectHolds(source, a);

            CString moved(b.data(), b.size());
            CString donor(a.data(), a.size());
            moved = std::move(donor);
            ExpectHolds(moved, a);
            // A moved-from string is empty, and usable.
            ExpectHolds(donor, ""); // NOLINT(bugprone-use-after-move)
            donor.Assign(b.data(), b.size());
            ExpectHolds(donor, b);

            CString built(std::move(moved));
            ExpectHolds(built, a);
            ExpectHolds(moved, ""); // NOLINT(bugprone-use-after-move)

            CString joined(b.data(), b.size());
            joined += source;
            ExpectHolds(joined, b + a);
        }
    }
}

TEST(String, HoldsAnyByteAndOrdersBytesUnsigned) {
    // The length 3 has to be given, as the text would otherwise end at its 0 byte.
    const std::string bytes("a\0\xFF", 3);
    const CString s(bytes.data(), bytes.size());
    ExpectHolds(s, bytes);
    // As an unsigned byte 0x80 is 128, above 127; as a signed one it would be -128 and sort first.
    EXPECT_EQ(CString("\x80").Compare(CString("\x7F")), 1);
    EXPECT_EQ(CString("04/18/94").Compare(CString("04/18/94")), 0);
    EXPECT_EQ(CString("04/18").Compare(CString("04/18/94")), -1);
}

TEST(String, AssigningPartOfItselfKeepsTheBytes) {
    for (const std::size_t n : kLengths) {
        const std::string text = Text(n, 'a');
        CString s(text.data(), text.size());
        if (n > 1) {
            // Source and target overlap, and the lengths 16 and 32 also shrink to 15 and 31 here.
            s.Assign(s.GetString() + 1, n - 1);
            ExpectHolds(s, text.substr(1));
        }
        CString& same = s;
        s = same;
        // A move from another string empties it; here source and target are one, so the bytes must
        // stay.
        s = std::move(same);
        ExpectHolds(s, n > 1 ? text.substr(1) : text);
    }
}

TEST(String, FormatWritesTextsOfAnyLength) {
    CString s;
    s.Format("%5.2f", 45.5);
    ExpectHolds(s, "45.50");
    s.Format("%s", std::string(100, 'x').c_str());
    ExpectHolds(s, std::string(100, 'x'));
    // 25.00 has five characters, so a width of 10 puts five spaces before it.
    s.Format("$%10.2f", 25.0);
    ExpectHolds(s, "$     25.00");
}

} // namespace
