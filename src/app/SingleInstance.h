#pragma once
// One window per user and program folder: a later start hands its command line to the
// running window, which raises itself, and ends.
#include <QObject>
#include <QStringList>
#include <functional>

class QLocalServer;

namespace qj::app {

class TSingleInstance : public QObject {
public:
    explicit TSingleInstance(const std::string& appDir, QObject* parent = nullptr);

    // Hands the arguments to a running window; true when one took them.
    bool HandToRunning(const QStringList& args, int timeoutMs = 2000);
    // Listens for later starts; onArgs gets their arguments. False when it cannot listen.
    bool Listen(std::function<void(const QStringList&)> onArgs);

    const QString& Name() const { return name_; }

private:
    void Accept();

    QString name_;
    QLocalServer* server_ = nullptr;
    std::function<void(const QStringList&)> onArgs_;
};

}  // namespace qj::app
