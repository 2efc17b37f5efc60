#include "system/crashreportuploader.h"

#include "app/launcherend.h"
#include "logging/loggederror.h"
#include "os/ownfolder.h"
#include "system/crashdumpsender.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace {

QHttpPart textPart(const QString &name, const QString &value)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg(name));
    part.setBody(value.toUtf8());
    return part;
}

// The form field of a report's file.
QString fieldOf(const QString &fileName)
{
    if (fileName == QLatin1String("report.txt"))
        return QStringLiteral("report");
    if (fileName == QLatin1String("backtrace.txt"))
        return QStringLiteral("backtrace");
    if (fileName == QLatin1String("maps.txt"))
        return QStringLiteral("maps");
    return QStringLiteral("attachment");
}

// A file name as a quoted form-data parameter: no quotes, backslashes or line breaks in it.
QString quotedName(QString name)
{
    for (QChar &c : name) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\') || c < QLatin1Char(' '))
            c = QLatin1Char('_');
    }
    return name;
}

// Answers about the report itself: a malformed form (400), a report too large (413), a file type
// (415) or a content (422) the service does not take. The same report would be refused again.
bool refusesTheReport(int status)
{
    return status == 400 || status == 413 || status == 415 || status == 422;
}

// Any other 4xx but a time-out (408) and too many requests (429) is about the way to the service
// (its address, its access, a proxy asking to sign in): every report would meet it, now and on a
// retry, and may pass once that is mended.
bool refusesEveryReport(int status)
{
    return status >= 400 && status < 500 && status != 408 && status != 429 && !refusesTheReport(status);
}

} // namespace

CrashReportUploader::CrashReportUploader(const QString &reportFolder, const QUrl &service, const Identity &identity,
                                         QObject *parent)
    : QObject(parent)
    , m_folder(reportFolder)
    , m_service(service)
    , m_identity(identity)
    , m_network(new QNetworkAccessManager(this))
    , m_retry(new QTimer(this))
{
    m_retry->setSingleShot(true);
    connect(m_retry, &QTimer::timeout, this, &CrashReportUploader::send);
}

CrashReportUploader::~CrashReportUploader()
{
    if (m_reply) {
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->abort();
    }
}

void CrashReportUploader::start()
{
    if (m_running)
        return;
    m_running = true;
    const QDir folder(m_folder);
    if (m_folder.isEmpty() || !folder.exists()) {
        QMetaObject::invokeMethod(this, &CrashReportUploader::finish, Qt::QueuedConnection);
        return;
    }
    m_lock = std::make_unique<VantelSDK::ProcessLock>(folder.filePath(QStringLiteral(".sending.lock")));
    const VantelSDK::ProcessLock::Result locked = m_lock->tryLock();
    if (locked != VantelSDK::ProcessLock::Result::Taken) {
        if (locked == VantelSDK::ProcessLock::Result::Busy)
            qCInfo(lcCrashDumpSender) << "Another launcher is sending the crash reports";
        else
            qCWarning(lcCrashDumpSender) << "Crash reports are not sent:" << m_lock->errorString();
        m_lock.reset();
        QMetaObject::invokeMethod(this, &CrashReportUploader::finish, Qt::QueuedConnection);
        return;
    }
    const QFileInfoList reports = folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Time | QDir::Reversed);
    for (const QFileInfo &report : reports)
        m_pending.append(report.fileName());
    if (!m_pending.isEmpty())
        qCInfo(lcCrashDumpSender) << "Sending" << m_pending.size() << "crash report(s) to" << m_service.toString(QUrl::RemoveUserInfo);
    QMetaObject::invokeMethod(this, &CrashReportUploader::next, Qt::QueuedConnection);
}

void CrashReportUploader::next()
{
    if (!m_running)
        return; // stopped by the end
    if (m_pending.isEmpty()) {
        finish();
        return;
    }
    m_current = m_pending.takeFirst();
    m_tries = 0;
    send();
}

void CrashReportUploader::send()
{
    if (!m_running)
        return;
    if (!LauncherEnd::instance()->track(this, "the crash reports' upload", [this] { stop(); })) {
        stop();
        return;
    }
    const QDir report(QDir(m_folder).filePath(m_current));
    const QFileInfoList files = report.entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name);
    if (!report.exists() || files.isEmpty()) {
        next(); // gone meanwhile, or nothing to send
        return;
    }
    ++m_tries;
    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    form->append(textPart(QStringLiteral("database"), m_identity.database));
    form->append(textPart(QStringLiteral("application"), m_identity.application));
    form->append(textPart(QStringLiteral("version"), m_identity.version));
    form->append(textPart(QStringLiteral("report_id"), m_current));
    for (const QFileInfo &file : files) {
        auto *body = new QFile(file.absoluteFilePath(), form);
        if (!body->open(QIODevice::ReadOnly)) {
            qCWarning(lcCrashDumpSender) << "Cannot read" << file.absoluteFilePath() << "of a crash report";
            continue;
        }
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"")
                           .arg(fieldOf(file.fileName()), quotedName(file.fileName())));
        part.setHeader(QNetworkRequest::ContentTypeHeader,
                       file.suffix() == QLatin1String("txt") ? QStringLiteral("text/plain") : QStringLiteral("application/octet-stream"));
        part.setBodyDevice(body);
        form->append(part);
    }
    QNetworkRequest request(m_service);
    request.setTransferTimeout(m_timeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("%1/%2").arg(m_identity.application, m_identity.version));
    QNetworkReply *reply = m_network->post(request, form);
    form->setParent(reply);
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onReply(reply); });
}

void CrashReportUploader::onReply(QNetworkReply *reply)
{
    reply->deleteLater();
    m_reply = nullptr;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300) {
        qCInfo(lcCrashDumpSender).noquote() << "Crash report" << m_current << "sent";
        VantelSDK::OwnFolder::removeTree(QDir(m_folder).filePath(m_current));
        emit reportSent(m_current);
        next();
        return;
    }
    const QString reason = status != 0 ? QStringLiteral("HTTP %1").arg(status)
        : reply->error() == QNetworkReply::OperationCanceledError ? QStringLiteral("no answer within %1 ms").arg(m_timeoutMs)
                                                                   : VantelSDK::loggedError(reply);
    if (refusesTheReport(status)) {
        // Sending it again would be refused again, at every start.
        qCWarning(lcCrashDumpSender).noquote() << "Crash report" << m_current << "refused by the service (" + reason + "); removed";
        VantelSDK::OwnFolder::removeTree(QDir(m_folder).filePath(m_current));
        emit reportRefused(m_current, reason);
        next();
        return;
    }
    const bool everyReport = status == 0 || refusesEveryReport(status);
    if (m_tries < MaxTries && !refusesEveryReport(status)) {
        qCInfo(lcCrashDumpSender).noquote() << "Crash report" << m_current << "not sent (" + reason + "); trying again";
        m_retry->start(m_retryDelayMs);
        return;
    }
    qCWarning(lcCrashDumpSender).noquote() << "Crash report" << m_current << "kept for the next start:" << reason;
    emit reportKept(m_current, reason);
    if (everyReport) {
        // No answer at all, or none about this report: the others would fare no better.
        for (const QString &report : qAsConst(m_pending))
            emit reportKept(report, reason);
        m_pending.clear();
    }
    next();
}

void CrashReportUploader::finish()
{
    m_lock.reset();
    m_running = false;
    emit finished();
}

void CrashReportUploader::stop()
{
    if (!m_running)
        return;
    m_retry->stop();
    if (m_reply) {
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    qCInfo(lcCrashDumpSender) << "Crash reports kept for the next start: the launcher is ending";
    m_pending.clear();
    m_lock.reset();
    m_running = false;
}
