#pragma once

#include <QObject>
#include <QString>

#include <sys/types.h>

class QLocalServer;
class QLocalSocket;

// The shell's open request, "[open("PATH")]" under the topic "system", handed from a starting
// instance to the one that runs, over a local socket that only the same user can reach. The
// socket's peer is checked as well: a connection from another user is refused unread.
class CShellOpenServer : public QObject {
    Q_OBJECT
public:
    // `allowedUid`: the user whose requests are answered (the program's own).
    CShellOpenServer(QString name, uid_t allowedUid, QObject* parent = nullptr);
    ~CShellOpenServer() override;

    // Starts answering; false when another live instance already does.
    bool Listen();
    bool IsListening() const;
    const QString& GetName() const { return m_strName; }

    // Hands a request for `path` to the instance that answers `name`; false when none does.
    static bool SendOpenRequest(const QString& name, const QString& path, int msTimeout = 2000);
    // The request's text and its reading: the path, or empty when the text is no open request.
    static QByteArray MakeRequest(const QString& path);
    static QString ParseRequest(const QByteArray& message);

Q_SIGNALS:
    void openRequested(const QString& path);
    // A connection whose peer is another user, closed unread.
    void connectionRefused();

private:
    void OnNewConnection();
    void OnReadable(QLocalSocket* pSocket);

    QString m_strName;
    uid_t m_allowedUid;
    QLocalServer* m_pServer;
};
