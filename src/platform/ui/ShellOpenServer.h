// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <deque>
#include <list>

#include <sys/types.h>

class QSocketNotifier;

// The shell's open request, "[open("PATH")]" under the topic "system", handed from a starting
// instance to the one that serves the same desktop, over a Unix socket in a folder that only the
// user may enter. Both ends check who is at the other: the server reads nothing from another
// user, and a starting instance sends nothing to a server of another user. Connections that
// bring nothing cannot hold it up: it serves a few at once, closes the one waiting longest to
// take a new one, and closes any that has not brought its request in time.
class CShellOpenServer : public QObject {
    Q_OBJECT
public:
    // Where the socket of `appName` on `display` belongs: the user's runtime folder
    // (XDG_RUNTIME_DIR), or without one a folder of the user's own under the temporary folder,
    // made with mode 0700. `path` is empty and `error` says why when the folder is not the user's
    // alone.
    struct Place {
        QString path;
        QString error;
    };
    static Place SocketPlace(const QString& appName, const QString& display);
    // The display this process shows its windows on.
    static QString DisplayName();

    // `allowedUid`: the user whose requests are answered (the program's own).
    CShellOpenServer(QString socketPath, uid_t allowedUid, QObject* parent = nullptr);
    ~CShellOpenServer() override;

    // Starts answering; false when a live instance already answers on the socket (it is never
    // taken over) or the socket cannot be made. A socket that nobody answers is replaced.
    bool Listen();
    bool IsListening() const { return m_fd >= 0; }
    const QString& GetPath() const { return m_strPath; }

    // The connections served at once.
    static constexpr int maxConnections = 32;
    // How long a connection has to bring its whole request.
    void SetRequestTimeout(std::chrono::milliseconds timeout) { m_requestTimeout = timeout; }
    // The connections open now.
    int GetConnectionCount() const { return static_cast<int>(m_connections.size()); }

    // Hands a request for `path` to the instance that answers on `socketPath`; false when none
    // does, its owner is another user, or the path is too long or holds a line break.
    static bool SendOpenRequest(const QString& socketPath, const QString& path,
                                int msTimeout = 2000);
    // The request's text and its reading: the path, or empty when the text is no open request or
    // its path is longer than a path may be.
    static QByteArray MakeRequest(const QString& path);
    static QString ParseRequest(const QByteArray& message);

Q_SIGNALS:
    // One request at a time, in the order they came, and never while a dialog or a message box
    // is open: those wait until it closes.
    void openRequested(const QString& path);
    // A connection whose peer is another user, closed unread.
    void connectionRefused();

private:
    struct Connection {
        int fd = -1;
        QSocketNotifier* pNotifier = nullptr;
        QByteArray request;
        std::chrono::steady_clock::time_point deadline;
    };

    void OnNewConnection();
    // Stops accepting for a while after accept failed, each time longer up to a limit.
    void PauseAccepting();
    void ResumeAccepting();
    // Closes the connections past their time and sets the timer for the next one.
    void CloseLate();
    void OnReadable(std::list<Connection>::iterator it);
    void Close(std::list<Connection>::iterator it);
    void Deliver();

    QString m_strPath;
    uid_t m_allowedUid;
    int m_fd = -1;
    ino_t m_inode = 0; // the socket file this server made, removed when it ends
    QSocketNotifier* m_pNotifier = nullptr;
    std::list<Connection> m_connections;
    std::deque<QString> m_pending;
    bool m_bDelivering = false;
    QTimer m_retry;
    std::chrono::milliseconds m_requestTimeout{3000};
    QTimer m_lateTimer;
    QTimer m_acceptPause;
    std::chrono::milliseconds m_acceptBackoff{0};
};
