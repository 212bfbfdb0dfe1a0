#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>
#include <cerrno>
#include <cstdlib>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace qj::app {
namespace {

// Only the same user may hand this window a command line, or be handed one.
bool PeerIsMe(int fd) {
    struct ucred cred {};
    socklen_t len = sizeof cred;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
    return cred.uid == getuid();
}

// A folder of this user's, not a link, that no one else can write into.
bool Private(const std::string& dir, bool mayMend) {
    struct stat st {};
    if (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid()) return false;
    if ((st.st_mode & 077) == 0) return true;
    return mayMend && chmod(dir.c_str(), 0700) == 0;
}

constexpr std::size_t kMaxPath = sizeof(sockaddr_un::sun_path) - 1;
constexpr quint32 kMaxMessage = 1u << 20;  // no command line is that long

}  // namespace

std::string SocketPath(const std::string& appDir, const std::string& runtimeDir, const std::string& privateRoot) {
    const QByteArray folder =
        QCryptographicHash::hash(QByteArray::fromStdString(appDir), QCryptographicHash::Sha1).toHex().left(12);
    const std::string name = "/qingjian-" + folder.toStdString();
    if (!runtimeDir.empty() && runtimeDir.size() + name.size() <= kMaxPath && Private(runtimeDir, false))
        return runtimeDir + name;
    const std::string mine = privateRoot + "/qingjian-" + std::to_string(getuid());
    if (mine.size() + name.size() > kMaxPath) return {};
    if (mkdir(mine.c_str(), 0700) != 0 && errno != EEXIST) return {};
    // Made by another user first, or a link: no single window rather than a stranger's.
    if (!Private(mine, true)) return {};
    return mine + name;
}

TSingleInstance::TSingleInstance(const std::string& appDir, QObject* parent)
    : TSingleInstance(appDir, qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString(), "/tmp", parent) {}

TSingleInstance::TSingleInstance(const std::string& appDir, const std::string& runtimeDir,
                                 const std::string& privateRoot, QObject* parent)
    : QObject(parent), name_(QString::fromStdString(SocketPath(appDir, runtimeDir, privateRoot))) {
    watch_.setInterval(1000);
    connect(&watch_, &QTimer::timeout, this, [this] {
        if (!stopped_ && !Listening()) ListenNow();
    });
}

TSingleInstance::~TSingleInstance() = default;

bool TSingleInstance::HandToRunning(const QStringList& args, int timeoutMs) {
    if (name_.isEmpty()) return false;
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(timeoutMs)) return false;
    if (!PeerIsMe(static_cast<int>(socket.socketDescriptor()))) return false;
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
    if (name_.isEmpty()) return false;
    if (!server_) {
        server_ = new QLocalServer(this);
        server_->setSocketOptions(QLocalServer::UserAccessOption);
        connect(server_, &QLocalServer::newConnection, this, [this] { Accept(); });
    }
    if (!ListenNow()) return false;
    watch_.start();
    return true;
}

bool TSingleInstance::ListenNow() {
    if (server_->listen(name_)) return true;
    // A window that ended without closing leaves its socket behind; one that answers is
    // a window started at the same moment, and keeps it.
    QLocalSocket probe;
    probe.connectToServer(name_);
    if (probe.waitForConnected(500)) return false;
    QLocalServer::removeServer(name_);
    return server_->listen(name_);
}

bool TSingleInstance::Listening() const { return server_ && server_->isListening(); }

void TSingleInstance::StopListening() {
    stopped_ = true;
    watch_.stop();
    if (server_) server_->close();
    for (QPointer<QLocalSocket>& s : held_)
        if (s) s->abort();
    held_.clear();
}

void TSingleInstance::Accept() {
    while (QLocalSocket* s = server_->nextPendingConnection()) {
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        if (stopped_ || !PeerIsMe(static_cast<int>(s->socketDescriptor()))) {
            s->abort();
            continue;
        }
        // Connections that never hand anything over cannot pile up until no file can be opened.
        std::erase_if(held_, [](const QPointer<QLocalSocket>& p) { return p.isNull(); });
        while (held_.size() >= MaxHeld) {
            if (held_.front()) held_.front()->abort();
            held_.pop_front();
        }
        held_.emplace_back(s);
        QTimer::singleShot(IdleMs, s, [s] { s->abort(); });
        connect(s, &QLocalSocket::readyRead, s, [this, s] { Serve(s); });
    }
}

void TSingleInstance::Serve(QLocalSocket* s) {
    // Every framed message on the connection is answered, one after another.
    while (s->bytesAvailable() >= 4) {
        quint32 size = 0;
        QByteArray head = s->peek(4);
        {
            QDataStream in(&head, QIODevice::ReadOnly);
            in >> size;
        }
        if (size > kMaxMessage) {
            s->abort();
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
        if (stopped_) {
            s->abort();
            return;
        }
        s->write("1");
        s->flush();
        // After this slot has returned: the search lets events run, the socket's end among them.
        QTimer::singleShot(0, this, [this, args] {
            if (onArgs_ && !stopped_) onArgs_(args);
        });
    }
}

}  // namespace qj::app
