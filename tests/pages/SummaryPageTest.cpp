// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageFixtures.h"
#include "pages/ListPages.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

std::vector<std::string> Summary(const CTresslinDoc& doc) {
    CRecordingDC dc(true);
    PrintSummaryPage(dc, doc);
    return Drawn(dc);
}

TEST(SummaryPage, DrawsTheVehicleAndTotalsAsTheyStand) {
    PagesDoc doc;
    doc.m_strYear = "1994";
    doc.m_strMake = "Lumo";
    doc.m_strModel = "Vester";
    doc.m_lMilesToDate = 230;
    doc.m_lBusinessMileage = 150;
    doc.m_strBusinessPct = "65.22";
    doc.m_strExpenseTotal = "$     25.00";
    EXPECT_THAT(
        Summary(doc),
        ElementsAre("P 350 0 MILEAGE LOG", "P 300 -36 Vehicle Information",
                    "P line 300 -54 500 -54", "P 0 -72 Year : 1994", "P 0 -92 Make : Lumo",
                    "P 0 -112 Model : Vester",
                    "P 0 -132 Miles To Date : 230                Total Expenses : $     25.00",
                    "P 0 -152 Business Mileage : 150             Business Use Pct : 65.22 %"));
}

// A new log: empty texts print their labels alone; numbers pad to nine characters, longer
// ones push the rest of the line right.
TEST(SummaryPage, ShortAndLongValues) {
    PagesDoc doc;
    doc.m_lMilesToDate = 1234567890;
    doc.m_lBusinessMileage = -5;
    const auto lines = Summary(doc);
    // The rule under the second heading is a recorded call too, at index 2, so the vehicle lines
    // start at index 3. The check ends the test before an index could run past the end.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[3], "P 0 -72 Year : ");
    EXPECT_EQ(lines[5], "P 0 -112 Model : ");
    EXPECT_EQ(lines[6], "P 0 -132 Miles To Date : 1234567890          Total Expenses : ");
    EXPECT_EQ(lines[7], "P 0 -152 Business Mileage : -5              Business Use Pct : 00.00 %");
}

} // namespace
