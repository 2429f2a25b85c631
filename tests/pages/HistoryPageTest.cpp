// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/HistoryPage.h"
#include "PageFixtures.h"
#include "pages/ListPages.h"
#include "pages/PageFooter.h"
#include "pages/TaxSummary.h"
#include "pages/YearAtGlance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

HistoryRecord Record(const char* when, HistoryWhat what, std::vector<HistoryEntry> entries = {},
                     const QString& note = {}) {
    HistoryRecord record;
    record.when = QDateTime::fromString(QString::fromLatin1(when), Qt::ISODate);
    record.what = what;
    record.note = note;
    record.entries = std::move(entries);
    record.lists = QByteArray(32, 'x');
    return record;
}

HistoryEntry::Fields Trip(const char* date, const char* end) {
    return {{u"date"_s, QString::fromLatin1(date)},
            {u"memo"_s, u"Client visit"_s},
            {u"end"_s, QString::fromLatin1(end)},
            {u"destination"_s, QString()}};
}

// A history that began on a log of the older layout: a late trip added, its end corrected, an
// expense deleted, then a change made outside.
LogHistory SmallHistory() {
    LogHistory history;
    AppendHistoryRecord(history, Record("2027-01-02T09:00:00+01:00", HistoryWhat::add,
                                        {{u"trips"_s, {}, Trip("12/20/26", "1200"), true}}));
    AppendHistoryRecord(
        history, Record("2027-01-03T14:05:00+01:00", HistoryWhat::update,
                        {{u"trips"_s, Trip("12/20/26", "1200"), Trip("12/20/26", "1250"), false}}));
    AppendHistoryRecord(
        history,
        Record(
            "2027-01-04T08:30:00+01:00", HistoryWhat::deletion,
            {{u"expenses"_s,
              {{u"category"_s, u"Tolls"_s}, {u"date"_s, u"01/03/27"_s}, {u"amount"_s, u"4.50"_s}},
              {},
              false}}));
    AppendHistoryRecord(history, Record("2027-01-05T10:00:00+01:00", HistoryWhat::changedOutside,
                                        {}, u"1 trip differs from its history."_s));
    return history;
}

std::vector<QStringList> Cells(const std::vector<HistoryItem>& items) {
    std::vector<QStringList> rows;
    rows.reserve(items.size());
    for (const HistoryItem& item : items)
        rows.push_back(HistoryTableCells(item));
    return rows;
}

// The struck-through pieces of every line, in order.
QStringList Struck(const HistoryLayout& layout) {
    QStringList struck;
    for (const auto& line : layout.lines)
        for (const HistoryPiece& piece : line)
            if (piece.bStruck)
                struck << piece.text;
    return struck;
}

struct HistoryDoc : PagesDoc {
    HistoryDoc() {
        Trip("12/20/26", 1100, 1250, "Client visit");
        m_extension.history = SmallHistory();
    }
};

bool HasText(const CRecordingDC& dc, const std::string& text, bool bStruck) {
    for (const CRecordingDC::Call& call : dc.Calls())
        if (call.kind == CRecordingDC::Call::textOut && call.text.str() == text &&
            call.bStruck == bStruck)
            return true;
    return false;
}

} // namespace

TEST(HistoryPage, EachChangeIsARowTheValuesBeforeStruckThroughAndSaidInWords) {
    const std::vector<HistoryItem> items = HistoryItems(SmallHistory());
    const std::vector<QStringList> expected{
        {QString(), u"history begins 01/02/27; earlier entries have no history"_s, QString(),
         QString()},
        {u"01/02/27 09:00"_s, u"add"_s, u"trip 12/20/26, late"_s,
         u"date 12/20/26; memo Client visit; end 1200"_s},
        {u"01/03/27 14:05"_s, u"update"_s, u"trip 12/20/26"_s,
         u"date 12/20/26; memo Client visit; end 1250, was 1200"_s},
        {u"01/04/27 08:30"_s, u"delete"_s, u"expense 01/03/27"_s,
         u"category was Tolls; date was 01/03/27; amount was 4.50"_s},
        {u"01/05/27 10:00"_s, u"changed outside"_s, QString(),
         u"1 trip differs from its history."_s},
    };
    EXPECT_EQ(Cells(items), expected);
    // The late trip and the change made outside carry the mark; the others do not.
    std::vector<bool> marked;
    marked.reserve(items.size());
    for (const HistoryItem& item : items)
        marked.push_back(item.bMarked);
    EXPECT_EQ(marked, (std::vector<bool>{false, true, false, false, true}));

    const HistoryLayout layout = LayOutHistory(items);
    EXPECT_EQ(Struck(layout), (QStringList{u"1200"_s, u"Tolls"_s, u"01/03/27"_s, u"4.50"_s}));
    // Each row starts a line with its mark; the fields follow on lines of their own, which the
    // paper's width holds.
    ASSERT_EQ(layout.firstLines.size(), items.size());
    EXPECT_EQ(layout.lines[static_cast<std::size_t>(layout.firstLines[1])].front().text, u"!"_s);
    EXPECT_EQ(layout.lines[static_cast<std::size_t>(layout.firstLines[2])].front().text, u" "_s);
    for (const auto& line : layout.lines) {
        qsizetype n = 0;
        for (const HistoryPiece& piece : line)
            n += piece.text.size();
        EXPECT_LE(n, 94);
    }
}

TEST(HistoryPage, ALogCreatedHereOpensWithItsCreationAndALongFieldWraps) {
    LogHistory history;
    AppendHistoryRecord(history, Record("2027-01-02T09:00:00+01:00", HistoryWhat::created));
    AppendHistoryRecord(
        history, Record("2027-01-02T09:05:00+01:00", HistoryWhat::add,
                        {{u"maintenance"_s, {}, {{u"description"_s, QString(200, u'o')}}, false}}));
    const std::vector<HistoryItem> items = HistoryItems(history);
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[0].what, u"log created"_s);
    const HistoryLayout layout = LayOutHistory(items);
    // The header line of each record, and the 212 characters of the field on three lines.
    EXPECT_EQ(layout.lines.size(), 5U);
}

// Text of a layout line without its pieces' marks.
QString LineText(const std::vector<HistoryPiece>& line) {
    QString text;
    for (const HistoryPiece& piece : line)
        text += piece.text;
    return text;
}

TEST(HistoryPage, AChangesNoteStandsOnALineOfItsOwnAboveTheFields) {
    // The change an undo takes back is not one of the trip's fields.
    LogHistory history;
    AppendHistoryRecord(history, Record("2027-01-02T09:00:00+01:00", HistoryWhat::undo,
                                        {{u"trips"_s, {}, Trip("12/20/26", "1200"), false},
                                         {u"trips"_s, {}, Trip("12/21/26", "1300"), false}},
                                        u"Delete Last Entry"_s));
    const HistoryLayout layout = LayOutHistory(HistoryItems(history));
    QStringList lines;
    // After the line that says where the history begins.
    for (std::size_t i = 1; i < layout.lines.size(); ++i)
        lines << LineText(layout.lines[i]).trimmed();
    EXPECT_EQ(lines.join(u'|').toStdString(),
              (QStringList{u"01/02/27 09:00  undo                    trip 12/20/26"_s,
                           u"Delete Last Entry"_s, u"date 12/20/26  memo Client visit  end 1200"_s,
                           u"trip 12/21/26"_s, u"date 12/21/26  memo Client visit  end 1300"_s})
                  .join(u'|')
                  .toStdString());
}

TEST(HistoryPage, ThePrintoutStrikesThroughOnPaperAndNamesTheHashAtEveryPagesFoot) {
    HistoryDoc doc;
    const HistoryLayout layout = LayOutHistory(HistoryItems(doc.History()));
    const std::string footer = "History " + HistoryShortHash(doc).toStdString();
    ASSERT_EQ(footer.size(), 8U + 12U);
    // A page only four lines high: the history takes several.
    const int nPageHeight = 56 + 18 + 4 * 18;
    const int nPages = CountHistoryPages(doc, layout, nPageHeight);
    EXPECT_EQ(nPages, static_cast<int>((layout.lines.size() + 3) / 4));
    bool bStruckSeen = false;
    for (int nPage = 1; nPage <= nPages; ++nPage) {
        CRecordingDC dc(true);
        dc.SetMapMode(MM_LOENGLISH);
        dc.SetClipBox({0, 0, 800, -nPageHeight});
        PrintHistoryPage(dc, doc, layout, nPage, nPageHeight);
        bStruckSeen = bStruckSeen || HasText(dc, "1200", true);
        const CRecordingDC::Call& last = dc.Calls().back();
        EXPECT_EQ(last.text.str(), footer) << "page " << nPage;
        EXPECT_EQ(last.y, -nPageHeight + 16);
        // Every line stays above the foot.
        for (const CRecordingDC::Call& call : dc.Calls()) {
            if (&call != &last) {
                EXPECT_GT(call.y - 16, -nPageHeight + 18) << call.text.str();
            }
        }
    }
    EXPECT_TRUE(bStruckSeen);

    // The window's picture draws the same lines, struck through as on paper, and no foot.
    CRecordingDC screen;
    DrawHistoryScreen(screen, layout);
    EXPECT_TRUE(HasText(screen, "1200", true));
    EXPECT_FALSE(HasText(screen, footer, false));
}

// Every printout of a log with a history names its hash at each page's foot, below every row;
// a log without one prints no foot, its rows down to the page's foot as before.
TEST(HistoryPage, EveryPrintoutNamesTheHistorysHashAtItsFoot) {
    constexpr int nPageHeight = 1050;
    const TaxYearSpan span{2026, {}};
    const CalendarDate today{2027, 1, 5};
    const struct {
        const char* name;
        std::function<void(CDC&, const CTresslinDoc&)> print;
    } printouts[] = {
        {"trips",
         [](CDC& dc, const CTresslinDoc& doc) {
             ListPlace place;
             PrintListPage<CTrip>(dc, doc, {}, 1, nPageHeight, place);
         }},
        {"expenses",
         [](CDC& dc, const CTresslinDoc& doc) {
             ListPlace place;
             PrintListPage<CExpense>(dc, doc, {}, 1, nPageHeight, place);
         }},
        {"maintenance",
         [](CDC& dc, const CTresslinDoc& doc) {
             ListPlace place;
             PrintListPage<CMaintenance>(dc, doc, {}, 1, nPageHeight, place);
         }},
        {"summary", [](CDC& dc, const CTresslinDoc& doc) { PrintSummaryPage(dc, doc); }},
        {"tax",
         [&](CDC& dc, const CTresslinDoc& doc) {
             PrintTaxSummaryPage(dc, ReadTaxPage({&doc}, span, MileageRates{}, today), 1,
                                 nPageHeight);
         }},
        {"year at a glance",
         [&](CDC& dc, const CTresslinDoc& doc) {
             DrawYearAtGlance(dc, doc, ReadGlanceYear(doc, span, {}));
         }},
        {"history",
         [](CDC& dc, const CTresslinDoc& doc) {
             PrintHistoryPage(dc, doc, LayOutHistory(HistoryItems(doc.History())), 1, nPageHeight);
         }},
    };
    HistoryDoc withHistory;
    withHistory.Expense("12/21/26", "Tolls", 4.5f).Service("12/22/26", 1250, "Oil");
    PagesDoc without;
    without.Trip("12/20/26", 1100, 1250, "Client visit")
        .Expense("12/21/26", "Tolls", 4.5f)
        .Service("12/22/26", 1250, "Oil");
    const std::string footer = HistoryFooterText(withHistory).toStdString();
    for (const auto& printout : printouts) {
        SCOPED_TRACE(printout.name);
        CRecordingDC dc(true);
        dc.SetMapMode(MM_LOENGLISH);
        dc.SetClipBox({0, 0, 800, -nPageHeight});
        printout.print(dc, withHistory);
        ASSERT_FALSE(dc.Calls().empty());
        EXPECT_EQ(dc.Calls().back().text.str(), footer);
        EXPECT_EQ(dc.Calls().back().y, -nPageHeight + 16);
        // Nothing else reaches down to the foot's line (a text is 14 units high).
        for (std::size_t i = 0; i + 1 < dc.Calls().size(); ++i) {
            const CRecordingDC::Call& call = dc.Calls()[i];
            const int nLowest =
                call.kind == CRecordingDC::Call::textOut ? call.y - 14 : std::min(call.y, call.y2);
            EXPECT_GE(nLowest, -nPageHeight + 16) << call.text.str();
        }

        CRecordingDC plain(true);
        plain.SetMapMode(MM_LOENGLISH);
        plain.SetClipBox({0, 0, 800, -nPageHeight});
        printout.print(plain, without);
        for (const CRecordingDC::Call& call : plain.Calls())
            EXPECT_NE(call.text.str().rfind("History", 0), 0U) << call.text.str();
    }
    // The foot takes one row of a full page: 56 rows of 18 units below -38 without a history,
    // 55 with one.
    PagesDoc full;
    for (int i = 0; i < 60; ++i)
        full.Trip("12/20/26", i, i + 1);
    const auto firstPageRows = [&] {
        ListPlace place;
        CRecordingDC page(true);
        page.SetClipBox({0, 0, 800, -nPageHeight});
        PrintListPage<CTrip>(page, full, {}, 1, nPageHeight, place);
        int rows = 0;
        for (const CRecordingDC::Call& call : page.Calls())
            rows += call.text.str() == "12/20/26" ? 1 : 0;
        return rows;
    };
    EXPECT_EQ(firstPageRows(), 56);
    full.m_extension.history = SmallHistory();
    EXPECT_EQ(firstPageRows(), 55);
}

// The Trip Log's printout with the earlier values: each corrected trip's values before each
// update, latest first, struck through in the trip's own columns under it; the pages count them.
TEST(HistoryPage, TheTripLogCarriesEachCorrectedTripsEarlierValuesUnderIt) {
    PagesDoc doc;
    doc.Trip("12/20/26", 1100, 1250, "Client visit").Trip("12/21/26", 1250, 1300, "Bank");
    const auto fieldsNow = [&](int i) {
        return TripHistoryFields(*static_cast<const CTrip*>(i == 0 ? doc.m_tripList.GetHead()
                                                                   : doc.m_tripList.GetTail()));
    };
    HistoryEntry::Fields first = fieldsNow(0);
    HistoryEntry::Fields second = first;
    for (auto& [name, text] : first)
        if (name == u"end" || name == u"total")
            text = name == u"end" ? u"1190"_s : u"90"_s;
    for (auto& [name, text] : second)
        if (name == u"end" || name == u"total")
            text = name == u"end" ? u"1200"_s : u"100"_s;
    LogHistory history;
    AppendHistoryRecord(history, Record("2027-01-02T09:00:00+01:00", HistoryWhat::update,
                                        {{u"trips"_s, first, second, false}}));
    AppendHistoryRecord(history, Record("2027-01-03T09:00:00+01:00", HistoryWhat::update,
                                        {{u"trips"_s, second, fieldsNow(0), false}}));
    doc.m_extension.history = history;

    PrintSelection sel;
    sel.m_bEarlier = true;
    CRecordingDC dc(true);
    ListPlace place;
    PrintListPage<CTrip>(dc, doc, sel, 1, 1050, place);
    std::vector<std::string> rows;
    for (const CRecordingDC::Call& call : dc.Calls())
        if (call.kind == CRecordingDC::Call::textOut && call.y <= -38 && call.y > -1000)
            rows.push_back(std::to_string(-call.y) + (call.bStruck ? " struck " : " ") +
                           QString::fromLatin1(call.text.str()).simplified().toStdString());
    EXPECT_EQ(rows, (std::vector<std::string>{"38 12/20/26", "38 Client visit", "38 1100 1250 150",
                                              "56 struck 12/20/26", "56 struck Client visit",
                                              "56 struck 1100 1200 100", "74 struck 12/20/26",
                                              "74 struck Client visit", "74 struck 1100 1190 90",
                                              "92 12/21/26", "92 Bank", "92 1250 1300 50"}));
    // Three rows for the first trip and one for the second: on pages of three rows, two pages.
    const int nThreeRows = 38 + 3 * 18 + 18;
    EXPECT_EQ(CountListPages<CTrip>(doc, sel, nThreeRows), 2);
    EXPECT_EQ(CountListPages<CTrip>(doc, {}, nThreeRows), 1);
    // Page 2 of such pages, after page 1 and on its own, starts with the second trip.
    for (const int nPages : {2, 1}) {
        ListPlace small;
        CRecordingDC page;
        for (int nPage = 3 - nPages; nPage <= 2; ++nPage)
            PrintListPage<CTrip>(page, doc, sel, nPage, nThreeRows, small);
        const auto at = std::ranges::find_if(page.Calls(), [](const CRecordingDC::Call& call) {
            return call.text.str() == "12/21/26";
        });
        ASSERT_NE(at, page.Calls().end());
        EXPECT_EQ(at->y, -38);
    }
}
