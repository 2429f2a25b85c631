// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringList>

// `print trips|expenses|maintenance|summary FILE.log OUT.pdf [--from mm/dd/yy --to mm/dd/yy]`
// and `print tax --year YYYY --rate R [--medical-rate R] [--charity-rate R] [--year-start mm/dd]
// [--band N:R] FILE.log [FILE.log ...] OUT.pdf`, `args` without the word print: the
// program's printed pages of the log, written as a PDF. Exit 0 when written; 2 with a message, and
// no OUT.pdf, on a usage error, a log the program would refuse, or bounds the print options (a year
// or rate the tax summary's dialog) would refuse.
int RunPrint(const QStringList& args, QByteArray& err);
