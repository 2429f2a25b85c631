// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/CsvImport.h"
#include "data/CsvExport.h"
#include "data/ImportEntries.h"
#include "data/RecordTraits.h"
#include "data/TresslinDoc.h"
#include "support/FixedToday.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// What reading `csv` as a list of `kind` gives, one line each: the entries as the preview shows
// them, then each refusal, the order taken for dates that did not tell, or the file's error.
QStringList Outcome(const char* kind, const QByteArray& csv,
                    std::optional<CsvDateOrder> order = {}) {
    QStringList lines;
    ForRecordKindNamed(QString::fromLatin1(kind), [&]<class Record>() {
        const CCsvImport<Record> import = RecordTraits<Record>::ReadCsv(csv, order);
        if (!import.strError.isEmpty()) {
            lines << import.strError;
            return;
        }
        for (const Record& entry : import.entries)
            lines << RecordTraits<Record>::PreviewText(entry);
        for (const CCsvRefusal& refusal : import.refused)
            lines << u"line %1: %2"_s.arg(refusal.nLine).arg(refusal.strWhy);
        if (import.bDateOrderTaken)
            lines << (import.dateOrder == CsvDateOrder::dayFirst ? u"took dd/mm"_s
                                                                 : u"took mm/dd"_s);
    });
    return lines;
}

// The lines one a line, readable when a check fails.
std::string Lines(const QStringList& lines) {
    return lines.join(u'\n').toStdString();
}

// How a file writes its numbers and dates is decided once from all its cells: decimal marks,
// group marks, currency signs, the order of day and month; what fits neither is refused with
// its line, and so is every value a log cannot hold.
TEST(CsvImport, ReadsEachFileAsItsCellsShowItIsWritten) {
    const FixedToday today{QDate(2027, 1, 2)};
    const QString memo40000(40000, u'x');
    const struct {
        const char* what;
        const char* kind;
        QByteArray csv;
        QStringList outcome;
    } cases[] = {
        {"a whole-dollar currency sheet saved as CSV",
         "expenses",
         "Date,Category,Amount\n2024-01-05,Tolls,\"$1,234\"\n2024-01-06,Tolls,\"$1,951.00\"\n",
         {u"01/05/24: $1234.00, Tolls, "_s, u"01/06/24: $1951.00, Tolls, "_s}},
        {"a comma file has a decimal point; signs before or after, a minus",
         "expenses",
         "Date,Category,Amount\n2024-01-05,Tolls,45.678\n2024-01-06,Tolls,-$4.50\n"
         "2024-01-07,Tolls,7 \xE2\x82\xAC\n2024-01-08,Tolls,\"12,50\"\n2024-01-09,Tolls,1.2.3\n",
         {u"01/05/24: $45.678, Tolls, "_s, u"01/06/24: $-4.50, Tolls, "_s,
          u"01/07/24: $7.00, Tolls, "_s,
          u"line 5: the amount \"12,50\" is not a number with a decimal point, as the file's "
          u"amounts are"_s,
          u"line 6: the amount \"1.2.3\" is not a number with a decimal point, as the file's "
          u"amounts are"_s}},
        {"a European bank export: semicolons, decimal comma, dd.mm.yyyy",
         "expenses",
         "Date;Category;Amount;Notes\r\n31.01.2024;Gas & Oil;12,50 \xE2\x82\xAC;Tank\r\n"
         "01.02.2024;Tolls;1.234,56;\r\n02.02.2024;Tolls;1,234.56;\r\n",
         {u"01/31/24: $12.50, Gas & Oil, Tank"_s, u"02/01/24: $1234.56, Tolls, "_s,
          u"line 4: the amount \"1,234.56\" is not a number with a decimal comma, as the file's "
          u"amounts are"_s}},
        {"a semicolon file whose amounts show a decimal point",
         "expenses",
         "Date;Category;Amount\n2024-01-05;Tolls;1,234.50\n2024-01-06;Tolls;12.5\n"
         "2024-01-07;Tolls;1,000\n",
         {u"01/05/24: $1234.50, Tolls, "_s, u"01/06/24: $12.50, Tolls, "_s,
          u"01/07/24: $1000.00, Tolls, "_s}},
        {"a semicolon file with one comma and no point has a decimal comma",
         "expenses",
         "Date;Category;Amount\n2024-01-05;Tolls;1,234\n",
         {u"01/05/24: $1.234, Tolls, "_s}},
        {"an amount no float holds",
         "expenses",
         "Date,Category,Amount\n2024-01-05,Tolls,1" + QByteArray(50, '0') + "\n",
         {u"line 2: the amount 1"_s + QString(50, u'0') + u" is larger than a log can store"_s}},

        {"a first number above 12 means day first",
         "trips",
         "Date,Start,End\n05/02/24,1,2\n31/01/2024,2,3\n",
         {u"02/05/24: 1 to 2, 1 miles, "_s, u"01/31/24: 2 to 3, 1 miles, "_s}},
        {"a second number above 12 means month first",
         "trips",
         "Date,Start,End\n05/02/24,1,2\n1/31/2024,2,3\n",
         {u"05/02/24: 1 to 2, 1 miles, "_s, u"01/31/24: 2 to 3, 1 miles, "_s}},
        {"both orders in one file",
         "trips",
         "Date,Start,End\n05/02/24,1,2\n31/01/24,2,3\n"
         "2024-03-01,3,4\n01/13/24,4,5\n",
         {u"The file's dates are in two orders: line 3 has the day first (31/01/24), line 5 the "
          u"month first (01/13/24)."_s}},
        {"dates that do not tell are read month first",
         "trips",
         "Date,Start,End\n05/02/24,1,2\n2024-12-31,2,3\n",
         {u"05/02/24: 1 to 2, 1 miles, "_s, u"12/31/24: 2 to 3, 1 miles, "_s, u"took mm/dd"_s}},
        {"with dots, day first",
         "trips",
         "Date;Start;End\n05.02.2024;1;2\n",
         {u"02/05/24: 1 to 2, 1 miles, "_s, u"took dd/mm"_s}},
        {"no calendar day, and no date at all",
         "trips",
         "Date,Start,End\n02/30/2024,1,2\n2025-02-30,1,2\n13/13/24,1,2\nab/cd/ef,1,2\n,1,2\n",
         {u"line 2: the date \"02/30/2024\" is no calendar day"_s,
          u"line 3: the date \"2025-02-30\" is no calendar day"_s,
          u"line 4: the date \"13/13/24\" is no calendar day"_s,
          u"line 5: the date \"ab/cd/ef\" is not yyyy-mm-dd, nor day, month and year in numbers"_s,
          u"line 6: no date"_s}},

        {"odometer readings from 0 to 2,000,000,000",
         "trips",
         "Date,Start,End\n2024-01-05,-2147483648,2147483647\n2024-01-06,0,2000000000\n"
         "2024-01-07,1,2000000001\n2024-01-08,5x0,650\n2024-01-09,\"12,345\",12346\n",
         {u"01/06/24: 0 to 2000000000, 2000000000 miles, "_s,
          u"01/09/24: 12345 to 12346, 1 miles, "_s,
          u"line 2: the starting mileage -2147483648 is not an odometer reading from 0 to "
          u"2,000,000,000"_s,
          u"line 4: the ending mileage 2000000001 is not an odometer reading from 0 to "
          u"2,000,000,000"_s,
          u"line 5: the starting mileage \"5x0\" is not a whole number"_s}},
        {"the distance, when given, is ending minus starting",
         "trips",
         "Date,Start,End,Distance,Memo\n2024-01-05,500,552,52.0,a\n2024-01-06,500,552,52.5,b\n"
         "2024-01-07,500,552,99999999999999999999,c\n2024-01-08,650,600,,\"two\nlines\"\n",
         {u"01/05/24: 500 to 552, 52 miles, a"_s,
          u"line 3: the distance 52.5 is not the ending minus the starting mileage (52)"_s,
          u"line 4: the distance 99999999999999999999 is not the ending minus the starting "
          u"mileage (52)"_s,
          u"line 5: the ending mileage 600 is below the starting mileage 650"_s}},
        {"texts a log can hold",
         "trips",
         "Date,Start,End,Memo\n2024-01-05,1,2," + memo40000.toLatin1() +
             "\n2024-01-06,1,2,\xE2\x82\xAC\xE2\x98\x83\n",
         {u"line 2: the memo is 40000 characters long, more than a log can store (32767)"_s,
          u"line 3: the memo holds a character a log cannot store"_s}},
        {"maintenance odometer and categories",
         "maintenance",
         "date,mileage,service\n2/3/2026,14000,Oil change\n2/4/2026,-1,x\n",
         {u"02/03/26: 14000, Oil change"_s,
          u"line 3: the odometer -1 is not an odometer reading from 0 to 2,000,000,000"_s,
          u"took mm/dd"_s}},
        {"categories",
         "expenses",
         "Date,Category,Cost\n2024-01-05,Snacks,1\n2024-01-06,tolls,1\n2024-01-07,parking,2\n",
         {u"01/06/24: $1.00, Tolls, "_s, u"01/07/24: $2.00, Parking, "_s,
          u"line 2: the category \"Snacks\" is not one of the ten"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lines(Outcome(c.kind, c.csv)), Lines(c.outcome)) << c.what;

    // The user switches the order the file did not tell.
    EXPECT_EQ(Lines(Outcome("trips", "Date,Start,End\n05/02/24,1,2\n", CsvDateOrder::dayFirst)),
              "02/05/24: 1 to 2, 1 miles, \ntook dd/mm");
    // A year outside the hundred years a log's two-digit years name is refused.
    EXPECT_EQ(Lines(Outcome("trips", "Date,Start,End\n12/31/1946,1,2\n2047-01-01,1,2\n")),
              "line 2: the date \"12/31/1946\" is outside the years a log can hold (1947 to 2046)\n"
              "line 3: the date \"2047-01-01\" is outside the years a log can hold (1947 to 2046)");
}

// Every accepted form a tracker writes: header names, separators, encodings, quoting.
TEST(CsvImport, ReadsTheUsualHeadersSeparatorsAndEncodings) {
    const FixedToday today{QDate(2027, 1, 2)};
    const struct {
        QByteArray csv;
        const char* outcome;
    } cases[] = {
        {"Date,Memo,Starting,Ending,Total,Complete\r\n1994-04-18,Client visit,500,650,150,Yes\r\n",
         "04/18/94: 500 to 650, 150 miles, Client visit"},
        {"\xEF\xBB\xBF"
         "date;purpose;start odometer;end odometer\n1994-04-18;Caf\xC3\xA9;500;650\n",
         "04/18/94: 500 to 650, 150 miles, Caf\u00E9"},
        {"DATE,START,END,NOTES\n2005-04-08,10,20,\"a, b\"\n", "04/08/05: 10 to 20, 10 miles, a, b"},
        {"Date,Odometer Start,Odometer End,Description\r\n1994-04-18,500,650,Caf\xE9\r\n",
         "04/18/94: 500 to 650, 150 miles, Caf\u00E9"},
        {"Date,Starting,Ending,Memo\n2046-12-31,1,2,\"say \"\"hi\"\"\"\n\n,,,\n",
         "12/31/46: 1 to 2, 1 miles, say \"hi\""},
        // The kind and destination are shown, so the user sees those columns were read.
        {"Date,Starting,Ending,Memo,Kind,Destination\n2026-12-21,1,2,Shop,Personal,Market St\n"
         "2026-12-22,2,3,Visit,Business,\"Acme, Leeds\"\n2026-12-23,3,4,Home,Commute,\n",
         "12/21/26: 1 to 2, 1 miles, Shop, Personal, to Market St\n"
         "12/22/26: 2 to 3, 1 miles, Visit, to Acme, Leeds\n12/23/26: 3 to 4, 1 miles, Home, "
         "Commute"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lines(Outcome("trips", c.csv)), c.outcome) << c.csv.constData();
}

// Here the whole file fails through strError, unlike a bad row, which is only added to refused.
TEST(CsvImport, AFileWithoutTheNeededColumnsGivesNothing) {
    const struct {
        QByteArray csv;
        QString error;
    } cases[] = {
        {"", u"The file holds no header row."_s},
        {"Date,Memo\n04/18/94,x\n", u"The file has no starting mileage column."_s},
        {"When,Start,End\n04/18/94,1,2\n", u"The file has no date column."_s},
    };
    for (const auto& c : cases) {
        const CCsvImport<CTrip> import = ReadTripsCsv(c.csv);
        EXPECT_EQ(import.strError, c.error) << c.csv.constData();
        EXPECT_TRUE(import.entries.empty());
    }
    // The header alone is enough to report the missing column; no data row is needed.
    EXPECT_EQ(ReadMaintenanceCsv("Date,Description\n").strError,
              u"The file has no odometer column."_s);
}

// What the program exports, imported into a log with empty lists, gives back each entry exactly;
// a date that is no calendar day, which a log read from a file may hold, is refused.
TEST(CsvImport, TakesBackWhatAnExportWrote) {
    CTresslinDoc doc;
    doc.m_tripList.AddTail(new CTrip("12/28/94", 600, 700, 100, "=HYPERLINK(\"x\"), caf\xE9"));
    doc.m_tripList.AddTail(new CTrip("01/03/95", 700, 800, 100, "two\r\nlines"));
    // A trip that went nowhere is a trip the log keeps.
    doc.m_tripList.AddTail(new CTrip("01/03/95", 800, 800, 0, "'=typed"));
    doc.m_tripList.AddTail(new CTrip("02/30/95", 800, 801, 1, "-5 miles"));
    doc.m_expenseList.AddTail(new CExpense("Gas & Oil", "04/18/94", "+tip", 12345.67f));
    doc.m_expenseList.AddTail(new CExpense("Tolls", "04/19/94", "''@", 45.678f));
    doc.m_expenseList.AddTail(new CExpense("Tolls", "04/20/94", "'quoted", 0.1f));
    doc.m_expenseList.AddTail(new CExpense("Other", "04/31/94", "", 2.5f));
    doc.m_maintList.AddTail(new CMaintenance("04/20/94", "@home", 730));
    doc.m_maintList.AddTail(new CMaintenance("04/21/94", "Oil change", 740));

    const auto expectBack = [&doc]<class Record>(int nRefusedLine) {
        const CCsvImport<Record> import = RecordTraits<Record>::ReadCsv(ListCsv<Record>(doc), {});
        std::vector<int> refused;
        for (const CCsvRefusal& refusal : import.refused)
            refused.push_back(refusal.nLine);
        EXPECT_EQ(refused, nRefusedLine ? std::vector{nRefusedLine} : std::vector<int>{});
        std::size_t i = 0;
        for (const Record& was : Records<Record>(doc)) {
            if (!ReadCalendarDate(RecordTraits<Record>::Date(was)))
                continue;
            ASSERT_LT(i, import.entries.size());
            EXPECT_TRUE(SameFields(import.entries[i], was))
                << RecordTraits<Record>::PreviewText(import.entries[i]).toStdString();
            ++i;
        }
        EXPECT_EQ(i, import.entries.size());
    };
    // The memo of two lines makes the trip of 02/30/95 start on line 6.
    expectBack.operator()<CTrip>(6);
    expectBack.operator()<CExpense>(5);
    expectBack.operator()<CMaintenance>(0);
    EXPECT_TRUE(ListCsv<CExpense>(doc).contains("\r\n1994-04-19,Tolls,45.678,'''@\r\n"));
}

// Only a regular file of at most 64 MB is read; anything else is refused before it is read.
TEST(CsvImport, ReadsRegularFilesOfUpTo64MegabytesOnly) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(u"fifo.csv"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString big = dir.filePath(u"big.csv"_s);
    const QString limit = dir.filePath(u"limit.csv"_s);
    for (const auto& [path, size] :
         {std::pair(big, csvFileLimit + 1), std::pair(limit, csvFileLimit)}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(size));
    }
    const struct {
        QString path;
        QString error;
    } cases[] = {
        {u"/dev/zero"_s,
         u"/dev/zero\nThis is not a regular file: only a regular file can be imported."_s},
        {fifo, fifo + u"\nThis is not a regular file: only a regular file can be imported."_s},
        {dir.path(),
         dir.path() + u"\nThis is not a regular file: only a regular file can be imported."_s},
        {big, big + u"\nThe file is larger than 64 MB, more than an import reads."_s},
        {dir.filePath(u"none.csv"_s),
         dir.filePath(u"none.csv"_s) + u"\nThe file cannot be read: No such file or directory."_s},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_EQ(ReadCsvFile(c.path, error), std::nullopt) << c.path.toStdString();
        EXPECT_EQ(error, c.error);
    }
    QString error;
    const std::optional<QByteArray> bytes = ReadCsvFile(limit, error);
    ASSERT_TRUE(bytes) << error.toStdString();
    EXPECT_EQ(bytes->size(), csvFileLimit);
}

} // namespace
