#pragma once

#include "zivivodeapp_export.h"

#include "os/processlock.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QThread;
class QTimer;
class QWebSocket;

namespace ZivivodeUtils {

class InstanceServer;

// Keeps one launcher per launcher project and user. The first process holds a lock file in the
// user's runtime folder and answers a WebSocket server on 127.0.0.1; beside the lock, a file that
// only the user can read holds the server's port and a random token. A later process finds the
// lock held, reads port and token, connects to "ws://127.0.0.1:<port>/?token=<token>" and asks the
// first to show its window, optionally on a game:
//
//   second -> first   "showOnTop:<window argument>"   (a game id or empty)
//   first -> second   "success", or "error" for a text that does not begin with "showOnTop"
//
// The first process refuses connections that carry another token or any Origin (web pages), so
// only the same user's launcher reaches it. The lock belongs to the process (see ProcessLock): once
// it has ended, the next start takes the lock over, even while a child it forked lives on. A later
// process that finds the lock taken but the file not yet written (two starts at the same moment)
// waits for the file, at most a few seconds. The first process's server answers on a thread of its
// own, at once, however long the GUI thread is busy; the request reaches openWindow on the GUI
// thread once it is free. Otherwise GUI thread only.
class ZIVIVODEAPP_EXPORT InstanceManager : public QObject
{
    Q_OBJECT

public:
    // Decides the role at once: the first process starts its server, a later one prepares its
    // client. `key` is the launcher project id.
    explicit InstanceManager(const QString &key, QObject *parent = nullptr);
    ~InstanceManager() override;

    // True when another launcher of this project and user held the lock at construction.
    bool isAnotherInstance() const;

    // Second process only: asks the first to show its window. The answer is exactly one of
    // successOpenedWindow() or errorOpeningWindow(), possibly before this returns, so connect both
    // signals first. An argument too long for the channel is dropped: the window is still shown.
    void sendShowOnTop(const QString &windowArgument);

    // First process: closes the server, removes the channel file and lets go of the lock, so that
    // a launcher started after this is the first one. Nothing for a later process.
    void release();

    // First process: the server's port (0 when it does not listen); later process: the port read.
    quint16 port() const { return m_port; }

    // The user's folder of the lock and channel files.
    static QString channelFolder();

signals:
    // First process: a request was accepted; `gameId` is the text after the last ":".
    void openWindow(QString gameId);
    void successOpenedWindow();
    void errorOpeningWindow();

private slots:
    void handleReadMessageClient(const QString &message);
    void handleOnConnectedClient();
    void handleOnConnectedErrorClient(QAbstractSocket::SocketError error);
    void handleReplyTimeout();
    void tryToConnect();

private:
    QString showOnTopMessage() const;
    void startServer(const QString &name);
    bool writeChannelFile();
    bool readChannelFile();
    void finishRequest(bool success);

    quint16 m_port = 0;
    VantelSDK::ProcessLock m_lock;
    bool m_anotherInstance = false;
    InstanceServer *m_server = nullptr;
    QThread *m_serverThread = nullptr;
    QWebSocket *m_client;
    QTimer *m_replyTimer;
    QTimer *m_channelTimer;
    QElapsedTimer m_channelWait;
    QString m_windowArgument;
    QString m_channelPath;
    QByteArray m_token;
    bool m_requestPending = false;
};

} // namespace ZivivodeUtils
