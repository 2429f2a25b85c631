// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ShellOpenServer.h"
#include "support/ScopedEnv.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstring>
#include <optional>
#include <vector>

#include <dirent.h>
#include <fcntl.h>

#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

sockaddr_un Address(const QString& path) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::memcpy(addr.sun_path, native.constData(), static_cast<std::size_t>(native.size()));
    return addr;
}

// A socket file that an instance killed on the spot leaves behind: bound, then nobody listens.
void LeaveStaleSocket(const QString& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un addr = Address(path);
    ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
    close(fd);
    ASSERT_TRUE(QFileInfo::exists(path));
}

// The request reaches the server, which hands it on.
void ExpectServes(CShellOpenServer& server, const QString& socketPath) {
    QSignalSpy opened(&server, &CShellOpenServer::openRequested);
    ASSERT_TRUE(CShellOpenServer::SendOpenRequest(socketPath, u"/home/me/car.log"_s));
    ASSERT_TRUE(opened.wait(2000));
    EXPECT_EQ(opened.at(0).at(0).toString(), u"/home/me/car.log"_s);
}

// A connection to `path` that sends nothing, or -1. The server takes connections only when its
// events are processed: while its queue is full, this processes them and tries again.
int ConnectIdle(const QString& path) {
    const sockaddr_un addr = Address(path);
    int fd = -1;
    (void)QTest::qWaitFor(
        [&] {
            fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0)
                return true;
            close(fd);
            fd = -1;
            return false;
        },
        5000);
    return fd;
}

// Whether the server has closed the connection of `fd`.
bool ClosedByServer(int fd) {
    char ch = 0;
    return read(fd, &ch, 1) == 0;
}

int CountClosedByServer(const std::vector<int>& fds) {
    int n = 0;
    for (const int fd : fds)
        n += ClosedByServer(fd);
    return n;
}

// The highest descriptor open in this process.
int HighestDescriptor() {
    int highest = -1;
    DIR* dir = opendir("/proc/self/fd");
    while (const dirent* entry = readdir(dir)) {
        if (const int fd = std::atoi(entry->d_name); fd != dirfd(dir))
            highest = std::max(highest, fd);
    }
    closedir(dir);
    return highest;
}

// Lowers the number of descriptors this process may open for its lifetime.
class ScopedDescriptorLimit {
public:
    explicit ScopedDescriptorLimit(rlim_t limit) {
        getrlimit(RLIMIT_NOFILE, &m_old);
        rlimit lower = m_old;
        lower.rlim_cur = std::min(limit, m_old.rlim_cur);
        setrlimit(RLIMIT_NOFILE, &lower);
    }
    ~ScopedDescriptorLimit() { setrlimit(RLIMIT_NOFILE, &m_old); }
    ScopedDescriptorLimit(const ScopedDescriptorLimit&) = delete;
    ScopedDescriptorLimit& operator=(const ScopedDescriptorLimit&) = delete;

private:
    rlimit m_old{};
};

TEST(ShellSocket, LivesInTheRuntimeFolderNamedAfterTheProgramAndTheDisplay) {
    QTemporaryDir runtime;
    const ScopedEnv env("XDG_RUNTIME_DIR", runtime.path());
    const struct {
        QString display;
        QString name;
    } cases[] = {
        {u":0"_s, u"tresslin-:0"_s},
        // One X display, whatever screen or local host name it is given with.
        {u":10.0"_s, u"tresslin-:10"_s},
        {u"unix:10.1"_s, u"tresslin-:10"_s},
        {u"remote:10.0"_s, u"tresslin-remote:10"_s},
        {u"wayland-1"_s, u"tresslin-wayland-1"_s},
        {u"wayland-1.5"_s, u"tresslin-wayland-1.5"_s},
        {u"unix:x.0"_s, u"tresslin-unix:x.0"_s},
        // A display may be a path; the name keeps to one folder.
        {u"/run/user/7/wayland-0"_s, u"tresslin-_run_user_7_wayland-0"_s},
    };
    for (const auto& c : cases) {
        const CShellOpenServer::Place place =
            CShellOpenServer::SocketPlace(u"tresslin"_s, c.display);
        EXPECT_EQ(place.path, runtime.filePath(c.name)) << c.display.toStdString();
        EXPECT_TRUE(place.error.isEmpty()) << place.error.toStdString();
    }
}

TEST(ShellSocket, WithoutARuntimeFolderItMakesOneOfTheUsersOwnInTheTemporaryFolder) {
    QTemporaryDir tmp;
    const ScopedEnv noRuntime("XDG_RUNTIME_DIR", std::nullopt);
    const ScopedEnv env("TMPDIR", tmp.path());
    const QString folder = tmp.filePath(u"tresslin-%1"_s.arg(geteuid()));
    const CShellOpenServer::Place place = CShellOpenServer::SocketPlace(u"tresslin"_s, u":0"_s);
    EXPECT_EQ(place.path, folder + u"/tresslin-:0"_s) << place.error.toStdString();
    struct stat st {};
    ASSERT_EQ(lstat(QFile::encodeName(folder).constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // The next start finds it as it was left.
    EXPECT_EQ(CShellOpenServer::SocketPlace(u"tresslin"_s, u":0"_s).path, place.path);
}

TEST(ShellSocket, AFolderThatIsNotTheUsersAloneIsRefused) {
    QTemporaryDir tmp;
    const QString folder = tmp.filePath(u"tresslin-%1"_s.arg(geteuid()));
    const ScopedEnv noRuntime("XDG_RUNTIME_DIR", std::nullopt);
    const ScopedEnv env("TMPDIR", tmp.path());
    const auto refused = [&](const char* what, const QString& why) {
        const CShellOpenServer::Place place = CShellOpenServer::SocketPlace(u"tresslin"_s, u":0"_s);
        EXPECT_TRUE(place.path.isEmpty()) << what;
        EXPECT_TRUE(place.error.contains(why)) << what << ": " << place.error.toStdString();
    };

    ASSERT_EQ(mkdir(QFile::encodeName(folder).constData(), 0700), 0);
    ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0755), 0);
    refused("loose mode", u"is open to other users"_s);

    ASSERT_TRUE(QDir(folder).removeRecursively());
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), folder));
    refused("a link", u"is not a folder"_s);
    ASSERT_TRUE(QFile::remove(folder));

    {
        QTemporaryDir runtime;
        ASSERT_EQ(chmod(QFile::encodeName(runtime.path()).constData(), 0750), 0);
        const ScopedEnv looseRuntime("XDG_RUNTIME_DIR", runtime.path());
        refused("a loose runtime folder", u"is open to other users"_s);
    }

    if (geteuid() != 0)
        GTEST_SKIP() << "giving the folder to another user needs root";
    const passwd* nobody = getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    ASSERT_EQ(mkdir(QFile::encodeName(folder).constData(), 0700), 0);
    ASSERT_EQ(chown(QFile::encodeName(folder).constData(), nobody->pw_uid, nobody->pw_gid), 0);
    refused("another owner", u"belongs to another user"_s);
}

TEST(ShellSocket, ALiveSocketIsNeverTakenOverAndAStaleOneIsReplaced) {
    QTemporaryDir runtime;
    const QString path = runtime.filePath(u"tresslin-:0"_s);
    {
        CShellOpenServer first(path, geteuid());
        ASSERT_TRUE(first.Listen());
        CShellOpenServer second(path, geteuid());
        EXPECT_FALSE(second.Listen());
        ExpectServes(first, path);
    }
    // A server that ends takes its socket with it.
    EXPECT_FALSE(QFileInfo::exists(path));

    LeaveStaleSocket(path);
    CShellOpenServer third(path, geteuid());
    ASSERT_TRUE(third.Listen());
    ExpectServes(third, path);

    // What is no socket is nobody's instance, and stays.
    const QString file = runtime.filePath(u"tresslin-:1"_s);
    QFile plain(file);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("mine");
    plain.close();
    CShellOpenServer fourth(file, geteuid());
    EXPECT_FALSE(fourth.Listen());
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    EXPECT_EQ(plain.readAll(), QByteArray("mine"));
}

TEST(ShellRequest, IdleConnectionsTakeNoMoreThanTheirShareAndARequestIsStillServed) {
    QTemporaryDir runtime;
    CShellOpenServer server(runtime.filePath(u"tresslin-:0"_s), geteuid());
    server.SetRequestTimeout(std::chrono::hours(1)); // only their number closes them here
    ASSERT_TRUE(server.Listen());
    // Descriptors for the idle connections' own ends and a few more, not for the server's
    // ends of them all: a server that kept every one would run out.
    constexpr int nIdle = 300;
    const ScopedDescriptorLimit limit(
        static_cast<rlim_t>(HighestDescriptor() + nIdle + 2 * CShellOpenServer::maxConnections));
    std::vector<int> idle;
    for (int i = 0; i < nIdle; ++i) {
        idle.push_back(ConnectIdle(server.GetPath()));
        ASSERT_GE(idle.back(), 0) << "connection " << i;
    }
    const int nDropped = nIdle - CShellOpenServer::maxConnections;
    EXPECT_TRUE(QTest::qWaitFor([&] { return CountClosedByServer(idle) == nDropped; }, 5000));
    EXPECT_EQ(server.GetConnectionCount(), CShellOpenServer::maxConnections);
    // The ones that have waited longest went.
    std::vector<bool> closed;
    closed.reserve(idle.size());
    for (const int fd : idle)
        closed.push_back(ClosedByServer(fd));
    std::vector<bool> oldest(nIdle, false);
    std::fill_n(oldest.begin(), nDropped, true);
    EXPECT_EQ(closed, oldest);

    ExpectServes(server, server.GetPath());
    EXPECT_LE(server.GetConnectionCount(), CShellOpenServer::maxConnections);
    for (const int fd : idle)
        close(fd);
}

TEST(ShellRequest, AConnectionThatBringsNoWholeRequestInTimeIsClosed) {
    QTemporaryDir runtime;
    CShellOpenServer server(runtime.filePath(u"tresslin-:0"_s), geteuid());
    server.SetRequestTimeout(std::chrono::milliseconds(10));
    ASSERT_TRUE(server.Listen());
    QSignalSpy opened(&server, &CShellOpenServer::openRequested);
    const int silent = ConnectIdle(server.GetPath());
    const int partial = ConnectIdle(server.GetPath());
    ASSERT_GE(silent, 0);
    ASSERT_GE(partial, 0);
    const QByteArray half = CShellOpenServer::MakeRequest(u"/home/me/car.log"_s).first(12);
    ASSERT_EQ(write(partial, half.constData(), static_cast<std::size_t>(half.size())), half.size());
    EXPECT_TRUE(QTest::qWaitFor([&] { return CountClosedByServer({silent, partial}) == 2; }, 5000));
    EXPECT_EQ(server.GetConnectionCount(), 0);
    EXPECT_EQ(opened.count(), 0);
    close(silent);
    close(partial);
}

TEST(ShellRequest, WhenAcceptFailsTheServerWaitsAndThenServesTheRequest) {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizers' type check reads the process's memory map, which takes a descriptor this
    // test leaves none of: it would report every member call as on a wrong type.
    GTEST_SKIP() << "needs a free descriptor under the sanitizers";
#endif
    QTemporaryDir runtime;
    CShellOpenServer server(runtime.filePath(u"tresslin-:0"_s), geteuid());
    ASSERT_TRUE(server.Listen());
    QSignalSpy opened(&server, &CShellOpenServer::openRequested);
    int client = -1;
    {
        // No descriptor left once the request's own end has one, so the server can take none.
        const ScopedDescriptorLimit limit(static_cast<rlim_t>(HighestDescriptor() + 8));
        std::vector<int> taken;
        for (int fd; (fd = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            taken.push_back(fd);
        ASSERT_FALSE(taken.empty());
        close(taken.back());
        taken.pop_back();
        client = ConnectIdle(server.GetPath());
        ASSERT_GE(client, 0);
        const QByteArray request = CShellOpenServer::MakeRequest(u"/home/me/car.log"_s);
        ASSERT_EQ(write(client, request.constData(), static_cast<std::size_t>(request.size())),
                  request.size());
        int nWakes = 0;
        const QMetaObject::Connection counting =
            QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                             [&] { ++nWakes; });
        QTest::qWait(300);
        QObject::disconnect(counting);
        // Waiting wakes the loop some tens of times; a notifier that fires for ever, hundreds
        // of thousands.
        EXPECT_LT(nWakes, 1000);
        EXPECT_EQ(opened.count(), 0);
        for (const int fd : taken)
            close(fd);
    }
    ASSERT_TRUE(opened.wait(5000));
    EXPECT_EQ(opened.at(0).at(0).toString(), u"/home/me/car.log"_s);
    close(client);
}

TEST(ShellRequest, TextRoundTripsAndOddOrOverLongTextIsRefused) {
    const QString path = u"/tmp/a \"b\" ü.log"_s;
    EXPECT_EQ(CShellOpenServer::ParseRequest(CShellOpenServer::MakeRequest(path)), path);
    EXPECT_EQ(CShellOpenServer::MakeRequest(u"/x.log"_s),
              QByteArray("system\n[open(\"/x.log\")]\n"));
    const QString longest = u'/' + QString(PATH_MAX - 2, u'x');
    EXPECT_EQ(CShellOpenServer::ParseRequest(CShellOpenServer::MakeRequest(longest)), longest);
    const QByteArray bad[] = {
        "other\n[open(\"/x.log\")]\n",
        "system\n[close(\"/x.log\")]\n",
        "system\n[open(\"/x.log\")\n",
        "system\n[open(\"/x.log\")]\n[open(\"/y.log\")]\n",
        "",
        CShellOpenServer::MakeRequest(longest + u'x'),
    };
    for (const QByteArray& text : bad)
        EXPECT_TRUE(CShellOpenServer::ParseRequest(text).isEmpty()) << text.left(60).toStdString();
    // A path that long, or one with a line break, is not even sent: the start opens it itself.
    QTemporaryDir runtime;
    CShellOpenServer server(runtime.filePath(u"tresslin-:0"_s), geteuid());
    ASSERT_TRUE(server.Listen());
    EXPECT_FALSE(CShellOpenServer::SendOpenRequest(server.GetPath(), longest + u'x'));
    EXPECT_FALSE(CShellOpenServer::SendOpenRequest(server.GetPath(), u"/tmp/a\nb.log"_s));
    EXPECT_TRUE(CShellOpenServer::SendOpenRequest(server.GetPath(), u"/tmp/a b.log"_s));
}

TEST(ShellRequest, AConnectionFromAnotherUserIsRefusedUnread) {
    // The server answers only a user who is not us, so our own connection stands for a stranger's.
    QTemporaryDir runtime;
    CShellOpenServer server(runtime.filePath(u"stranger"_s), geteuid() + 1);
    ASSERT_TRUE(server.Listen());
    QSignalSpy opened(&server, &CShellOpenServer::openRequested);
    QSignalSpy refused(&server, &CShellOpenServer::connectionRefused);
    EXPECT_TRUE(CShellOpenServer::SendOpenRequest(server.GetPath(), u"/tmp/x.log"_s));
    EXPECT_TRUE(refused.wait(2000));
    EXPECT_EQ(opened.count(), 0);
}

TEST(ShellRequest, AServerOfAnotherUserIsSentNothing) {
    if (geteuid() != 0)
        GTEST_SKIP() << "a server of another user needs root to start";
    const passwd* nobody = getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    QTemporaryDir dir;
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    const sockaddr_un addr = Address(dir.filePath(u"tresslin-:0"_s));
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;

    // The child, as nobody, listens and reports how many bytes its first connection brought.
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(report[0]);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        if (setgid(gid) != 0 || setuid(uid) != 0 ||
            bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 ||
            listen(fd, 4) != 0)
            _exit(1);
        const char ready = 'R';
        (void)!write(report[1], &ready, 1);
        const int peer = accept(fd, nullptr, nullptr);
        char buffer[256];
        ssize_t total = 0;
        for (ssize_t n; (n = read(peer, buffer, sizeof buffer)) > 0;)
            total += n;
        const char count = static_cast<char>(total > 0 ? '+' : '0');
        (void)!write(report[1], &count, 1);
        _exit(0);
    }
    close(report[1]);
    const auto next = [&] {
        pollfd pfd{report[0], POLLIN, 0};
        char ch = 0;
        return poll(&pfd, 1, 5000) == 1 && read(report[0], &ch, 1) == 1 ? ch : '?';
    };
    ASSERT_EQ(next(), 'R');
    EXPECT_FALSE(CShellOpenServer::SendOpenRequest(QString::fromLocal8Bit(addr.sun_path),
                                                   u"/home/me/car.log"_s));
    EXPECT_EQ(next(), '0');
    close(report[0]);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

} // namespace
