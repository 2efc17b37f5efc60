#include "imageloader.h"

#include "logging/loggederror.h"
#include "logging/redaction.h"
#include "network/vimagecacher.h"
#include "network/vnetworkaccessmanager.h"
#include "os/quitawarewait.h"

#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkReply>
#include <QSaveFile>
#include <QThreadPool>
#include <QUrl>

namespace VantelSDK {

Q_LOGGING_CATEGORY(lcImageLoader, "ImageLoader")

namespace {

// Downloads under way, by target file.
QMutex g_runningAccess;
QHash<QString, ImageLoader *> g_running;

} // namespace

ImageLoader::ImageLoader(const QString &address, const QString &targetPath)
    : m_address(address)
    , m_targetPath(targetPath)
{
    // Deleted on its own thread once its signals are out.
    setAutoDelete(false);
}

ImageLoader::~ImageLoader() = default;

void ImageLoader::fetch(const QString &address, const QString &targetPath, VImageCacher *cacher)
{
    QMutexLocker locker(&g_runningAccess);
    ImageLoader *loader = g_running.value(targetPath);
    const bool start = loader == nullptr;
    if (start) {
        loader = new ImageLoader(address, targetPath);
        g_running.insert(targetPath, loader);
    }
    // Connected under the lock: a running loader leaves the table before it emits.
    connect(loader, &ImageLoader::fileLoaded, cacher, &VImageCacher::reEmitSuccess);
    connect(loader, &ImageLoader::fileNotLoaded, cacher, &VImageCacher::reEmitFailed);
    if (start)
        QThreadPool::globalInstance()->start(loader);
}

void ImageLoader::run()
{
    QNetworkRequest request{QUrl(m_address)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(kTransferTimeoutMs);

    QSaveFile file(m_targetPath);
    m_file = &file;
    QuitAwareWait wait;
    m_reply = VNetworkAccessManager::getManager()->get(request);
    // The loader belongs to the thread that made it: run its slot here, on the pool thread.
    connect(m_reply, &QNetworkReply::readyRead, this, &ImageLoader::onReadyRead, Qt::DirectConnection);
    connect(m_reply, &QNetworkReply::finished, wait.context(), [&wait] { wait.done(); });
    // At the application's end the reply's events no longer come: the download gives up.
    if (!m_reply->isFinished() && wait.exec() == QuitAwareWait::End::ApplicationEnding && !m_reply->isFinished()) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_writeFailed = true;
    }
    onReadyRead();

    bool loaded = false;
    if (m_reply->error() != QNetworkReply::NoError) {
        qCWarning(lcImageLoader).noquote() << "Image download failed:" << redactSecrets(m_address) << loggedError(m_reply);
    } else if (m_writeFailed || m_written == 0 || !file.isOpen()) {
        qCWarning(lcImageLoader).noquote() << "Image not stored:" << redactSecrets(m_address)
                             << (m_written == 0 ? QStringLiteral("empty reply") : loggedError(&file));
    } else if (!file.commit()) {
        qCWarning(lcImageLoader).noquote() << "Image not stored:" << redactSecrets(m_address) << loggedError(&file);
    } else {
        loaded = true;
    }
    if (file.isOpen())
        file.cancelWriting();
    delete m_reply;
    m_reply = nullptr;
    m_file = nullptr;

    {
        QMutexLocker locker(&g_runningAccess);
        g_running.remove(m_targetPath);
    }
    if (loaded)
        emit fileLoaded(QUrl::fromLocalFile(m_targetPath).toString());
    else
        emit fileNotLoaded();
    deleteLater();
}

void ImageLoader::onReadyRead()
{
    if (!m_reply || !m_file || m_writeFailed)
        return;
    const QByteArray chunk = m_reply->readAll();
    if (chunk.isEmpty())
        return;
    if (!m_file->isOpen() && !m_file->open(QIODevice::WriteOnly)) {
        m_writeFailed = true;
        m_reply->abort();
        return;
    }
    if (m_written + chunk.size() > kMaxImageBytes || m_file->write(chunk) != chunk.size()) {
        m_writeFailed = true;
        m_reply->abort();
        return;
    }
    m_written += chunk.size();
}

} // namespace VantelSDK
