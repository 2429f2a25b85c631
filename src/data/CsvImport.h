#pragma once

#include "data/Expense.h"
#include "data/Maintenance.h"
#include "data/Trip.h"

#include <QByteArray>
#include <QString>

#include <vector>

// A row of a CSV file that cannot become an entry, and why.
struct CCsvRefusal {
    int nLine = 0; // the line of the file the row starts on, from 1
    QString strWhy;
};

// What a CSV file gives one list of a log: the entries its rows make, in file order, and the
// rows refused. strError, when set, says why the file as a whole cannot be read (then nothing
// is taken from it).
template <class Record> struct CCsvImport {
    std::vector<Record> entries;
    std::vector<CCsvRefusal> refused;
    QString strError;
};

// Reading CSV written by this program or by another tracker: UTF-8 (with or without a
// byte-order mark) or Windows-1252, comma or semicolon separated, quoted as RFC 4180 has it.
// Columns are found by their header, letter case and blanks ignored; dates in yyyy-mm-dd,
// mm/dd/yy, mm/dd/yyyy or m/d/yyyy become mm/dd/yy.
CCsvImport<CTrip> ReadTripsCsv(const QByteArray& bytes);
CCsvImport<CExpense> ReadExpensesCsv(const QByteArray& bytes);
CCsvImport<CMaintenance> ReadMaintenanceCsv(const QByteArray& bytes);
