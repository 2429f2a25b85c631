// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/cli/CliCommands.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What one run of the tool gave.
struct CliRun {
    int code = -1;
    QByteArray out;
    QByteArray err;
};

// What the tool writes to stderr includes what Qt says there during the run.
inline CliRun Cli(const QStringList& args) {
    CliRun run;
    static QByteArray* pErr = nullptr;
    pErr = &run.err;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            *pErr += (text + u'\n').toUtf8();
        });
    run.code = RunCli(args, run.out, run.err);
    qInstallMessageHandler(previous);
    return run;
}

// A scratch folder with helpers for the files a test hands to the tool.
class CliFolder {
public:
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QString Put(const QString& name, const QByteArray& bytes) const {
        WriteBytes(Path(name), bytes);
        return Path(name);
    }
    QStringList Entries() const {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // json of `log` bytes.
    CliRun Json(const QByteArray& log) const {
        return Cli({QStringLiteral("json"), Put(QStringLiteral("in.log"), log)});
    }
    // build of `json` text into out.log.
    CliRun Build(const QByteArray& json) const {
        return Cli({QStringLiteral("build"), Put(QStringLiteral("in.json"), json),
                    Path(QStringLiteral("out.log"))});
    }

private:
    QTemporaryDir m_dir;
};
