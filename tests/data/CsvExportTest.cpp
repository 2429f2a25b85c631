// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/CsvExport.h"
#include "LogFixtures.h"
#include "platform/core/FileLayer.h"
#include "support/FailingFileLayer.h"
#include "support/FixedToday.h"
#include "support/MessageRecorder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// The row of a one-trip log after the header row.
QByteArray TripRow(const CString& date, const CString& memo) {
    CTresslinDoc doc;
    doc.m_tripList.AddTail(new CTrip(date, 500, 650, 150, memo));
    const QByteArray csv = ListCsv<CTrip>(doc);
    const QByteArray header = "\xEF\xBB\xBF"
                              "Date,Memo,Starting,Ending,Total,Complete,Kind,Destination\r\n";
    EXPECT_TRUE(csv.startsWith(header)) << csv.constData();
    return csv.mid(header.size());
}

TEST(CsvExport, QuotesOnlyWhatNeedsItAndWritesUtf8) {
    const struct {
        CString memo;
        QByteArray field;
    } cases[] = {
        {"Client visit", "Client visit"},
        {"", ""},
        {"Smith, Jones", "\"Smith, Jones\""},
        {"the \"big\" one", "\"the \"\"big\"\" one\""},
        {"\"", "\"\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"lone\rreturn", "\"lone\rreturn\""},
        {"lone\nfeed", "\"lone\nfeed\""},
        {"caf\xE9", "caf\xC3\xA9"},
        // 0x80 to 0x9F: the euro, the ellipsis, S caron, Y diaeresis, and an unassigned byte
        {"\x80\x85\x8A\x9F\x81", "\xE2\x82\xAC\xE2\x80\xA6\xC5\xA0\xC5\xB8\xC2\x81"},
        {"\x93quoted\x94, too", "\"\xE2\x80\x9Cquoted\xE2\x80\x9D, too\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TripRow("04/18/94", c.memo),
                  "1994-04-18," + c.field + ",500,650,150,Yes,Business,\r\n")
            << c.memo.GetString();
}

TEST(CsvExport, TextsThatLookLikeFormulasGetAnApostropheAndNumbersNever) {
    const struct {
        CString memo;
        QByteArray field;
    } cases[] = {
        {"=1+1", "'=1+1"},
        {"=HYPERLINK(\"http://x\",\"click\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"click\"\")\""},
        {"+1", "'+1"},
        {"-5 miles", "'-5 miles"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\ttab", "'\ttab"},
        {"\rreturn", "\"'\rreturn\""},
        {"a=b", "a=b"},
        {" =1", " =1"},
        {"'quoted", "'quoted"},
        {"\n=1", "\"\n=1\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TripRow("04/18/94", c.memo),
                  "1994-04-18," + c.field + ",500,650,150,Yes,Business,\r\n")
            << c.memo.GetString();

    // A date kept as text is a text; a negative mileage or amount is a number.
    EXPECT_EQ(TripRow("-4/18/94", "m"), "'-4/18/94,m,500,650,150,Yes,Business,\r\n");
    CTresslinDoc doc;
    doc.m_tripList.AddTail(new CTrip("=1", -20, -10, 10, "m"));
    doc.m_expenseList.AddTail(new CExpense("-Tolls", "@", "+back", -3.5f));
    doc.m_maintList.AddTail(new CMaintenance("04/18/94", "=A1", -1));
    EXPECT_TRUE(ListCsv<CTrip>(doc).endsWith("'=1,m,-20,-10,10,Yes,Business,\r\n"));
    EXPECT_TRUE(ListCsv<CExpense>(doc).endsWith("'@,'-Tolls,-3.50,'+back\r\n"));
    EXPECT_TRUE(ListCsv<CMaintenance>(doc).endsWith("1994-04-18,-1,'=A1\r\n"));
}

TEST(CsvExport, CalendarDatesBecomeIsoAndOtherDatesStandAsTheyAre) {
    const FixedToday today{QDate(2027, 1, 2)};
    const struct {
        CString date;
        QByteArray field;
    } cases[] = {
        {"04/18/94", "1994-04-18"},   {"01/01/69", "1969-01-01"},
        {"12/31/68", "1968-12-31"},   {"02/29/96", "1996-02-29"},
        {"01/01/47", "1947-01-01"},   {"12/31/46", "2046-12-31"},
        {"02/30/94", "02/30/94"},     {"13/01/94", "13/01/94"},
        {"4/18/94", "4/18/94"},       {"", ""},
        {"0,/18/94", "\"0,/18/94\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TripRow(c.date, "m"), c.field + ",m,500,650,150,Yes,Business,\r\n")
            << c.date.GetString();
}

TEST(CsvExport, EachListWithItsHeaderRow) {
    CTresslinDoc doc;
    FillExample(doc);
    auto* pOpen = new CTrip("04/20/94", 730, 0, 0, "Open");
    doc.m_tripList.AddTail(pOpen);
    pOpen->m_bComplete = 0;
    doc.m_expenseList.AddTail(new CExpense("Tolls", "xx/yy/zz", "Bridge\r\nback", 12.345f));
    doc.m_expenseList.AddTail(new CExpense("", "05/01/94", "", -3.999f));
    doc.m_maintList.AddTail(new CMaintenance("05/02/94", "Tires, all four", -1));

    const QByteArray bom = "\xEF\xBB\xBF";
    EXPECT_EQ(ListCsv<CTrip>(doc),
              bom + "Date,Memo,Starting,Ending,Total,Complete,Kind,Destination\r\n"
                    "1994-04-18,Client visit,500,650,150,Yes,Business,\r\n"
                    "1994-04-19,Supplier,650,730,80,Yes,Business,\r\n"
                    "1994-04-20,Open,730,0,0,No,Business,\r\n");
    EXPECT_EQ(ListCsv<CExpense>(doc), bom + "Date,Category,Amount,Notes\r\n"
                                            "1994-04-18,Gas & Oil,25.00,Fill-up\r\n"
                                            "xx/yy/zz,Tolls,12.345,\"Bridge\r\nback\"\r\n"
                                            "1994-05-01,,-3.999,\r\n");
    EXPECT_EQ(ListCsv<CMaintenance>(doc), bom + "Date,Odometer,Description\r\n"
                                                "1994-04-20,730,Oil change\r\n"
                                                "1994-05-02,-1,\"Tires, all four\"\r\n");

    CTresslinDoc empty;
    EXPECT_EQ(ListCsv<CMaintenance>(empty), bom + "Date,Odometer,Description\r\n");
}

// Fails every write with a full disk.
TEST(CsvExport, SavesAsALogIsSavedAndLeavesTheOldFileWholeOnFailure) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("trips.csv"));
    MessageRecorder messages;
    EXPECT_TRUE(CDocument::SaveFile(path, "Date\r\nx\r\n"));
    {
        // The result of Replace is named so that it lives through the SaveFile below; an unnamed
        // one would be destroyed at the end of this statement.
        const auto full = CDocument::FileLayerSeam().Replace(
            std::make_shared<CFailingLayer>(CFailingLayer::write, 1, ENOSPC));
        EXPECT_FALSE(CDocument::SaveFile(path, "Date\r\ny\r\n"));
    }

    // The recorder was set up before both saves, so this one text also shows that the successful
    // save reported nothing.
    EXPECT_EQ(messages.Texts(),
              std::vector<QString>{QStringLiteral("Destination disk drive is full.")});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "Date\r\nx\r\n");
    // Hidden files are listed too, so a temporary file left behind by the failed save would be
    // found.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("trips.csv")});
}

} // namespace
