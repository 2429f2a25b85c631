#include "data/CsvImport.h"
#include "data/CsvExport.h"
#include "data/ImportEntries.h"
#include "data/RecordTraits.h"
#include "data/TresslinDoc.h"
#include "support/FixedToday.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

std::string Text(const CString& s) {
    return std::string(s.GetString(), static_cast<std::size_t>(s.GetLength()));
}

// Every accepted form a tracker writes: header names, separators, encodings, date forms.
TEST(CsvImport, ReadsTripsFromTheUsualHeadersSeparatorsAndDateForms) {
    const FixedToday today{QDate(2027, 1, 2)};
    const struct {
        const char* csv;
        const char* date;
        int start;
        int end;
        const char* memo;
    } cases[] = {
        {"Date,Memo,Starting,Ending,Total,Complete\r\n1994-04-18,Client visit,500,650,150,Yes\r\n",
         "04/18/94", 500, 650, "Client visit"},
        {"\xEF\xBB\xBF"
         "date;purpose;start odometer;end odometer\n04/18/1994;Caf\xC3\xA9;500;650\n",
         "04/18/94", 500, 650, "Caf\xE9"},
        {"DATE,START,END,NOTES\n4/8/2005,10,20,\"a, b\"\n", "04/08/05", 10, 20, "a, b"},
        {"Date,Odometer Start,Odometer End,Description\r\n04/18/94,500,650,Caf\xE9\r\n", "04/18/94",
         500, 650, "Caf\xE9"},
        {"Date,Starting,Ending,Memo\n12/31/68,1,2,\"two\r\nlines\"\n", "12/31/68", 1, 2,
         "two\r\nlines"},
        {"Date,Starting,Ending,Memo\n2046-12-31,1,2,'=1+1\n", "12/31/46", 1, 2, "=1+1"},
        {"Date,Starting,Ending,Memo\nab/cd/ef,1,2,\"say \"\"hi\"\"\"\n\n,,,\n", "ab/cd/ef", 1, 2,
         "say \"hi\""},
    };
    for (const auto& c : cases) {
        const CCsvImport<CTrip> import = ReadTripsCsv(c.csv);
        ASSERT_EQ(import.strError, QString()) << c.csv;
        ASSERT_EQ(import.refused.size(), 0u) << c.csv << import.refused[0].strWhy.toStdString();
        ASSERT_EQ(import.entries.size(), 1u) << c.csv;
        const CTrip& trip = import.entries[0];
        EXPECT_EQ(Text(trip.m_strDate), c.date) << c.csv;
        EXPECT_EQ(trip.m_lStartMileage, c.start) << c.csv;
        EXPECT_EQ(trip.m_lEndMileage, c.end) << c.csv;
        EXPECT_EQ(trip.m_lTotalMileage, c.end - c.start) << c.csv;
        EXPECT_EQ(trip.m_bComplete, 1) << c.csv;
        EXPECT_EQ(Text(trip.m_strMemo), c.memo) << c.csv;
    }
}

// Each refusal names the row's line; the other rows still come in.
TEST(CsvImport, RefusesRowsThatCannotBeEntriesAndSaysWhy) {
    const struct {
        const char* csv;
        int line;
        const char* why;
    } trips[] = {
        {"Date,Start,End\n,500,650\n", 2, "no date"},
        {"Date,Start,End\n2025-02-30,500,650\n", 2,
         "the date \"2025-02-30\" is not yyyy-mm-dd, mm/dd/yy, mm/dd/yyyy or m/d/yyyy"},
        {"Date,Start,End\n01/01/2070,500,650\n", 2,
         "the date \"01/01/2070\" is not yyyy-mm-dd, mm/dd/yy, mm/dd/yyyy or m/d/yyyy"},
        {"Date,Start,End\n04/18/94,500,400\n", 2,
         "the ending mileage 400 is below the starting mileage 500"},
        {"Date,Start,End\n04/18/94,5x0,650\n", 2, "the starting mileage is not a whole number"},
        {"Date,Start,End,Distance\n04/18/94,500,650,140\n", 2,
         "the distance 140 is not the ending minus the starting mileage (150)"},
        {"Date,Start,End,Memo\n04/18/94,500,650,\"two\nlines\"\n04/19/94,650,600,x\n", 4,
         "the ending mileage 600 is below the starting mileage 650"},
        {"Date,Start,End,Memo\n04/18/94,500,650,\xE2\x82\xAC\xE2\x98\x83\n", 2,
         "the memo holds a character a log cannot store"},
    };
    for (const auto& c : trips) {
        const CCsvImport<CTrip> import = ReadTripsCsv(c.csv);
        ASSERT_EQ(import.refused.size(), 1u) << c.csv;
        EXPECT_EQ(import.refused[0].nLine, c.line) << c.csv;
        EXPECT_EQ(import.refused[0].strWhy.toStdString(), c.why) << c.csv;
    }
    const CCsvImport<CExpense> expenses =
        ReadExpensesCsv("Date,Category,Cost,Notes\n04/18/94,Snacks,1,x\n04/18/94,Tolls,"
                        "one,x\n04/18/94,tolls,$2.50,ok\n");
    ASSERT_EQ(expenses.refused.size(), 2u);
    EXPECT_EQ(expenses.refused[0].strWhy, u"the category \"Snacks\" is not one of the nine"_s);
    EXPECT_EQ(expenses.refused[1].strWhy, u"the amount \"one\" is not a number"_s);
    ASSERT_EQ(expenses.entries.size(), 1u);
    EXPECT_EQ(Text(expenses.entries[0].m_strCategory), "Tolls");
    EXPECT_EQ(expenses.entries[0].m_fAmount, 2.5f);
}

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
    EXPECT_EQ(ReadMaintenanceCsv("Date,Description\n").strError,
              u"The file has no odometer column."_s);
}

// Semicolon files from a decimal-comma spreadsheet, and Windows-1252 text.
TEST(CsvImport, ReadsExpensesAndMaintenanceInEitherEncoding) {
    const CCsvImport<CExpense> expenses =
        ReadExpensesCsv("Date;Category;Amount;Notes\r\n18.04.1994;Other;1;x\r\n"
                        "1994-04-18;Gas & Oil;12,50;Caf\xE9\r\n");
    ASSERT_EQ(expenses.entries.size(), 1u);
    ASSERT_EQ(expenses.refused.size(), 1u);
    EXPECT_EQ(expenses.refused[0].nLine, 2);
    EXPECT_EQ(expenses.entries[0].m_fAmount, 12.5f);
    EXPECT_EQ(Text(expenses.entries[0].m_strNotes), "Caf\xE9");

    const CCsvImport<CMaintenance> service =
        ReadMaintenanceCsv("date,mileage,service\n2/3/2026,14000,Oil change\n");
    ASSERT_EQ(service.entries.size(), 1u);
    EXPECT_EQ(Text(service.entries[0].m_strDate), "02/03/26");
    EXPECT_EQ(service.entries[0].m_lMileage, 14000);
    EXPECT_EQ(Text(service.entries[0].m_strDescription), "Oil change");
}

// What the program exports, imported into a log with empty lists, gives back each list field
// for field.
TEST(CsvImport, TakesBackWhatAnExportWrote) {
    CTresslinDoc doc;
    doc.m_tripList.AddTail(new CTrip("12/28/94", 600, 700, 100, "=HYPERLINK(\"x\"), caf\xE9"));
    doc.m_tripList.AddTail(new CTrip("01/03/95", 700, 800, 100, "two\r\nlines"));
    // A trip that went nowhere is a trip the log keeps.
    doc.m_tripList.AddTail(new CTrip("01/03/95", 800, 800, 0, ""));
    doc.m_tripList.AddTail(new CTrip("13/01/95", 800, 801, 1, "-5 miles"));
    doc.m_expenseList.AddTail(new CExpense("Gas & Oil", "04/18/94", "+tip", 12345.67f));
    doc.m_expenseList.AddTail(new CExpense("Other", "04/31/94", "", 0.1f));
    doc.m_maintList.AddTail(new CMaintenance("04/20/94", "@home", 730));
    doc.m_maintList.AddTail(new CMaintenance("04/21/94", "Oil change", 740));

    CTresslinDoc back;
    const CCsvImport<CTrip> trips = ReadTripsCsv(ListCsv<CTrip>(doc));
    const CCsvImport<CExpense> expenses = ReadExpensesCsv(ListCsv<CExpense>(doc));
    const CCsvImport<CMaintenance> service = ReadMaintenanceCsv(ListCsv<CMaintenance>(doc));
    ASSERT_TRUE(trips.refused.empty()) << trips.refused[0].strWhy.toStdString();
    ASSERT_TRUE(expenses.refused.empty());
    ASSERT_TRUE(service.refused.empty());
    ASSERT_TRUE(AddEntries(back, trips.entries));
    ASSERT_TRUE(AddEntries(back, expenses.entries));
    ASSERT_TRUE(AddEntries(back, service.entries));
    ASSERT_EQ(back.m_tripList.GetCount(), doc.m_tripList.GetCount());
    ASSERT_EQ(back.m_expenseList.GetCount(), doc.m_expenseList.GetCount());
    ASSERT_EQ(back.m_maintList.GetCount(), doc.m_maintList.GetCount());

    POSITION pos = doc.m_tripList.GetHeadPosition();
    for (const CTrip& trip : Records<CTrip>(back)) {
        const auto& was = static_cast<const CTrip&>(*doc.m_tripList.GetNext(pos));
        EXPECT_EQ(Text(trip.m_strDate), Text(was.m_strDate));
        EXPECT_EQ(Text(trip.m_strMemo), Text(was.m_strMemo));
        EXPECT_EQ(trip.m_lStartMileage, was.m_lStartMileage);
        EXPECT_EQ(trip.m_lEndMileage, was.m_lEndMileage);
        EXPECT_EQ(trip.m_lTotalMileage, was.m_lTotalMileage);
        EXPECT_EQ(trip.m_bComplete, was.m_bComplete);
    }
    pos = doc.m_expenseList.GetHeadPosition();
    for (const CExpense& expense : Records<CExpense>(back)) {
        const auto& was = static_cast<const CExpense&>(*doc.m_expenseList.GetNext(pos));
        EXPECT_EQ(Text(expense.m_strDate), Text(was.m_strDate));
        EXPECT_EQ(Text(expense.m_strCategory), Text(was.m_strCategory));
        EXPECT_EQ(Text(expense.m_strNotes), Text(was.m_strNotes));
        // Amounts of whole cents: the two decimals written read back to the same float.
        EXPECT_EQ(expense.m_fAmount, was.m_fAmount);
    }
    pos = doc.m_maintList.GetHeadPosition();
    for (const CMaintenance& entry : Records<CMaintenance>(back)) {
        const auto& was = static_cast<const CMaintenance&>(*doc.m_maintList.GetNext(pos));
        EXPECT_EQ(Text(entry.m_strDate), Text(was.m_strDate));
        EXPECT_EQ(Text(entry.m_strDescription), Text(was.m_strDescription));
        EXPECT_EQ(entry.m_lMileage, was.m_lMileage);
    }
}

} // namespace
