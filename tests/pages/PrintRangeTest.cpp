// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/PrintRange.h"

#include <gtest/gtest.h>

namespace {

// The program's date order, both bounds inclusive.
TEST(PrintRange, TakesDatesInTheDateOrderBothBoundsIncluded) {
    const struct {
        const char* date;
        const char* begin;
        const char* end;
        bool in;
    } cases[] = {
        // The first quarter of 1994 only.
        {"01/01/94", "01/01/94", "03/31/94", true},
        {"03/31/94", "01/01/94", "03/31/94", true},
        {"02/15/94", "01/01/94", "03/31/94", true},
        {"02/15/93", "01/01/94", "03/31/94", false},
        {"04/01/94", "01/01/94", "03/31/94", false},
        // Across a year end.
        {"12/01/93", "12/01/93", "01/31/94", true},
        {"01/31/94", "12/01/93", "01/31/94", true},
        {"11/30/93", "12/01/93", "01/31/94", false},
        {"02/01/94", "12/01/93", "01/31/94", false},
        // Across the century: 69 to 99 are 19yy, 00 to 68 are 20yy.
        {"06/15/00", "01/01/99", "12/31/00", true},
        {"06/15/01", "01/01/99", "12/31/00", false},
        {"12/31/68", "01/01/69", "12/31/99", false},
        {"06/15/69", "01/01/69", "12/31/99", true},
        // Equal bounds; a beginning after the ending.
        {"04/18/94", "04/18/94", "04/18/94", true},
        {"04/19/94", "04/18/94", "04/18/94", false},
        {"02/15/94", "03/31/94", "01/01/94", false},
        // A day no month has is compared by its numbers: through 02/31 is through February.
        {"02/29/96", "01/01/97", "12/31/97", false},
        {"02/29/00", "02/28/00", "03/01/00", true},
        {"02/29/97", "01/01/98", "12/31/98", false},
        {"02/15/94", "01/01/94", "02/31/94", true},
        {"02/15/95", "01/01/94", "02/31/94", false},
        {"03/01/94", "01/01/94", "02/31/94", false},
        {"13/01/94", "12/01/94", "12/31/94", false},
        // A bound without leading zeros is compared as text: it sorts after every mm/dd/yy.
        {"12/31/94", "4/5/94", "12/31/99", false},
        {"02/15/93", "01/01/94", "4/5/94", false},
        {"4/5/94", "4/5/94", "4/5/94", true},
        // Texts that are no dates; empty bounds.
        {"ab/cd/ef", "01/01/94", "12/31/94", false},
        {"01/01/94", "", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CPrintRange(c.begin, c.end).Contains(c.date), c.in)
            << c.date << " in " << c.begin << ".." << c.end;
}

} // namespace
