// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class CTresslinDoc;

// A list of a log as a CSV file (RFC 4180): the UTF-8 byte-order mark, a header row, then one
// row an entry in list order, CRLF after every row, UTF-8 text from the log's Windows-1252
// bytes. A field is quoted when it holds a comma, a quote or a line break. A text that starts
// with =, +, -, @, a tab or a carriage return, after any apostrophes of its own, is written after
// an apostrophe, so a spreadsheet shows it as text. Dates that are calendar dates are written
// yyyy-mm-dd, any other date text as a text; numbers as they are, amounts with as many decimals
// as they hold and at least two. The columns are the kind's (see
// RecordTraits); made for trips, expenses and maintenance.
template <class Record> QByteArray ListCsv(const CTresslinDoc& doc);
