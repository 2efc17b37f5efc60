/*
 * Uses a lock file to decide whether this process is the first for its key or a later one, then
 * runs the matching end of a loopback WebSocket channel. The winner of the lock starts an
 * InstanceServer on its own thread and publishes port, token and pid in a channel file beside the
 * lock. A later process polls for that file, connects, sends one message and waits for the answer.
 * The outcomes of a request meet in finishRequest(), where m_requestPending lets one result signal
 * out per request. m_port and m_token serve both roles: startServer() fills them in the first
 * process, readChannelFile() in a later one.
 */
#include "instance/instancemanager.h"

#include "instance/instanceserver.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QWebSocket>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcInstanceManager, "InstanceManager")

namespace ZivivodeUtils {

namespace {

// Covers the connection and the answer together, since the timer starts just before the socket is
// opened.
constexpr int kReplyTimeoutMs = 5000;
// A launcher that has just taken the lock writes its channel file a moment later: a start that
// comes in between waits for the file this long, looking every kChannelPollMs.
constexpr int kChannelWaitMs = 5000;
constexpr int kChannelPollMs = 50;
// Has to stay a multiple of 4, because the token is filled as 32-bit words: 16 bytes are 4 words
// and become 32 hex digits in the channel file.
constexpr int kTokenBytes = 16;
constexpr qint64 kMaxChannelFileSize = 4096;
constexpr quint64 kMaxMessageSize = InstanceServer::MaxMessageSize;

const QString kShowOnTop = QStringLiteral("showOnTop");

// The key as a file-name part: itself when it is plain, else its hash.
QString fileComponent(const QString &key)
{
    // No slash fits the pattern and the first sign cannot be a dot, so a plain key cannot lead out
    // of the folder. Any other key becomes 40 hex digits.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9_.-]{0,63}$"));
    if (plain.match(key).hasMatch())
        return key;
    return QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex());
}

// Creates `path` (mode 0700) when missing; true when it is then a real folder of this user that
// nobody else can enter.
bool ensurePrivateFolder(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    // An existing entry is no failure yet: it may be anything, so the checks below decide.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    // lstat() looks at the entry itself, so a symbolic link is refused even when it points to a
    // folder.
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return false;
    // 077 picks the rights of group and others: 0755 leaves 055 and is narrowed to 0700, while
    // 0700 leaves 0 and needs no change.
    if ((info.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0)
        return false;
    return true;
}

QString lockPathFor(const QString &key)
{
    // m_lock is built before the constructor's body can check the folder, so a missing folder has
    // to give an empty path here.
    const QString folder = InstanceManager::channelFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/instance_") + fileComponent(key) + QStringLiteral(".lock");
}

} // namespace

InstanceManager::InstanceManager(const QString &key, QObject *parent)
    : QObject(parent)
    , m_lock(lockPathFor(key))
    , m_client(new QWebSocket(QString(), QWebSocketProtocol::Version13, this))
    , m_replyTimer(new QTimer(this))
    , m_channelTimer(new QTimer(this))
{
    // Without a folder, or when the lock fails, the object takes neither role: isAnotherInstance()
    // stays false, port() stays 0 and sendShowOnTop() ends in errorOpeningWindow().
    const QString folder = channelFolder();
    if (folder.isEmpty()) {
        qCWarning(lcInstanceManager) << "Failed create instance lock: no private runtime folder";
        return;
    }
    m_channelPath = folder + QStringLiteral("/instance_") + fileComponent(key) + QStringLiteral(".port");

    // The lock belongs to the launcher's process: it is free once that process has ended, whatever
    // children it left.
    switch (m_lock.tryLock()) {
    case VantelSDK::ProcessLock::Result::Taken:
        startServer(key);
        return;
    case VantelSDK::ProcessLock::Result::Busy:
        connect(m_client, &QWebSocket::connected, this, &InstanceManager::handleOnConnectedClient);
        connect(m_client, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
                &InstanceManager::handleOnConnectedErrorClient);
        connect(m_client, &QWebSocket::textMessageReceived, this, &InstanceManager::handleReadMessageClient);
        connect(m_replyTimer, &QTimer::timeout, this, &InstanceManager::handleReplyTimeout);
        m_replyTimer->setSingleShot(true);
        m_replyTimer->setInterval(kReplyTimeoutMs);
        connect(m_channelTimer, &QTimer::timeout, this, &InstanceManager::tryToConnect);
        // Unlike the reply timer this one repeats, until tryToConnect() or finishRequest() stops
        // it.
        m_channelTimer->setInterval(kChannelPollMs);
        m_anotherInstance = true;
        qCInfo(lcInstanceManager) << "The instance lock is held by process" << m_lock.holder();
        return;
    case VantelSDK::ProcessLock::Result::Failed:
        break;
    }
    qCWarning(lcInstanceManager) << "Failed create instance lock:" << m_lock.errorString();
}

InstanceManager::~InstanceManager()
{
    release();
}

void InstanceManager::release()
{
    if (m_serverThread) {
        // The sockets and the refusal timer belong to the server's thread, so they are closed
        // there. The call blocks until that is done, hence it must not come from the server's
        // thread itself.
        QMetaObject::invokeMethod(m_server, &InstanceServer::close, Qt::BlockingQueuedConnection);
        // Leaving the event loop emits finished(), which deletes the server through deleteLater;
        // that is why m_server is only set to null below.
        m_serverThread->quit();
        m_serverThread->wait();
        delete m_serverThread;
        m_serverThread = nullptr;
        m_server = nullptr;
    }
    // Keeps a later process from removing the first one's channel file, and makes a second call
    // harmless.
    if (!m_lock.isLocked())
        return;
    // Removed while the lock is still held: after unlock() a new launcher could already have
    // written its own file under this path.
    QFile::remove(m_channelPath);
    m_lock.unlock();
}

QString InstanceManager::channelFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return QString();
    const QString folder = runtime + QStringLiteral("/zivivode");
    return ensurePrivateFolder(folder) ? folder : QString();
}

bool InstanceManager::isAnotherInstance() const
{
    return m_anotherInstance;
}

void InstanceManager::startServer(const QString &name)
{
    QByteArray random(kTokenBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(random.data()), kTokenBytes / int(sizeof(quint32)));
    // Hex keeps the token plain text, fit for both the JSON file and the URL query.
    m_token = random.toHex();

    // Created without a parent, because moveToThread() refuses an object that has one.
    m_server = new InstanceServer(name, m_token);
    m_serverThread = new QThread;
    m_serverThread->setObjectName(QStringLiteral("InstanceServer"));
    m_server->moveToThread(m_serverThread);
    connect(m_serverThread, &QThread::finished, m_server, &QObject::deleteLater);
    // Queued: the request waits for the GUI thread; its answer did not.
    connect(m_server, &InstanceServer::requestReceived, this, &InstanceManager::openWindow, Qt::QueuedConnection);
    m_serverThread->start();
    // Blocks until the port is known, as the channel file needs it. The thread must already be
    // running, or this would wait forever. Port 0 is written too, so a later process gives up at
    // once instead of polling.
    QMetaObject::invokeMethod(m_server, &InstanceServer::listen, Qt::BlockingQueuedConnection, &m_port);
    qCDebug(lcInstanceManager) << "Lisening on port" << m_port;

    if (!writeChannelFile())
        qCWarning(lcInstanceManager) << "Fail to write the instance channel file" << m_channelPath;
}

bool InstanceManager::writeChannelFile()
{
    QJsonObject channel;
    channel.insert(QStringLiteral("port"), int(m_port));
    channel.insert(QStringLiteral("token"), QString::fromLatin1(m_token));
    channel.insert(QStringLiteral("pid"), QCoreApplication::applicationPid());
    // The content goes to a temporary file that commit() renames into place, so a reader does not
    // meet a half-written one.
    QSaveFile file(m_channelPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Set before the token is written, so that the token is not in the file while others may read
    // it.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(channel).toJson(QJsonDocument::Compact));
    return file.commit();
}

// False means "not yet" to tryToConnect(), which looks again. m_port and m_token change only after
// all checks have passed.
bool InstanceManager::readChannelFile()
{
    QFile file(m_channelPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonObject channel = QJsonDocument::fromJson(file.read(kMaxChannelFileSize)).object();
    // A missing or non-numeric port becomes -1 and is refused below; 0 passes and is handled by
    // tryToConnect().
    const int port = channel.value(QStringLiteral("port")).toInt(-1);
    const QByteArray token = channel.value(QStringLiteral("token")).toString().toLatin1();
    const qint64 pid = channel.value(QStringLiteral("pid")).toVariant().toLongLong();
    if (port < 0 || port > 65535 || token.size() != 2 * kTokenBytes)
        return false;
    // A file left by an earlier launcher belongs to another process than the lock's holder; a lock
    // that nobody holds any more is being taken over by a launcher right now.
    const qint64 holder = m_lock.holder();
    if (holder <= 0 || holder != pid)
        return false;
    m_port = static_cast<quint16>(port);
    m_token = token;
    return true;
}

void InstanceManager::sendShowOnTop(const QString &windowArgument)
{
    // Stored first, because showOnTopMessage() builds the text from it. The limit counts UTF-8
    // bytes including the 10 of "showOnTop:", which leaves 4086 for the argument.
    m_windowArgument = windowArgument;
    // The first launcher drops a longer message without an answer and stays hidden: it is at
    // least raised.
    if (showOnTopMessage().toUtf8().size() > int(kMaxMessageSize)) {
        qCWarning(lcInstanceManager) << "Refused a window argument of" << windowArgument.size()
                                     << "characters; only the window is shown";
        m_windowArgument.clear();
    }
    // Set before the role is checked, since finishRequest() emits nothing without it.
    m_requestPending = true;
    if (!m_anotherInstance) {
        qCWarning(lcInstanceManager) << "No other instance to show";
        finishRequest(false);
        return;
    }
    m_channelWait.start();
    tryToConnect();
}

QString InstanceManager::showOnTopMessage() const
{
    return kShowOnTop + QStringLiteral(":%1").arg(m_windowArgument);
}

void InstanceManager::tryToConnect()
{
    if (!m_requestPending) {
        m_channelTimer->stop();
        return;
    }
    if (!readChannelFile()) {
        // The timer calls this method again every 50 ms, so the file is looked for about 100 times
        // before the request fails.
        if (m_channelWait.elapsed() < kChannelWaitMs) {
            if (!m_channelTimer->isActive())
                m_channelTimer->start();
            return;
        }
        m_channelTimer->stop();
        qCWarning(lcInstanceManager) << "Fail to read the instance channel file" << m_channelPath;
        finishRequest(false);
        return;
    }
    m_channelTimer->stop();
    qCInfo(lcInstanceManager) << "Got a saved port from the instance channel file:" << m_port;
    if (m_port == 0) {
        finishRequest(false);
        return;
    }
    // Drops whatever connection an earlier request left, so the client can be opened afresh.
    m_client->abort();
    m_replyTimer->start();
    QUrl url(QStringLiteral("ws://127.0.0.1:%1/").arg(m_port));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("token"), QString::fromLatin1(m_token));
    url.setQuery(query);
    m_client->open(url);
}

void InstanceManager::handleOnConnectedClient()
{
    m_client->sendTextMessage(showOnTopMessage());
}

void InstanceManager::handleReadMessageClient(const QString &message)
{
    // Any answer but "success" counts as failure. The request is finished before closing, so a
    // socket error during the close is ignored.
    finishRequest(message == QLatin1String("success"));
    m_client->close();
}

void InstanceManager::handleOnConnectedErrorClient(QAbstractSocket::SocketError error)
{
    if (!m_requestPending)
        return;
    qCWarning(lcInstanceManager) << "Fail to connect another Zivivode process on port" << m_port << "with socket error" << error;
    finishRequest(false);
}

void InstanceManager::handleReplyTimeout()
{
    if (m_requestPending)
        qCWarning(lcInstanceManager) << "No answer from the running launcher within" << kReplyTimeoutMs << "ms";
    finishRequest(false);
    m_client->abort();
}

void InstanceManager::finishRequest(bool success)
{
    m_replyTimer->stop();
    m_channelTimer->stop();
    if (!m_requestPending)
        return;
    // Cleared before the signal, so another outcome arriving while a slot runs cannot emit a
    // second one.
    m_requestPending = false;
    if (success)
        emit successOpenedWindow();
    else
        emit errorOpeningWindow();
}

} // namespace ZivivodeUtils
