#include "app/SingleInstance.h"

#include "platform/ScopeExit.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>
#include <QSocketNotifier>
#include <cerrno>
#include <fcntl.h>
#include <cstdlib>
#include <cstring>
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

sockaddr_un Address(const QString& name) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray path = name.toLocal8Bit();
    std::memcpy(addr.sun_path, path.constData(), std::min<std::size_t>(path.size(), kMaxPath));
    return addr;
}

// A connection to the socket, blocking for at most timeoutMs at each step; -1 when none.
int Connect(const QString& name, int timeoutMs) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    timeval tv{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    const sockaddr_un addr = Address(name);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

bool SendAll(int fd, const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n =
            send(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

}  // namespace

// A later start's connection: what it has sent so far, dropped when idle too long.
class TSingleInstance::TConnection : public QObject {
public:
    TConnection(int fd, QObject* parent)
        : QObject(parent), fd_(fd), notifier_(new QSocketNotifier(fd, QSocketNotifier::Read, this)) {}
    ~TConnection() override { close(fd_); }
    int Fd() const { return fd_; }
    QSocketNotifier* Notifier() const { return notifier_; }
    QByteArray in;

    // Off the event loop at once; deleted once the handler that dropped it has returned.
    void Drop() {
        notifier_->setEnabled(false);
        shutdown(fd_, SHUT_RDWR);
        deleteLater();
    }

private:
    int fd_;
    QSocketNotifier* notifier_;
};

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

TSingleInstance::~TSingleInstance() {
    for (QPointer<TConnection>& c : held_) delete c.data();
    CloseListener();
}

bool TSingleInstance::HandToRunning(const QStringList& args, int timeoutMs) {
    if (name_.isEmpty()) return false;
    const int fd = Connect(name_, timeoutMs);
    if (fd < 0) return false;
    const ScopeExit closing([fd] { close(fd); });
    if (!PeerIsMe(fd)) return false;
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
    if (!SendAll(fd, framed)) return false;
    // The running window answers once it has the arguments.
    char answer = 0;
    ssize_t n;
    while ((n = recv(fd, &answer, 1, 0)) < 0 && errno == EINTR) {}
    return n == 1 && answer == '1';
}

bool TSingleInstance::Listen(std::function<void(const QStringList&)> onArgs) {
    onArgs_ = std::move(onArgs);
    if (name_.isEmpty()) return false;
    if (!ListenNow()) return false;
    watch_.start();
    return true;
}

bool TSingleInstance::ListenNow() {
    if (Listening()) return true;
    const sockaddr_un addr = Address(name_);
    const QByteArray path = name_.toLocal8Bit();
    auto bound = [&] {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) return -1;
        if (bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
            close(fd);
            return -1;
        }
        // The folder is the user's own already; the socket is too.
        chmod(path.constData(), 0600);
        if (listen(fd, 64) != 0) {
            close(fd);
            unlink(path.constData());
            return -1;
        }
        return fd;
    };
    int fd = bound();
    if (fd < 0 && errno == EADDRINUSE) {
        // A window that ended without closing leaves its socket behind; one that answers is
        // a window started at the same moment, and keeps it.
        if (const int probe = Connect(name_, 500); probe >= 0) {
            close(probe);
            return false;
        }
        unlink(path.constData());
        fd = bound();
    }
    if (fd < 0) return false;
    listener_ = fd;
    accepting_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(accepting_, &QSocketNotifier::activated, this, [this] { Accept(); });
    return true;
}

void TSingleInstance::CloseListener() {
    if (listener_ < 0) return;
    delete accepting_;
    accepting_ = nullptr;
    close(listener_);
    listener_ = -1;
    unlink(name_.toLocal8Bit().constData());
}

void TSingleInstance::StopListening() {
    stopped_ = true;
    watch_.stop();
    CloseListener();
    for (QPointer<TConnection>& c : held_)
        if (c) c->Drop();
    held_.clear();
}

void TSingleInstance::Accept() {
    for (;;) {
        const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR) continue;
            return;  // none waiting, or no file to take one with: the oldest go below as new ones come
        }
        if (stopped_ || !PeerIsMe(fd)) {
            close(fd);
            continue;
        }
        // Connections that never hand anything over cannot pile up until no file can be opened.
        std::erase_if(held_, [](const QPointer<TConnection>& p) { return p.isNull(); });
        while (held_.size() >= MaxHeld) {
            if (held_.front()) held_.front()->Drop();
            held_.pop_front();
        }
        auto* c = new TConnection(fd, this);
        held_.emplace_back(c);
        QTimer::singleShot(IdleMs, c, [c] { c->Drop(); });
        connect(c->Notifier(), &QSocketNotifier::activated, c, [this, c] { Serve(c); });
    }
}

void TSingleInstance::Serve(TConnection* c) {
    char buf[4096];
    for (;;) {
        const ssize_t n = recv(c->Fd(), buf, sizeof buf, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        if (n <= 0) {  // the other end is gone
            c->Drop();
            return;
        }
        c->in.append(buf, n);
        if (static_cast<quint32>(c->in.size()) > kMaxMessage + 4) break;
    }
    // Every framed message on the connection is answered, one after another.
    while (c->in.size() >= 4) {
        quint32 size = 0;
        {
            QDataStream in(c->in.left(4));
            in >> size;
        }
        if (size > kMaxMessage) {
            c->Drop();
            return;
        }
        if (c->in.size() < 4 + static_cast<qsizetype>(size)) return;
        const QByteArray body = c->in.mid(4, size);
        c->in.remove(0, 4 + static_cast<qsizetype>(size));
        QStringList args;
        {
            QDataStream in(body);
            in >> args;
        }
        if (stopped_ || !SendAll(c->Fd(), "1")) {
            c->Drop();
            return;
        }
        // After this slot has returned: the search lets events run, the connection's end among them.
        QTimer::singleShot(0, this, [this, args] {
            if (onArgs_ && !stopped_) onArgs_(args);
        });
    }
}

}  // namespace qj::app
