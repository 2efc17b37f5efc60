#include "logscollector.h"

#include "config/deploymentsettings.h"
#include "logging/awssigv4signer.h"
#include "logging/loggederror.h"
#include "os/applicationend.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

namespace VantelSDK {

Q_LOGGING_CATEGORY(lcLogsCollector, "LogsCollector")

namespace {

const int kRequestTimeoutMs = 20000;

QString withTrailingSlash(const QString &prefix)
{
    return prefix.endsWith(QLatin1Char('/')) ? prefix : prefix + QLatin1Char('/');
}

} // namespace

LogsCollector::LogsCollector(const LogsCollectorSettings &settings, QObject *parent)
    : QObject(parent)
{
    // From now on, so that an upload asked for after the end has begun is known for one.
    ApplicationEnd::watch();
    setSettings(settings);
}

LogsCollector::~LogsCollector()
{
    ApplicationEnd::remove(m_endCallback);
    stop();
    delete m_thread;
}

void LogsCollector::stop()
{
    QThread *thread = nullptr;
    {
        QMutexLocker locker(&m_mutex);
        m_stopped = true;
        thread = m_thread;
    }
    if (!thread || thread->isFinished())
        return;
    // Queued after the jobs asked for before, which now do nothing. Aborting the upload ends it as
    // a failure (its copy is removed); the manager and the worker go when the thread finishes.
    QMetaObject::invokeMethod(m_worker, [this] {
        for (QNetworkReply *reply : m_worker->findChildren<QNetworkReply *>())
            reply->abort();
        m_worker->deleteLater();
        QThread::currentThread()->quit();
    }, Qt::QueuedConnection);
    if (QThread::currentThread() != thread)
        thread->wait();
}

bool LogsCollector::ready() const
{
    return m_ready.load();
}

bool LogsCollector::setSettings(LogsCollectorSettings settings)
{
    m_ready = false;
    if (settings.logFilePath.isEmpty()) {
        qCCritical(lcLogsCollector) << "Setup failed. Logs file path empty.";
        return false;
    }
    if (settings.awsAccessKeyId.isEmpty()) {
        qCCritical(lcLogsCollector) << "Setup failed. Aws access key id is empty.";
        return false;
    }
    if (settings.awsSecretAccessKey.isEmpty()) {
        qCCritical(lcLogsCollector) << "Setup failed. Aws secret access key is empty.";
        return false;
    }
    if (settings.awsBucket.isEmpty()) {
        qCCritical(lcLogsCollector) << "Setup failed. Aws bucket name is empty.";
        return false;
    }
    if (settings.awsRegion.isEmpty()) {
        qCCritical(lcLogsCollector) << "Setup failed. Aws region is empty.";
        return false;
    }

    if (settings.tempPath.isEmpty()) {
        settings.tempPath = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
        qCInfo(lcLogsCollector).noquote() << "Temp path in settings is empty.";
        qCInfo(lcLogsCollector).noquote() << "Using " + settings.tempPath + " as temp path.";
    }
    if (settings.keyPrefix.isEmpty()) {
        settings.keyPrefix = QStringLiteral("logs_collector/");
        qCInfo(lcLogsCollector).noquote() << "Aws key is empty.";
        qCInfo(lcLogsCollector).noquote() << "Using default key: logs_collector/";
    } else {
        settings.keyPrefix = withTrailingSlash(settings.keyPrefix);
    }

    m_endpoint = DeploymentSettings::value(QStringLiteral("log_upload_endpoint"));
    {
        QMutexLocker locker(&m_mutex);
        m_settings = settings;
    }
    m_ready = true;
    return true;
}

void LogsCollector::setKeyPrefix(const QString &prefix)
{
    QMutexLocker locker(&m_mutex);
    m_settings.keyPrefix = withTrailingSlash(prefix);
}

void LogsCollector::setLogFilePath(const QString &path)
{
    QMutexLocker locker(&m_mutex);
    m_settings.logFilePath = path;
}

bool LogsCollector::startUploadThread()
{
    m_endCallback = ApplicationEnd::add([this] { stop(); });
    if (m_endCallback == 0)
        return false;
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("LogsCollector"));
    m_worker = new QObject;
    m_worker->moveToThread(m_thread);
    m_thread->start();
    return true;
}

void LogsCollector::collectLog()
{
    if (!ready())
        return;

    const qint64 stamp = QDateTime::currentMSecsSinceEpoch();
    QString source;
    QString key;
    QString copy;
    {
        QMutexLocker locker(&m_mutex);
        if (m_stopped || (!m_thread && !startUploadThread())) {
            locker.unlock();
            qCWarning(lcLogsCollector) << "The application is ending: the log is not uploaded";
            return;
        }
        source = m_settings.logFilePath;
        key = m_settings.keyPrefix + QString::number(stamp);
        copy = QDir(m_settings.tempPath).filePath(QString::number(stamp) + QStringLiteral(".txt"));
    }

    // The copy and the transfer both run on the upload thread, so that a large log never holds up
    // the caller (often the GUI thread). A job that comes after the end has begun does nothing.
    QMetaObject::invokeMethod(m_worker, [this, source, copy, key] {
        if (m_stopped)
            return;
        if (!QFile::copy(source, copy))
            qCWarning(lcLogsCollector).noquote() << "Cannot copy" << source << "to" << copy;
        if (m_stopped) {
            QFile::remove(copy);
            return;
        }
        sendLogsToS3(copy, key);
    }, Qt::QueuedConnection);
}

void LogsCollector::sendLogsToS3(const QString &filePath, const QString &key)
{
    // Runs on the upload thread.
    const auto fail = [this, filePath](const QString &why) {
        qCWarning(lcLogsCollector).noquote() << "Log upload failed:" << why;
        QFile::remove(filePath);
        emit logCollected(QString());
    };

    auto *file = new QFile(filePath);
    if (!file->open(QIODevice::ReadOnly)) {
        delete file;
        fail(QStringLiteral("cannot read ") + filePath);
        return;
    }

    QString base = m_endpoint;
    base.replace(QLatin1String("{bucket}"), m_settings.awsBucket).replace(QLatin1String("{region}"), m_settings.awsRegion);
    QUrl url(base, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()
        || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        delete file;
        fail(QStringLiteral("invalid endpoint ") + base);
        return;
    }
    QString objectPath = url.path(QUrl::FullyDecoded);
    while (objectPath.endsWith(QLatin1Char('/')))
        objectPath.chop(1);
    objectPath += QLatin1Char('/') + key;
    const QByteArray wirePath = AwsSigV4Signer::encodePath(objectPath);
    url.setPath(QString::fromLatin1(wirePath), QUrl::TolerantMode);
    url.setQuery(QString());

    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    const int defaultPort = url.scheme() == QLatin1String("https") ? 443 : 80;
    if (url.port() != -1 && url.port() != defaultPort)
        host += ':' + QByteArray::number(url.port());

    if (!m_network)
        m_network = new QNetworkAccessManager(m_worker);

    const AwsSigV4Signer signer(m_settings.awsAccessKeyId.toUtf8(), m_settings.awsSecretAccessKey.toUtf8(),
                                m_settings.awsRegion.toUtf8(), QByteArrayLiteral("s3"));
    const auto signature = signer.sign("PUT", wirePath, QByteArray(),
                                       {{"host", host}, {"x-amz-content-sha256", AwsSigV4Signer::unsignedPayload()}},
                                       AwsSigV4Signer::unsignedPayload(), QDateTime::currentDateTimeUtc());

    QNetworkRequest request(url);
    request.setRawHeader("Host", host);
    request.setRawHeader("x-amz-date", signature.amzDate);
    request.setRawHeader("x-amz-content-sha256", AwsSigV4Signer::unsignedPayload());
    request.setRawHeader("Authorization", signature.authorization);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QMimeDatabase().mimeTypeForFile(filePath).name());
    request.setHeader(QNetworkRequest::ContentLengthHeader, file->size());
    request.setTransferTimeout(kRequestTimeoutMs);

    QNetworkReply *reply = m_network->put(request, file);
    file->setParent(reply);
    const QString link = url.toString(QUrl::FullyEncoded);
    connect(reply, &QNetworkReply::finished, m_worker, [this, reply, filePath, link, fail] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
            fail(m_stopped ? QStringLiteral("the application is ending")
                           : QStringLiteral("HTTP %1, %2").arg(status).arg(loggedError(reply)));
            return;
        }
        qCDebug(lcLogsCollector).noquote() << "Log uploaded to" << link;
        QFile::remove(filePath);
        emit logCollected(link);
    });
}

} // namespace VantelSDK
