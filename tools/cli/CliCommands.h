#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Exit codes of tresslin-cli.
enum CliExit : int { exitWhole = 0, exitDamaged = 1, exitRefused = 2 };

// `json FILE.log`: reads the file as the program opens a log and prints it as JSON on `out`.
int RunJson(const QString& logPath, QByteArray& out, QByteArray& err);

// `build FILE.json OUT.log`: saves a log holding the JSON's values as the program saves one.
int RunBuild(const QString& jsonPath, const QString& logPath, QByteArray& err);

// The command line without the program name.
int RunCli(const QStringList& args, QByteArray& out, QByteArray& err);
