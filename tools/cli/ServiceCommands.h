// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// `due FILE.log [--interval "NAME=MILES,MONTHS"]...`: each service interval's state on `out`,
// one a line. The intervals are the settings' unless given here. exitFindings when something is
// due, exitWhole when nothing is, exitRefused when the log cannot be read or an interval is not
// understood.
int RunDue(const QStringList& args, QByteArray& out, QByteArray& err);

// `import trips|expenses|maintenance FILE.log IN.csv OUT.log [--again]`: the log with the CSV
// file's rows added to that list, saved as OUT.log. Rows equal to an entry of the log are left
// out, and counted on `err`, unless --again is given. Refused rows are named on `err` and nothing
// is written (exitFindings); a file that cannot be read, or a log that cannot take the rows,
// gives exitRefused.
int RunImport(const QStringList& args, QByteArray& out, QByteArray& err);
