/*
 * Fetches a game's page archive, unpacks it and publishes the path of its index.html. setPageInfo
 * has to come first, since loadPage refuses an empty address or a project id that is not positive.
 * loadPage then takes one of three routes: an index already on disk, a local archive or a
 * download, and the last two end in the same unpack. The unpack runs on a pool thread and returns
 * its result through a watcher, while the progress, readiness and path members change on the
 * object's own thread and are announced on a real change.
 */
#include "games/gamepagedownloader.h"

#include "engine/enginelibrary.h"
#include "utils/zivivodeutils.h"

#include "logging/loggederror.h"
#include "network/vnetworkaccessmanager.h"
#include "os/ownfolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <QtConcurrent>

Q_LOGGING_CATEGORY(lcGamePageDownloader, "GamePageDownloader")

namespace {

const char *const IndexFile = "index.html";

// Carries the outcome back from the pool thread by value, so the worker need not touch the
// downloader. The path is filled in even when the file is missing; indexFound tells whether it can
// be used.
struct ExtractResult
{
    bool indexFound = false;
    QString indexPath;
};

} // namespace

GamePageDownloader::GamePageDownloader(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<GamePageDownloader::Error>("GamePageDownloader::Error");
    // Emitting error is therefore enough to record it. This connection is made first, so
    // lastError() is already up to date when a listener connected directly later on is called.
    connect(this, &GamePageDownloader::error, this, &GamePageDownloader::_setLastError);
}

GamePageDownloader::~GamePageDownloader()
{
    // abort() emits finished at once, so the reply is disconnected first; otherwise
    // _onDownloadFinished would run on an object being destroyed. m_file is a child and goes with
    // this object.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

bool GamePageDownloader::isExist() const
{
    return !m_url.isEmpty() && m_publisherProjectId > 0;
}

QString GamePageDownloader::pagesRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/GamePages");
}

void GamePageDownloader::setPageInfo(const QString &url, int publisherProjectId)
{
    m_url = url;
    m_publisherProjectId = publisherProjectId;
    // An unpack started at generation 3 finds 4 when it returns, and _onExtracted drops its
    // result.
    ++m_generation;
    emit isExistChanged(isExist());

    // A load of the earlier page ends here: its files are about to go.
    if (m_inProgress) {
        // During an unpack there is no reply and no open file any more, so this call then does
        // nothing.
        _closeDownload(true);
        setInProgress(false);
    }
    // The folder is named after the project id and not the address. Without the removal, loadPage
    // would find the index.html of the earlier address and return it for the new one.
    VantelSDK::OwnFolder::removeTree(_pageFolderPath());
}

void GamePageDownloader::loadPage()
{
    const Error state = _checkStates();
    // Left without a signal: the running load reports its own outcome, and an error sent here
    // would replace its lastError.
    if (state == AlreadyInProgress)
        return;
    if (state != NoError) {
        emit error(state);
        return;
    }

    setInProgress(true);
    setIsReady(false);
    setPath(QString());
    // Resets lastError, so that the same failure twice in a row is announced by lastErrorChanged
    // both times.
    emit error(NoError);

    const QString cached = _cachedIndexPath();
    if (!cached.isEmpty()) {
        qCInfo(lcGamePageDownloader).noquote()
            << QStringLiteral("Index.html for page %1 of game %2 already exists. Return it!").arg(m_url).arg(m_publisherProjectId);
        // Readiness is announced before the path, so a slot on isReadyChanged still reads an empty
        // path(); pathChanged brings the value.
        setIsReady(true);
        setPath(cached);
        setInProgress(false);
        return;
    }

    // A local archive is read where it lies, and just its contents go to the page folder.
    const QFileInfo local(m_url);
    if (local.isFile())
        _extractArchive(local.absoluteFilePath(), _pageFolder());
    else
        _downloadPage();
}

void GamePageDownloader::_setLastError(GamePageDownloader::Error error)
{
    if (m_lastError == error)
        return;
    m_lastError = error;
    emit lastErrorChanged(error);
}

GamePageDownloader::Error GamePageDownloader::_checkStates()
{
    if (m_inProgress) {
        qCWarning(lcGamePageDownloader) << "GamePage loading for" << m_publisherProjectId << "already in progress";
        return AlreadyInProgress;
    }
    if (m_url.isEmpty()) {
        qCWarning(lcGamePageDownloader) << "GamePage URL is empty";
        return UrlIsEmpty;
    }
    if (m_publisherProjectId <= 0) {
        qCWarning(lcGamePageDownloader) << "Wrong publisher project id =" << m_publisherProjectId;
        return PubIdIsEmpty;
    }
    return NoError;
}

// Names the folder without creating it, which is what the cache lookup and the removal need.
// _pageFolder creates it for the routes that write.
QString GamePageDownloader::_pageFolderPath() const
{
    return pagesRoot() + QLatin1Char('/') + QString::number(m_publisherProjectId);
}

QString GamePageDownloader::_pageFolder() const
{
    const QString folder = _pageFolderPath();
    VantelSDK::OwnFolder::make(folder);
    return QFileInfo(folder).absoluteFilePath();
}

QString GamePageDownloader::_cachedIndexPath() const
{
    const QFileInfo index(_pageFolderPath() + QLatin1Char('/') + QLatin1String(IndexFile));
    return index.isFile() ? index.absoluteFilePath() : QString();
}

void GamePageDownloader::_downloadPage()
{
    qCInfo(lcGamePageDownloader).noquote() << QStringLiteral("Downloading game(%1) page from net").arg(m_publisherProjectId);

    // The hash gives 32 hex digits whatever the address holds, so slashes and length cannot spoil
    // the file name.
    const QString name = QString::fromLatin1(QCryptographicHash::hash(m_url.toUtf8(), QCryptographicHash::Md4).toHex())
        + QStringLiteral("_temp");
    m_file = new QFile(_pageFolder() + QLatin1Char('/') + name, this);
    m_writeFailed = false;
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qCWarning(lcGamePageDownloader).noquote() << "Cannot create" << m_file->fileName() << VantelSDK::loggedError(m_file);
        delete m_file;
        m_file = nullptr;
        setInProgress(false);
        emit error(CantCreateFile);
        return;
    }

    QNetworkRequest request(QUrl(ZivivodeUtils::addHttpPrefix(m_url)));
    // A redirect is an answer without the page, not a page.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    m_reply = VantelSDK::VNetworkAccessManager::getManager()->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &GamePageDownloader::_writeReceived);
    connect(m_reply, &QNetworkReply::finished, this, &GamePageDownloader::_onDownloadFinished);
}

void GamePageDownloader::_writeReceived()
{
    if (!m_reply)
        return;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Read before the status is judged, so that the body of an error answer is discarded and does
    // not pile up in the reply.
    const QByteArray bytes = m_reply->readAll();
    // The body of an error answer is not the page.
    if (bytes.isEmpty() || status < 200 || status >= 300 || !m_file)
        return;
    // Append matters here: reopening in the middle of a download must keep the bytes already
    // written.
    if (!m_file->isOpen() && !m_file->open(QIODevice::WriteOnly | QIODevice::Append)) {
        m_writeFailed = true;
        return;
    }
    // A short write is just noted; _onDownloadFinished reports it once for the whole download.
    if (m_file->write(bytes) != bytes.size())
        m_writeFailed = true;
}

void GamePageDownloader::_onDownloadFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply || !m_file)
        return;
    // Both tests are needed. With redirects left unfollowed, a 302 answer finishes without a
    // network error, and the status range is what rejects it.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool received = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
    if (!received) {
        const QString reason = reply->error() != QNetworkReply::NoError
            ? VantelSDK::loggedError(reply)
            : QStringLiteral("HTTP status %1").arg(status);
        qCCritical(lcGamePageDownloader).noquote()
            << QStringLiteral("Failed download page for game: %1. Error: %2").arg(m_publisherProjectId).arg(reason);
        setInProgress(false);
        setPath(QString());
        setIsReady(false);
        emit error(NetworkError);
        _closeDownload(true);
        return;
    }
    // Takes the bytes that arrived since the last readyRead. The flush that follows makes a full
    // disk show up before the unpack starts.
    _writeReceived();
    if (m_writeFailed || !m_file->flush()) {
        qCCritical(lcGamePageDownloader).noquote()
            << QStringLiteral("Failed to write the page of game %1: %2").arg(m_publisherProjectId).arg(VantelSDK::loggedError(m_file));
        setInProgress(false);
        emit error(CantCreateFile);
        _closeDownload(true);
        return;
    }
    // Both paths are taken now because _closeDownload clears m_file. It also closes the file, so
    // the unpack reads a complete archive.
    const QString arc = QFileInfo(*m_file).absoluteFilePath();
    const QString to = QFileInfo(arc).absolutePath();
    _closeDownload(false);
    _extractArchive(arc, to);
}

void GamePageDownloader::_closeDownload(bool removeFile)
{
    if (m_reply) {
        // Disconnected before abort(), whose finished signal would otherwise lead back into
        // _onDownloadFinished. Deletion is deferred because this can run inside a signal of the
        // same reply.
        m_reply->disconnect(this);
        if (m_reply->isRunning())
            m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    if (m_file) {
        m_file->close();
        if (removeFile)
            m_file->remove();
        m_file->deleteLater();
        m_file = nullptr;
    }
}

void GamePageDownloader::_extractArchive(const QString &arc, const QString &to)
{
    qCInfo(lcGamePageDownloader).noquote() << QStringLiteral("Extracting page archive: %1 to %2").arg(arc, to);

    // The watcher is a child: when this object goes first, the finished unpack reaches nobody.
    auto *watcher = new QFutureWatcher<ExtractResult>(this);
    const int generation = m_generation;
    // Connected before setFuture, so that a task that ends quickly cannot finish unnoticed.
    connect(watcher, &QFutureWatcher<ExtractResult>::finished, this, [this, watcher, generation] {
        const ExtractResult result = watcher->result();
        watcher->deleteLater();
        _onExtracted(generation, result.indexFound, result.indexPath);
    });
    // Runs on a pool thread with its own copies of both paths and must not use members of this
    // object.
    watcher->setFuture(QtConcurrent::run([arc, to] {
        if (EngineLibrary *engine = EngineLibrary::instance())
            engine->extractArchive(arc, to, QString());
        // Success is judged by index.html lying directly in the target folder, not by an answer
        // from the engine. If the archive unpacks to site/index.html alone, the load ends in
        // IndexHtmlNotFound.
        const QFileInfo index(to + QLatin1Char('/') + QLatin1String(IndexFile));
        ExtractResult result;
        result.indexFound = index.isFile();
        result.indexPath = index.absoluteFilePath();
        return result;
    }));
}

void GamePageDownloader::_onExtracted(int generation, bool indexFound, const QString &indexPath)
{
    // setPageInfo ended this load and removed its files.
    if (generation != m_generation)
        return;
    setInProgress(false);
    if (indexFound) {
        setIsReady(true);
        setPath(indexPath);
        return;
    }
    qCCritical(lcGamePageDownloader).noquote()
        << QStringLiteral("Could not find index.html for game %1. Check url: %2").arg(m_publisherProjectId).arg(m_url);
    emit error(IndexHtmlNotFound);
    setIsReady(false);
}

void GamePageDownloader::setIsReady(bool isReady)
{
    if (m_isReady == isReady)
        return;
    m_isReady = isReady;
    emit isReadyChanged(isReady);
}

void GamePageDownloader::setInProgress(bool inProgress)
{
    if (m_inProgress == inProgress)
        return;
    m_inProgress = inProgress;
    emit inProgressChanged(inProgress);
}

void GamePageDownloader::setPath(const QString &path)
{
    if (m_path == path)
        return;
    m_path = path;
    emit pathChanged(path);
}
