// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ShellOpenServer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QByteArrayView topic("system");
constexpr QByteArrayView head("[open(\"");
constexpr QByteArrayView tail("\")]");
constexpr qsizetype maxPathBytes = PATH_MAX - 1;
// The topic's line and the command's around the longest path there may be.
constexpr qsizetype maxRequestBytes = topic.size() + head.size() + maxPathBytes + tail.size() + 2;
// While a dialog is open, how often to look whether it has closed.
constexpr int msRetry = 100;
// After accept failed (no descriptor left, say), the first pause and the longest.
constexpr std::chrono::milliseconds firstAcceptPause{50};
constexpr std::chrono::milliseconds longestAcceptPause{2000};

QString ErrorText() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Why `folder` may not hold the socket, or empty when it is the user's alone.
QString RefusalOf(const QString& folder, bool bFollowLink) {
    const QByteArray native = QFile::encodeName(folder);
    struct stat st {};
    if ((bFollowLink ? stat(native.constData(), &st) : lstat(native.constData(), &st)) != 0)
        return u"%1 cannot be read: %2"_s.arg(folder, ErrorText());
    if (!S_ISDIR(st.st_mode))
        return u"%1 is not a folder"_s.arg(folder);
    if (st.st_uid != geteuid())
        return u"%1 belongs to another user"_s.arg(folder);
    if ((st.st_mode & 077) != 0)
        return u"%1 is open to other users (mode %2)"_s.arg(folder).arg(
            static_cast<uint>(st.st_mode & 07777), 4, 8, QChar(u'0'));
    return {};
}

bool ToAddress(const QString& path, sockaddr_un& addr) {
    const QByteArray native = QFile::encodeName(path);
    addr = {};
    addr.sun_family = AF_UNIX;
    if (native.isEmpty() || native.size() >= qsizetype(sizeof addr.sun_path))
        return false;
    std::memcpy(addr.sun_path, native.constData(), static_cast<std::size_t>(native.size()));
    return true;
}

const sockaddr* AsAddress(const sockaddr_un& addr) {
    return reinterpret_cast<const sockaddr*>(&addr);
}

bool PeerIs(int fd, uid_t uid) {
    ucred cred{};
    socklen_t len = sizeof cred;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == uid;
}

// Whether an instance answers on the socket at `addr`. When unsure it counts as live: a socket
// is only ever replaced when nobody is there.
bool Answers(const sockaddr_un& addr) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return true;
    const int rc = connect(fd, AsAddress(addr), sizeof addr);
    const int err = errno;
    close(fd);
    return rc == 0 || (err != ECONNREFUSED && err != ENOENT);
}

// A listening socket at `addr`, made anew where one is left that nobody answers; -1 when a live
// one is there or none can be made.
int ListeningSocket(const sockaddr_un& addr) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return -1;
        if (bind(fd, AsAddress(addr), sizeof addr) == 0) {
            if (listen(fd, SOMAXCONN) == 0)
                return fd;
            unlink(addr.sun_path);
            close(fd);
            return -1;
        }
        const int err = errno;
        close(fd);
        if (err != EADDRINUSE)
            return -1;
        struct stat st {};
        if (lstat(addr.sun_path, &st) == 0 && !S_ISSOCK(st.st_mode))
            return -1;
        if (Answers(addr))
            return -1;
        unlink(addr.sun_path);
    }
    return -1;
}

bool AllDigits(QStringView text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.isDigit(); });
}

// An X display's screen number and the "unix" host name it may carry do not make another
// desktop: ":0", ":0.0" and "unix:0" are one, with one socket.
QString OneDesktop(QString display) {
    const qsizetype colon = display.lastIndexOf(u':');
    const qsizetype dot = display.lastIndexOf(u'.');
    if (colon >= 0 && dot > colon &&
        AllDigits(QStringView(display).sliced(colon + 1, dot - colon - 1)) &&
        AllDigits(QStringView(display).sliced(dot + 1)))
        display.truncate(dot);
    if (display.startsWith(u"unix:") && AllDigits(QStringView(display).sliced(5)))
        display.remove(0, 4);
    return display;
}

} // namespace

CShellOpenServer::Place CShellOpenServer::SocketPlace(const QString& appName,
                                                      const QString& display) {
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const bool bRuntime = QDir::isAbsolutePath(folder);
    if (!bRuntime) {
        // The folder's name can be foreseen by anyone: it counts only as the user's own.
        folder = QDir::tempPath() + u'/' + appName + u'-' + QString::number(geteuid());
        if (mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
            return {{}, u"%1 cannot be made: %2"_s.arg(folder, ErrorText())};
    }
    if (const QString refusal = RefusalOf(folder, bRuntime); !refusal.isEmpty())
        return {{}, refusal};
    QString name = appName + u'-' + OneDesktop(display);
    for (QChar& ch : name) {
        if (!(ch.unicode() < 128 && ch.isLetterOrNumber()) && !u"._:+-"_s.contains(ch))
            ch = u'_';
    }
    const QString path = folder + u'/' + name;
    sockaddr_un addr{};
    if (!ToAddress(path, addr))
        return {{}, u"%1 is too long for a socket"_s.arg(path)};
    return {path, {}};
}

QString CShellOpenServer::DisplayName() {
    const QString platform = QGuiApplication::platformName();
    QString display;
    if (platform.startsWith(u"wayland"_s))
        display = qEnvironmentVariable("WAYLAND_DISPLAY", u"wayland-0"_s);
    else if (platform == u"xcb"_s)
        display = qEnvironmentVariable("DISPLAY");
    return display.isEmpty() ? platform : display;
}

CShellOpenServer::CShellOpenServer(QString socketPath, uid_t allowedUid, QObject* parent)
    : QObject(parent), m_strPath(std::move(socketPath)), m_allowedUid(allowedUid) {
    m_retry.setSingleShot(true);
    m_retry.setInterval(msRetry);
    connect(&m_retry, &QTimer::timeout, this, &CShellOpenServer::Deliver);
    m_lateTimer.setSingleShot(true);
    connect(&m_lateTimer, &QTimer::timeout, this, &CShellOpenServer::CloseLate);
    m_acceptPause.setSingleShot(true);
    connect(&m_acceptPause, &QTimer::timeout, this, &CShellOpenServer::ResumeAccepting);
}

CShellOpenServer::~CShellOpenServer() {
    while (!m_connections.empty())
        Close(m_connections.begin());
    if (m_fd < 0)
        return;
    // The socket goes with the server, unless another instance has made the name its own since.
    const QByteArray native = QFile::encodeName(m_strPath);
    struct stat st {};
    if (stat(native.constData(), &st) == 0 && st.st_ino == m_inode)
        unlink(native.constData());
    close(m_fd);
}

bool CShellOpenServer::Listen() {
    if (m_fd >= 0)
        return true;
    sockaddr_un addr{};
    if (!ToAddress(m_strPath, addr))
        return false;
    // Two instances starting at once must not both find a socket stale and both replace it: the
    // folder, locked, lets one at a time look.
    const QByteArray folder = QFile::encodeName(QFileInfo(m_strPath).absolutePath());
    const int lockFd = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lockFd < 0)
        return false;
    flock(lockFd, LOCK_EX);
    m_fd = ListeningSocket(addr);
    struct stat st {};
    if (m_fd >= 0 && stat(addr.sun_path, &st) == 0)
        m_inode = st.st_ino;
    close(lockFd);
    if (m_fd < 0)
        return false;
    m_pNotifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CShellOpenServer::OnNewConnection);
    return true;
}

QByteArray CShellOpenServer::MakeRequest(const QString& path) {
    return topic.toByteArray() + '\n' + head.toByteArray() + path.toUtf8() + tail.toByteArray() +
           '\n';
}

QString CShellOpenServer::ParseRequest(const QByteArray& message) {
    const QByteArrayView text(message);
    const qsizetype topicEnd = text.indexOf('\n');
    if (topicEnd < 0 || text.first(topicEnd) != topic)
        return {};
    QByteArrayView command = text.sliced(topicEnd + 1);
    if (const qsizetype commandEnd = command.indexOf('\n'); commandEnd >= 0) {
        if (commandEnd + 1 != command.size())
            return {};
        command = command.first(commandEnd);
    }
    if (command.size() < head.size() + tail.size() || !command.startsWith(head) ||
        !command.endsWith(tail))
        return {};
    const QByteArrayView path =
        command.sliced(head.size(), command.size() - head.size() - tail.size());
    if (path.size() > maxPathBytes)
        return {};
    return QString::fromUtf8(path);
}

bool CShellOpenServer::SendOpenRequest(const QString& socketPath, const QString& path,
                                       int msTimeout) {
    sockaddr_un addr{};
    // A path the request cannot carry whole (one line, no longer than a path may be) is better
    // opened by the start itself than lost on the way.
    if (!ToAddress(socketPath, addr) || path.toUtf8().size() > maxPathBytes || path.contains(u'\n'))
        return false;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // The timeout bounds the connect as well as the sending.
    timeval timeout{};
    timeout.tv_sec = msTimeout / 1000;
    timeout.tv_usec = static_cast<suseconds_t>(msTimeout % 1000) * 1000;
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    // The socket's owner is the user's own instance, or the path goes nowhere.
    bool bSent = ::connect(fd, AsAddress(addr), sizeof addr) == 0 && PeerIs(fd, geteuid());
    const QByteArray request = MakeRequest(path);
    for (qsizetype done = 0; bSent && done < request.size();) {
        const ssize_t n = send(fd, request.constData() + done,
                               static_cast<std::size_t>(request.size() - done), MSG_NOSIGNAL);
        if (n > 0)
            done += n;
        else if (n < 0 && errno == EINTR)
            continue;
        else
            bSent = false;
    }
    close(fd);
    return bSent;
}

void CShellOpenServer::OnNewConnection() {
    for (;;) {
        const int fd = accept4(m_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            // The waiting connection stays waiting, and the socket stays readable: without a
            // pause the notifier would call again at once, for ever.
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                PauseAccepting();
            return;
        }
        m_acceptBackoff = {};
        if (!PeerIs(fd, m_allowedUid)) {
            close(fd);
            Q_EMIT connectionRefused();
            continue;
        }
        // A request is sent the moment its connection is made: the one that has waited longest
        // is the likeliest to bring nothing.
        if (m_connections.size() >= maxConnections)
            Close(m_connections.begin());
        const auto it = m_connections.insert(
            m_connections.end(),
            Connection{fd, nullptr, {}, std::chrono::steady_clock::now() + m_requestTimeout});
        it->pNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(it->pNotifier, &QSocketNotifier::activated, this, [this, it] { OnReadable(it); });
        if (!m_lateTimer.isActive())
            CloseLate();
    }
}

void CShellOpenServer::PauseAccepting() {
    m_acceptBackoff = std::min(longestAcceptPause, m_acceptBackoff == std::chrono::milliseconds{}
                                                       ? firstAcceptPause
                                                       : 2 * m_acceptBackoff);
    m_pNotifier->setEnabled(false);
    m_acceptPause.start(m_acceptBackoff);
}

void CShellOpenServer::ResumeAccepting() {
    m_pNotifier->setEnabled(true);
}

void CShellOpenServer::CloseLate() {
    const auto now = std::chrono::steady_clock::now();
    auto next = std::chrono::steady_clock::time_point::max();
    for (auto it = m_connections.begin(); it != m_connections.end();) {
        const auto here = it++;
        if (here->deadline <= now)
            Close(here);
        else
            next = std::min(next, here->deadline);
    }
    if (m_connections.empty())
        m_lateTimer.stop();
    else
        m_lateTimer.start(std::chrono::ceil<std::chrono::milliseconds>(next - now));
}

void CShellOpenServer::OnReadable(std::list<Connection>::iterator it) {
    // A request is two lines: the topic and the command.
    char buffer[4096];
    while (it->request.count('\n') < 2) {
        const ssize_t n = read(it->fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        if (n <= 0)
            break;
        it->request.append(buffer, n);
        if (it->request.size() > maxRequestBytes) {
            Close(it);
            return;
        }
    }
    const QString path = ParseRequest(it->request);
    Close(it);
    if (path.isEmpty())
        return;
    m_pending.push_back(path);
    Deliver();
}

void CShellOpenServer::Close(std::list<Connection>::iterator it) {
    it->pNotifier->setEnabled(false);
    it->pNotifier->deleteLater();
    close(it->fd);
    m_connections.erase(it);
}

void CShellOpenServer::Deliver() {
    // The request before is still being taken (its message may be up): this one follows it.
    if (m_bDelivering)
        return;
    while (!m_pending.empty()) {
        // A log opened now would come up under the dialog the user is in, its message on top.
        if (QApplication::activeModalWidget()) {
            m_retry.start();
            return;
        }
        const QString path = m_pending.front();
        m_pending.pop_front();
        m_bDelivering = true;
        Q_EMIT openRequested(path);
        m_bDelivering = false;
    }
}
