#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <sys/socket.h>
#include <unistd.h>

namespace qj::app {
namespace {

// Only the same user may hand this window a command line.
bool SameUser(const QLocalSocket* s) {
    struct ucred cred {};
    socklen_t len = sizeof cred;
    if (getsockopt(static_cast<int>(s->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
    return cred.uid == getuid();
}

}  // namespace

TSingleInstance::TSingleInstance(const std::string& appDir, QObject* parent) : QObject(parent) {
    const QByteArray folder =
        QCryptographicHash::hash(QByteArray::fromStdString(appDir), QCryptographicHash::Sha1).toHex().left(12);
    name_ = QStringLiteral("qingjian-%1-%2").arg(getuid()).arg(QString::fromLatin1(folder));
}

bool TSingleInstance::HandToRunning(const QStringList& args, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(timeoutMs)) return false;
    QByteArray message;
    {
        QDataStream out(&message, QIODevice::WriteOnly);
        out << args;
    }
    QByteArray framed;
    {
        QDataStream out(&framed, QIODevice::WriteOnly);
        out << static_cast<quint32>(message.size());
    }
    framed += message;
    socket.write(framed);
    if (!socket.waitForBytesWritten(timeoutMs)) return false;
    // The running window answers once it has the arguments.
    return socket.waitForReadyRead(timeoutMs) && socket.read(1) == "1";
}

bool TSingleInstance::Listen(std::function<void(const QStringList&)> onArgs) {
    onArgs_ = std::move(onArgs);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name_)) {
        // A window that ended without closing leaves its socket behind; one that answers is
        // a window started at the same moment, and keeps it.
        QLocalSocket probe;
        probe.connectToServer(name_);
        if (probe.waitForConnected(500)) return false;
        QLocalServer::removeServer(name_);
        if (!server_->listen(name_)) return false;
    }
    connect(server_, &QLocalServer::newConnection, this, [this] { Accept(); });
    return true;
}

void TSingleInstance::Accept() {
    while (QLocalSocket* s = server_->nextPendingConnection()) {
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        if (!SameUser(s)) {
            s->disconnectFromServer();
            continue;
        }
        connect(s, &QLocalSocket::readyRead, s, [this, s] {
            if (s->bytesAvailable() < 4) return;
            quint32 size = 0;
            QByteArray head = s->peek(4);
            {
                QDataStream in(&head, QIODevice::ReadOnly);
                in >> size;
            }
            if (size > (1u << 20)) {  // no command line is that long
                s->disconnectFromServer();
                return;
            }
            if (s->bytesAvailable() < 4 + static_cast<qint64>(size)) return;
            s->read(4);
            QByteArray body = s->read(size);
            QStringList args;
            {
                QDataStream in(&body, QIODevice::ReadOnly);
                in >> args;
            }
            s->write("1");
            s->flush();
            // After this slot has returned: the search lets events run, the socket's end among them.
            QTimer::singleShot(0, this, [this, args] {
                if (onArgs_) onArgs_(args);
            });
        });
    }
}

}  // namespace qj::app
