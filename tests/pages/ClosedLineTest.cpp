// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageFixtures.h"
#include "pages/ListPages.h"
#include "pages/TaxSummary.h"
#include "pages/YearAtGlance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

constexpr int letterHeight = 1050;
const std::string closedText = "Entries through 12/31/94 are closed.";

bool IsClosedLine(const std::string& line) {
    return line.ends_with(" " + closedText);
}

// What a printout draws; for a page whose rows flow, the texts alone, since the line moves the
// rows under it down.
std::vector<std::string> Drawing(const std::function<void(CDC&)>& print, bool bFlows) {
    CRecordingDC dc(true);
    print(dc);
    if (!bFlows)
        return Drawn(dc);
    std::vector<std::string> texts;
    for (const CRecordingDC::Call& call : dc.Calls())
        if (call.kind == CRecordingDC::Call::textOut)
            texts.push_back(" " + call.text.str());
    return texts;
}

// Every printout of a log carries the line once a period is closed, and is otherwise what it
// is without one, so a log with no closed period prints as it always has.
TEST(ClosedLine, EveryPrintoutCarriesItOnlyWhenAPeriodIsClosed) {
    PagesDoc doc;
    doc.Trip("12/30/94", 100, 150, "Closed").Trip("01/02/95", 150, 190, "Open");
    doc.Expense("01/03/95", "Tolls", 2.5f).Service("01/04/95", 190, "Oil");
    doc.RecalcTotals();
    const struct {
        const char* what;
        std::function<void(CDC&)> print;
        bool bFlows = false;
    } printouts[] = {
        {"summary", [&](CDC& dc) { PrintSummaryPage(dc, doc); }},
        {"trip log",
         [&](CDC& dc) {
             ListPlace place;
             PrintListPage<CTrip>(dc, doc, {}, 1, letterHeight, place);
         }},
        {"expense log",
         [&](CDC& dc) {
             ListPlace place;
             PrintListPage<CExpense>(dc, doc, {}, 1, letterHeight, place);
         }},
        {"maintenance log",
         [&](CDC& dc) {
             ListPlace place;
             PrintListPage<CMaintenance>(dc, doc, {}, 1, letterHeight, place);
         }},
        {"tax summary",
         [&](CDC& dc) {
             TaxYearSpan span;
             span.nYear = 1995;
             MileageRates rates;
             rates.dBusiness = 0.3;
             PrintTaxSummaryPage(dc, ReadTaxPage({&doc}, span, rates, {1995, 6, 1}), 1, 100000);
         },
         true},
        {"year at a glance",
         [&](CDC& dc) {
             DrawYearAtGlance(dc, doc, ReadGlanceYear(doc, {1995, {}}, {}));
         }},
    };
    for (const auto& printout : printouts) {
        SCOPED_TRACE(printout.what);
        doc.m_extension.closedThrough.Empty();
        const std::vector<std::string> open = Drawing(printout.print, printout.bFlows);
        EXPECT_EQ(std::ranges::count_if(open, IsClosedLine), 0);

        doc.m_extension.closedThrough = "12/31/94";
        std::vector<std::string> closed = Drawing(printout.print, printout.bFlows);
        EXPECT_EQ(std::ranges::count_if(closed, IsClosedLine), 1);
        std::erase_if(closed, IsClosedLine);
        EXPECT_EQ(closed, open);
    }
}

// On a full page the line stands under the last row, inside the page: one row fewer fits.
TEST(ClosedLine, AFullListPageKeepsARowsRoomForIt) {
    PagesDoc doc;
    // Two full pages without the line.
    for (int i = 0; i < 112; ++i)
        doc.Trip("01/02/95", i, i + 1);
    EXPECT_EQ(CountListPages<CTrip>(doc, {}, letterHeight), 2);
    doc.m_extension.closedThrough = "12/31/94";
    EXPECT_EQ(CountListPages<CTrip>(doc, {}, letterHeight), 3);

    CRecordingDC dc(true);
    ListPlace place;
    PrintListPage<CTrip>(dc, doc, {}, 1, letterHeight, place);
    int nLowestRow = 0;
    int nLineY = 1;
    for (const CRecordingDC::Call& call : dc.Calls()) {
        if (call.kind != CRecordingDC::Call::textOut)
            continue;
        if (call.text.str() == closedText)
            nLineY = call.y;
        else
            nLowestRow = std::min(nLowestRow, call.y);
    }
    EXPECT_LT(nLineY, nLowestRow);
    EXPECT_GE(nLineY - 18, -letterHeight);
}

} // namespace
