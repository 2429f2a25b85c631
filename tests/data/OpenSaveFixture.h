// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LogFixtures.h"
#include "platform/core/FileLayer.h"
#include "platform/core/MessageBox.h"
#include "platform/core/WaitCursor.h"
#include "support/FailingFileLayer.h"
#include "support/MessageRecorder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <deque>
#include <functional>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

inline const QByteArray kOldBytes = "the old log, which every failed save must leave whole";

inline QString CannotFind(const QString& path) {
    return path + QStringLiteral(
                      "\nCannot find this file.\nPlease verify that the correct path and file name "
                      "are given.");
}
inline QString CannotRead(const QString& path) {
    return QStringLiteral("Unable to read from %1, it is opened by someone else.").arg(path);
}
inline QString CannotWrite(const QString& path) {
    return QStringLiteral("Unable to write to %1, it is read-only or opened by someone else.")
        .arg(path);
}
inline QString NotRegular(const QString& path) {
    return QStringLiteral("%1 is not a regular file.").arg(path);
}
inline QString WriteError(const QString& path) {
    return QStringLiteral("An unexpected error occured while writing %1.").arg(path);
}
inline QString Ask(const QString& name) {
    return QStringLiteral("Save Changes to %1?").arg(name);
}
inline const QString kDiskFull = QStringLiteral("Destination disk drive is full.");
inline const QString kFormat = QStringLiteral("Unexpected file format.");

inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Stops in the middle of the save's Nth write, once half of it is on disk, or just after its
// Nth sync, and tells the test so; it waits there to be killed.
class CStallingLayer : public CTestLayer {
public:
    enum Step { midWrite, afterSync };
    CStallingLayer(bool named, Step step, int n, int notifyFd)
        : CTestLayer(named), m_step(step), m_nLeft(n), m_notifyFd(notifyFd) {}
    std::size_t Write(std::FILE* fp, const void* buffer, std::size_t n) override {
        if (m_step != midWrite || --m_nLeft > 0)
            return CFileLayer::Write(fp, buffer, n);
        CFileLayer::Write(fp, buffer, n / 2);
        std::fflush(fp);
        Stall();
        return 0;
    }
    int Sync(int fd) override {
        const int synced = CFileLayer::Sync(fd);
        if (m_step == afterSync && --m_nLeft == 0)
            Stall();
        return synced;
    }

private:
    void Stall() const {
        if (::write(m_notifyFd, "w", 1) == 1) {
            for (;;)
                ::pause();
        }
    }
    Step m_step;
    int m_nLeft;
    int m_notifyFd;
};

// Kills a save of the example log with another model to `path` with SIGKILL, where `step` N
// of it stalls.
inline void KillASave(const QString& path, bool named, CStallingLayer::Step step, int n) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const auto layer = CDocument::FileLayerSeam().Replace(
            std::make_shared<CStallingLayer>(named, step, n, fds[1]));
        CTresslinDoc doc;
        FillExample(doc);
        doc.m_strModel = "Vester II";
        doc.OnSaveDocument(path);
        ::_exit(0);
    }
    ::close(fds[1]);
    char signal = 0;
    EXPECT_EQ(::read(fds[0], &signal, 1), 1); // the child is where it stalls
    ::close(fds[0]);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
}

// Kills a save of the example log to `path` in the middle of its Nth write.
inline void KillASaveMidWrite(const QString& path, bool named, int n) {
    KillASave(path, named, CStallingLayer::midWrite, n);
}

class OpenSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // A child that dropped its privileges must still be able to work in here.
        ASSERT_EQ(::chmod(QFile::encodeName(m_dir.path()).constData(), 0777), 0);
    }

    QString Path(const QString& name) const { return m_dir.filePath(name); }
    // The messages shown so far.
    QStringList Messages() const {
        return QStringList(messages.Texts().begin(), messages.Texts().end());
    }

    // The folder holds only these names: no temporary file was left behind.
    static void ExpectOnly(const QString& folder, const QStringList& names) {
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                         QDir::NoDotAndDotDot),
                  names)
            << folder.toStdString();
    }

    // A modified example log, saved to `path`; the result of the save.
    bool SaveExample(const QString& path) {
        CTresslinDoc doc;
        FillExample(doc);
        doc.SetModifiedFlag();
        const bool saved = doc.OnSaveDocument(path);
        m_stillModified = doc.IsModified();
        return saved;
    }

    // What a save reports in a child: the result, whether it is still modified, the messages.
    QString SaveReport(const QString& path) {
        const bool saved = SaveExample(path);
        return QStringLiteral("%1 %2 ").arg(saved).arg(m_stillModified) + Messages().join(u'|');
    }

    QTemporaryDir m_dir;
    MessageRecorder messages;
    bool m_stillModified = false;
};

// Runs `body` in a child process, as the user nobody (in `groups` besides its own) when we are
// root, who may write anything; returns what the body wrote, or "<child failed>".
inline QString InChild(const std::function<QString()>& body, bool dropPrivileges = true,
                       const std::vector<gid_t>& groups = {}) {
    int fds[2];
    if (::pipe(fds) != 0)
        return QStringLiteral("<pipe failed>");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        if (dropPrivileges && ::geteuid() == 0 &&
            (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(65534) != 0 ||
             ::setuid(65534) != 0))
            ::_exit(3);
        const QByteArray out = body().toUtf8();
        const bool written = ::write(fds[1], out.constData(), out.size()) == out.size();
        ::_exit(written ? 0 : 4);
    }
    ::close(fds[1]);
    QByteArray out;
    char buffer[512];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, n);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("<child failed>");
    return QString::fromUtf8(out);
}
