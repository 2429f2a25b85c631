// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class CTresslinDoc;

// Exit codes of tresslin-cli: the command ran and has nothing to report; it ran and reports a
// damaged log, findings or a service due; it did not run (for `due`, also a damaged log).
enum CliExit : int { exitWhole = 0, exitFindings = 1, exitRefused = 2 };

// `json FILE.log`: reads the file as the program opens a log and prints it as JSON on `out`.
int RunJson(const QString& logPath, QByteArray& out, QByteArray& err);

// `build FILE.json OUT.log`: saves a log holding the JSON's values as the program saves one.
int RunBuild(const QString& jsonPath, const QString& logPath, QByteArray& err);

// `csv trips|expenses|maintenance FILE.log OUT.csv`: writes one list of the log as the program
// exports it. A damaged log gives what could be read, its message on `err`, and exitFindings.
using CsvWriter = QByteArray (*)(const CTresslinDoc&);
int RunCsv(CsvWriter csv, const QString& logPath, const QString& csvPath, QByteArray& err);

// `check FILE.log`: the odometer check's lines on `out` (its findings, or "No problems found.",
// then the personal miles between trips); exitFindings when there are findings, else exitWhole.
// A damaged log is checked as far as it could be read, with its message on `err`, and gives
// exitFindings.
int RunCheck(const QString& logPath, QByteArray& out, QByteArray& err);

// What a usage error prints.
extern const char cliUsage[];

// The command line without the program name.
int RunCli(const QStringList& args, QByteArray& out, QByteArray& err);

// The same, as the system hands it over. An argument that is not valid UTF-8 is refused: decoded,
// it would name another file.
int RunCliArguments(const QList<QByteArray>& args, QByteArray& out, QByteArray& err);
