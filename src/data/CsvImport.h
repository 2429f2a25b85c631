// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Expense.h"
#include "data/Maintenance.h"
#include "data/Trip.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

// A row of a CSV file that cannot become an entry, and why.
struct CCsvRefusal {
    int nLine = 0; // the line of the file the row starts on, from 1
    QString strWhy;
};

// Which of its first two numbers a date such as 05/02/24 gives the month with.
enum class CsvDateOrder { monthFirst, dayFirst };

// What a CSV file gives one list of a log: the entries its rows make, in file order, and the
// rows refused. strError, when set, says why the file as a whole cannot be read (then nothing
// is taken from it).
template <class Record> struct CCsvImport {
    // No log holds more entries than a log file has indexes: past that many, rows are counted
    // (nEntries) but not kept, since the file cannot be added whole anyway.
    std::vector<Record> entries;
    std::size_t nEntries = 0;
    // The first refusals, and how many there are in all.
    std::vector<CCsvRefusal> refused;
    std::size_t nRefused = 0;
    QString strError;
    // The order the dates were read in; bDateOrderTaken when no date of the file tells it, so
    // that the order is the one asked for or, without one, the likelier.
    CsvDateOrder dateOrder = CsvDateOrder::monthFirst;
    bool bDateOrderTaken = false;
};

// How many refusals an import keeps to show.
inline constexpr std::size_t csvRefusalsKept = 1000;

// Reading CSV written by this program or by another tracker or a spreadsheet: UTF-8 (with or
// without a byte-order mark) or Windows-1252, comma or semicolon separated, quoted as RFC 4180
// has it. Columns are found by their header, letter case and blanks ignored.
//
// The file is read as one: a comma-separated file has a decimal point; a semicolon file a
// decimal comma, unless its numbers show a decimal point (1,234.50, 12.50); the other mark
// groups digits by three. An amount may have a currency sign before or after it. Dates are
// yyyy-mm-dd, or day, month and year in numbers (/, . or - between, a year of two or four
// digits) in the order the file shows: a first number above 12 means day first, a second one
// month first, both in one file refuse it; a file that shows neither is read in `order` when
// given, else day first when its dates are written with dots and month first otherwise. Every
// date stored is a calendar day in mm/dd/yy; odometer readings are 0 to 2,000,000,000; texts
// fit a log.
CCsvImport<CTrip> ReadTripsCsv(const QByteArray& bytes, std::optional<CsvDateOrder> order = {});
CCsvImport<CExpense> ReadExpensesCsv(const QByteArray& bytes,
                                     std::optional<CsvDateOrder> order = {});
CCsvImport<CMaintenance> ReadMaintenanceCsv(const QByteArray& bytes,
                                            std::optional<CsvDateOrder> order = {});

// The bytes of the CSV file at `path`, read through the program's file layer: a regular file of
// at most csvFileLimit bytes. Nothing, with the message to show in `error`, otherwise.
inline constexpr long long csvFileLimit = 64LL * 1024 * 1024;
std::optional<QByteArray> ReadCsvFile(const QString& path, QString& error);

// What an import says of the order it took for a file whose dates do not tell.
QString DateOrderTakenText(CsvDateOrder order);
