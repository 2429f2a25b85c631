#include "platform/ui/ShellOpenServer.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QVariant>

#include <sys/socket.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QByteArray topic = "system";
constexpr qint64 maxRequestBytes = 64 * 1024;

bool PeerIsUser(qintptr fd, uid_t uid) {
    ucred cred{};
    socklen_t len = sizeof cred;
    if (getsockopt(static_cast<int>(fd), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
        return false;
    return cred.uid == uid;
}

} // namespace

CShellOpenServer::CShellOpenServer(QString name, uid_t allowedUid, QObject* parent)
    : QObject(parent), m_strName(std::move(name)), m_allowedUid(allowedUid),
      m_pServer(new QLocalServer(this)) {
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_pServer, &QLocalServer::newConnection, this, &CShellOpenServer::OnNewConnection);
}

CShellOpenServer::~CShellOpenServer() = default;

bool CShellOpenServer::Listen() {
    if (m_pServer->isListening())
        return true;
    if (m_pServer->listen(m_strName))
        return true;
    if (m_pServer->serverError() != QAbstractSocket::AddressInUseError)
        return false;
    // A socket left behind by an instance that ended without closing it answers nobody.
    QLocalSocket probe;
    probe.connectToServer(m_strName);
    if (probe.waitForConnected(500))
        return false;
    QLocalServer::removeServer(m_strName);
    return m_pServer->listen(m_strName);
}

bool CShellOpenServer::IsListening() const {
    return m_pServer->isListening();
}

QByteArray CShellOpenServer::MakeRequest(const QString& path) {
    return topic + '\n' + u"[open(\"%1\")]"_s.arg(path).toUtf8() + '\n';
}

QString CShellOpenServer::ParseRequest(const QByteArray& message) {
    const qsizetype lineEnd = message.indexOf('\n');
    if (lineEnd < 0 || message.left(lineEnd) != topic)
        return {};
    QByteArray command = message.mid(lineEnd + 1);
    if (command.endsWith('\n'))
        command.chop(1);
    const QByteArray head = "[open(\"";
    const QByteArray tail = "\")]";
    if (!command.startsWith(head) || !command.endsWith(tail) ||
        command.size() < head.size() + tail.size())
        return {};
    return QString::fromUtf8(command.mid(head.size(), command.size() - head.size() - tail.size()));
}

bool CShellOpenServer::SendOpenRequest(const QString& name, const QString& path, int msTimeout) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(msTimeout))
        return false;
    socket.write(MakeRequest(path));
    if (!socket.waitForBytesWritten(msTimeout))
        return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(msTimeout);
    return true;
}

void CShellOpenServer::OnNewConnection() {
    while (QLocalSocket* pSocket = m_pServer->nextPendingConnection()) {
        connect(pSocket, &QLocalSocket::disconnected, pSocket, &QObject::deleteLater);
        if (!PeerIsUser(pSocket->socketDescriptor(), m_allowedUid)) {
            pSocket->abort();
            pSocket->deleteLater();
            Q_EMIT connectionRefused();
            continue;
        }
        connect(pSocket, &QLocalSocket::readyRead, this, [this, pSocket] { OnReadable(pSocket); });
        connect(pSocket, &QLocalSocket::readChannelFinished, this,
                [this, pSocket] { OnReadable(pSocket); });
        if (pSocket->bytesAvailable() > 0)
            OnReadable(pSocket);
    }
}

void CShellOpenServer::OnReadable(QLocalSocket* pSocket) {
    // A request is two lines: the topic and the command.
    QByteArray buffered = pSocket->property("request").toByteArray() + pSocket->readAll();
    if (buffered.size() > maxRequestBytes) {
        pSocket->abort();
        return;
    }
    if (buffered.count('\n') < 2) {
        pSocket->setProperty("request", buffered);
        return;
    }
    pSocket->setProperty("request", QByteArray());
    pSocket->disconnectFromServer();
    const QString path = ParseRequest(buffered);
    if (!path.isEmpty())
        Q_EMIT openRequested(path);
}
