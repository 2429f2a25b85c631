// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/TresslinDoc.h"
#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"
#include "tools/cli/CliCommands.h"

#include <QCryptographicHash>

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

// A log's lists: its bytes before its extension block.
inline QByteArray ListsOf(const QByteArray& log) {
    const qsizetype nBlock = log.indexOf("TRSLNEXT");
    return nBlock < 0 ? log : log.left(nBlock);
}

// The log as read, with its history.
inline void ReadLog(const QByteArray& log, CTresslinDoc& doc) {
    CMemFile file(log);
    CArchive ar(&file, CArchive::load);
    doc.Serialize(ar);
    ar.Close();
}

// A log `build` wrote: `lists`, then a block whose history holds `nRecords` records, the last one
// the build's, tied to those lists, the chain whole.
inline void ExpectBuilt(const QByteArray& log, const QByteArray& lists, std::size_t nRecords = 1) {
    EXPECT_EQ(ListsOf(log).toHex(' '), lists.toHex(' '));
    CTresslinDoc doc;
    ReadLog(log, doc);
    ASSERT_EQ(doc.History().records.size(), nRecords);
    EXPECT_EQ(doc.History().records.back().what, HistoryWhat::built);
    EXPECT_EQ(doc.History().records.back().lists,
              QCryptographicHash::hash(lists, QCryptographicHash::Sha256));
    EXPECT_FALSE(doc.History().brokenAt);
    EXPECT_FALSE(doc.History().outside);
}

// JSON as `json` prints it, without its history and the entries' digests that go with it (the
// last members, when there are any).
inline QByteArray WithoutHistory(const QByteArray& json) {
    const qsizetype nHistory = json.indexOf(",\n  \"digests\": {");
    return nHistory < 0 ? json : json.left(nHistory) + "\n}\n";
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
