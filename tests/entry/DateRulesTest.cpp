// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntryFixture.h"
#include "data/DateText.h"

#include <gtest/gtest.h>

namespace {

TEST(DateText, OnlyLengthAndSlashesCount) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {{"04/18/94", true},  {"ab/cd/ef", true},   {"13/45/xy", true},
                 {"4/18/94", false},  {"04-18-94", false},  {"04/18/1994", false},
                 {"", false},         {"04/18/94 ", false}, {"0418/94/", false},
                 {"04/18-94", false}, {"04-18/94", false}}; // both slashes, not either
    for (const auto& c : cases)
        EXPECT_EQ(IsValidDateText(c.text), c.valid) << '"' << c.text << '"';
}

} // namespace
