#pragma once
// One window per user and program folder: a later start hands its command line to the
// running window, which raises itself, and ends.
//
// The socket lives in a folder that only its user can create in: $XDG_RUNTIME_DIR when it
// is the user's own and private, else a folder of mode 0700 of the program's own under
// /tmp (never under $TMPDIR, which may differ from one start to the next). A start that
// finds neither folder sound opens its own window. Both ends check the other's user.
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>

class QSocketNotifier;

namespace qj::app {

// The socket's full path for this program folder; empty when no sound folder can be had.
// runtimeDir: $XDG_RUNTIME_DIR, or empty; privateRoot: where the fallback folder is made.
std::string SocketPath(const std::string& appDir, const std::string& runtimeDir, const std::string& privateRoot);

// A hand-over that begins with this is a text met anywhere (--selection), looked up as such;
// any other is a command line's text.
inline constexpr char LookUpMark[] = "--look-up";

class TSingleInstance : public QObject {
public:
    explicit TSingleInstance(const std::string& appDir, QObject* parent = nullptr);
    TSingleInstance(const std::string& appDir, const std::string& runtimeDir, const std::string& privateRoot,
                    QObject* parent = nullptr);
    ~TSingleInstance() override;

    // Hands the arguments to a running window of this user; true when one took them.
    bool HandToRunning(const QStringList& args, int timeoutMs = 2000);
    // Listens for later starts; onArgs gets their arguments. False when it cannot listen.
    bool Listen(std::function<void(const QStringList&)> onArgs);
    // The window is closing: later starts are refused, and open a window of their own.
    void StopListening();

    const QString& Name() const { return name_; }
    bool Listening() const { return listener_ >= 0; }
    std::size_t HeldConnections() const { return held_.size(); }

    // At most this many connections are held; a newer one drops the oldest.
    static constexpr std::size_t MaxHeld = 32;
    // A connection that has not handed over its text by then is dropped.
    static constexpr int IdleMs = 5000;

    class TConnection;

private:
    bool ListenNow();
    void CloseListener();
    void Accept();
    void Serve(TConnection* c);

    QString name_;
    int listener_ = -1;  // the listening socket (a plain Unix socket: no network module to load)
    QSocketNotifier* accepting_ = nullptr;
    std::function<void(const QStringList&)> onArgs_;
    std::deque<QPointer<TConnection>> held_;
    QTimer watch_;  // listens again if the listener was lost
    bool stopped_ = false;
};

}  // namespace qj::app
