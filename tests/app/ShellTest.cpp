// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"

#include "platform/ui/ShellOpenServer.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/WinApp.h"
#include "support/ScopedEnv.h"
#include "support/TakingFocus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>

#include <climits>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Only the first two characters decide whether the line is a shell open, in either case, and the
// rest is the path without its leading blank. So "-embed" gives the path "mbed", while "-x" is no
// switch and is taken whole as a file name.
TEST(CommandLine, DashOrSlashEOpensNothingAndAnythingElseIsOnePath) {
    using K = CWinApp::CommandLine;
    const struct {
        QString line;
        K::Kind kind;
        QString path;
    } cases[] = {
        {u""_s, K::nothing, u""_s},
        {u"-e"_s, K::shellOpen, u""_s},
        {u"/e"_s, K::shellOpen, u""_s},
        {u"-E"_s, K::shellOpen, u""_s},
        {u"/E"_s, K::shellOpen, u""_s},
        {u"-e /home/me/car.log"_s, K::shellOpen, u"/home/me/car.log"_s},
        {u"-embed"_s, K::shellOpen, u"mbed"_s},
        {u"-x"_s, K::fileOpen, u"-x"_s},
        {u"e"_s, K::fileOpen, u"e"_s},
        {u"my car.log"_s, K::fileOpen, u"my car.log"_s},
        {u"/home/me/car.log"_s, K::fileOpen, u"/home/me/car.log"_s},
    };
    // The line is printed with a failure, since the row of the table would otherwise be unknown.
    for (const auto& c : cases) {
        const K parsed = CWinApp::ParseCommandLine(c.line);
        EXPECT_EQ(parsed.kind, c.kind) << c.line.toStdString();
        EXPECT_EQ(parsed.path, c.path) << c.line.toStdString();
    }
}

using Shell = AppTest;

TEST_F(Shell, TheOpenRequestOfASecondStartOpensTheFileHere) {
    Start();
    const QString path = SavedLog(u"car.log"_s);
    // The saved log is closed again, so the count of 1 below can only come from the request.
    ASSERT_EQ(OpenLogs(), 0u);
    ASSERT_TRUE(app->GetShellOpenServer()->IsListening());

    // What `tresslin -e FILE` does when this instance runs.
    EXPECT_TRUE(CShellOpenServer::SendOpenRequest(app->GetShellSocketPath(), path));
    // The server shares this thread's event loop, so nothing is opened until the loop runs.
    EXPECT_TRUE(QTest::qWaitFor([&] { return OpenLogs() == 1; }, 2000));
    ASSERT_NE(ActiveDoc(), nullptr);
    EXPECT_EQ(ActiveDoc()->GetPathName(), path);

    // A second start the same way hands the file over instead of starting.
    EXPECT_TRUE(app->HandOffShellOpen(CWinApp::ParseCommandLine(u"-e "_s + path)));
    // Without a path there is nothing to hand over, and a plain path without the switch isn't
    // handed over either. In both cases the caller has to start up itself.
    EXPECT_FALSE(app->HandOffShellOpen(CWinApp::ParseCommandLine(u"-e"_s)));
    EXPECT_FALSE(app->HandOffShellOpen(CWinApp::ParseCommandLine(path)));

    // A name relative to where the second start ran is the file there, not one beside the
    // running instance.
    const QString other = SavedLog(u"other.log"_s);
    // The working directory belongs to the whole process. It is put back before the result is
    // checked, because a failed assertion would leave the later tests in the wrong folder. It is
    // also put back before the request is handled, so a relative name sent as it stands would be
    // looked for in the wrong place.
    const QString startedIn = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QFileInfo(other).absolutePath()));
    const bool bHanded = app->HandOffShellOpen(CWinApp::ParseCommandLine(u"-e other.log"_s));
    ASSERT_TRUE(QDir::setCurrent(startedIn));
    ASSERT_TRUE(bHanded);
    // car.log was sent twice but counts once, so other.log makes two.
    ASSERT_TRUE(QTest::qWaitFor([&] { return OpenLogs() == 2; }, 2000));
    EXPECT_EQ(ActiveDoc()->GetPathName(), other);
}

TEST_F(Shell, RequestsWaitBehindAnOpenMessageBoxAndComeOneAtATimeInOrder) {
    Start();
    // Each request names a log that is not there, so each one shows a message.
    const QString first = home.Path(u"first.log"_s);
    const QString second = home.Path(u"second.log"_s);
    const QString third = home.Path(u"third.log"_s);
    std::size_t shownWhileFirstWasUp = 0;
    // The callback runs for each message shown. Without the test for the first name, the later
    // boxes would send further requests.
    messages->WhileShown(TakingFocus([&](const QString& text) {
        if (!text.contains(first))
            return;
        EXPECT_TRUE(CShellOpenServer::SendOpenRequest(app->GetShellSocketPath(), second));
        EXPECT_TRUE(CShellOpenServer::SendOpenRequest(app->GetShellSocketPath(), third));
        // Runs the event loop while the box is up, so a request that didn't wait would show its
        // message now and raise the count above 1.
        QTest::qWait(300);
        shownWhileFirstWasUp = messages->Texts().size();
    }));
    ASSERT_TRUE(CShellOpenServer::SendOpenRequest(app->GetShellSocketPath(), first));
    ASSERT_TRUE(QTest::qWaitFor([&] { return messages->Texts().size() == 3; }, 3000));
    EXPECT_EQ(shownWhileFirstWasUp, 1u);
    EXPECT_TRUE(messages->Texts()[0].contains(first));
    EXPECT_TRUE(messages->Texts()[1].contains(second));
    EXPECT_TRUE(messages->Texts()[2].contains(third));
}

TEST_F(Shell, ARequestWaitsUntilTheOpenDialogCloses) {
    Start();
    const QString path = SavedLog(u"car.log"_s);
    // The About box stands for any modal dialog here. The request arrives while it is up, the log
    // count stays 0 through 300 ms of events, and Enter then closes it.
    script.Then([&](DialogUser& user) {
        Activate(user);
        EXPECT_TRUE(CShellOpenServer::SendOpenRequest(app->GetShellSocketPath(), path));
        QTest::qWait(300);
        EXPECT_EQ(OpenLogs(), 0u);
        user.Enter();
    });
    Frame().SendCommand(ID_APP_ABOUT);
    EXPECT_TRUE(QTest::qWaitFor([&] { return OpenLogs() == 1; }, 2000));
}

TEST_F(Shell, ARequestLongerThanAPathMayBeIsDropped) {
    Start();
    const QString path = SavedLog(u"car.log"_s);
    // The slash and PATH_MAX letters make a path one character longer than PATH_MAX.
    const QByteArray overLong = CShellOpenServer::MakeRequest(u'/' + QString(PATH_MAX, u'x'));
    // The bytes are written through a plain socket, so this request reaches the server without
    // going through SendOpenRequest.
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(app->GetShellSocketPath());
    // addr starts zeroed, so the copied path ends in a null byte as long as it is shorter than
    // sun_path.
    std::memcpy(addr.sun_path, socketPath.constData(), static_cast<std::size_t>(socketPath.size()));
    // MSG_NOSIGNAL below turns a connection the server has already closed into an error result.
    // Without it, SIGPIPE would end the test program.
    ASSERT_EQ(connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
    (void)!send(fd, overLong.constData(), static_cast<std::size_t>(overLong.size()), MSG_NOSIGNAL);
    close(fd);
    // The next request is taken as usual, and it is the only one.
    ASSERT_TRUE(CShellOpenServer::SendOpenRequest(app->GetShellSocketPath(), path));
    EXPECT_TRUE(QTest::qWaitFor([&] { return OpenLogs() == 1; }, 2000));
    // Gives a late message about the dropped request time to appear before the check that there is
    // none.
    QTest::qWait(100);
    EXPECT_TRUE(messages->Texts().empty());
}

TEST_F(Shell, WithNoInstanceRunningAShellStartOpensTheFileItself) {
    Start();
    const QString path = SavedLog(u"car.log"_s);
    Stop();
    Start(u"-e "_s + path);
    ASSERT_TRUE(QTest::qWaitFor([&] { return OpenLogs() == 1; }, 2000));
    ASSERT_NE(ActiveDoc(), nullptr);
    EXPECT_EQ(ActiveDoc()->GetPathName(), path);
    Stop();
    Start(u"-e"_s);
    UntilStarted();
    EXPECT_EQ(OpenLogs(), 0u);
}

TEST_F(Shell, ACommandLineIsOpenedWholeAsAPath) {
    Start();
    const QString path = SavedLog(u"my car.log"_s);
    Stop();
    // The window is up before the log is read.
    Start(path);
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_EQ(OpenLogs(), 0u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return OpenLogs() == 1; }, 2000));
    ASSERT_NE(ActiveDoc(), nullptr);
    EXPECT_EQ(ActiveDoc()->GetTitle(), u"my car.log"_s);
    Stop();
    // One that cannot be opened says so; the program runs on empty.
    Start(home.Path(u"none.log"_s));
    UntilStarted();
    EXPECT_EQ(OpenLogs(), 0u);
    ASSERT_EQ(messages->Texts().size(), 1u);
    EXPECT_TRUE(messages->Texts()[0].contains(u"Cannot find this file."_s));
}

TEST_F(Shell, EveryStartRegistersTheDesktopEntryAndTheLogTypeOnceTheWindowIsUp) {
    // A desktop whose MIME database knows no type for .log files.
    const ScopedEnv noSystemData("XDG_DATA_DIRS", home.Path(u"share"_s));
    Start(home.Path(u"none.log"_s));
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QFile entry(data + u"/applications/tests_app.desktop"_s);
    // Not before the command line's log has been opened (here: found missing).
    std::optional<bool> bEntryWhileTold;
    messages->WhileShown([&](const QString&) { bEntryWhileTold = entry.exists(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return entry.exists(); }, 2000));
    EXPECT_EQ(messages->Texts().size(), 1u);
    EXPECT_EQ(bEntryWhileTold, false);
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    EXPECT_TRUE(text.contains(u"Exec="_s + QCoreApplication::applicationFilePath() + u" -e %f"_s))
        << text.toStdString();
    QFile mime(data + u"/mime/packages/tests_app.xml"_s);
    ASSERT_TRUE(mime.open(QIODevice::ReadOnly));
    EXPECT_TRUE(mime.readAll().contains("<comment>LOG File Type</comment>"));
}

} // namespace
