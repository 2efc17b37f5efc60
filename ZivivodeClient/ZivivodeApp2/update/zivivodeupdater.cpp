#include "zivivodeupdater.h"
#include "app/launcherend.h"

#include "analytics/eventstracker.h"
#include "core/vapplication.h"
#include "logging/loggederror.h"
#include "logging/logmanager.h"
#include "metrics/metricssender.h"
#include "network/httpapirequest.h"
#include "network/httpapirequester.h"
#include "network/vnetworkaccessmanager.h"
#include "os/ownfolder.h"
#include "os/childprocess.h"
#include "os/startenvironment.h"
#include "update/extractor7z.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSslConfiguration>
#include <QThread>
#include <QUrlQuery>
#include <QtQml/qqml.h>

Q_LOGGING_CATEGORY(lcZivivodeUpdater, "ZivivodeUpdater")

namespace {

const char *const UpdateFolderName = "tmp_zivivode_updates";
const char *const ArchiveFileName = "zivivode_update.zip";
const char *const UpdaterProgramName = "updater";
const char *const UpdateEvent = "Zivivode Update Event";
const char *const ErrorEvent = "Error";
const char *const EventLabel = "ZivivodeUpdater";
const int MaxDownloadRetries = 3;
const int MaxExtractRetries = 3;
const int MaxRedirects = 10;

void trackUpdateEvent(const char *action)
{
    VantelSDK::EventsTracker::instance().trackEvent(QLatin1String(UpdateEvent), QString(), QLatin1String(action));
}

void trackErrorEvent(const QString &action)
{
    VantelSDK::EventsTracker::instance().trackEvent(QLatin1String(ErrorEvent), QLatin1String(EventLabel), action);
}

void collectLogs(const char *reason)
{
    VantelSDK::LogManager::instance(false).collectLogs(QLatin1String(reason));
}

int percent(qint64 done, qint64 total)
{
    return total > 0 ? int(done * 100 / total) : 0;
}

bool isLocalHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

// Runs one extraction on the extraction thread. A queued stop() reaches it at the extractor's
// next progress report, which processes the thread's pending events.
class UpdateExtraction : public QObject
{
    Q_OBJECT

public:
    UpdateExtraction(const QString &archivePath, const QString &targetFolder)
        : m_extractor(new Extractor7z(this))
    {
        m_extractor->setPaths(archivePath, targetFolder);
        connect(m_extractor, qOverload<qint64, qint64>(&Extractor7z::progressChanged), this,
                &UpdateExtraction::progressChanged);
    }

public slots:
    void run() { emit finished(m_extractor->start()); }
    void stop() { m_extractor->stop(); }

signals:
    void progressChanged(qint64 done, qint64 total);
    void finished(bool ok);

private:
    Extractor7z *m_extractor;
};

ZivivodeUpdater::ZivivodeUpdater(QObject *parent)
    : QObject(parent)
    , m_requester(std::make_shared<VantelSDK::HttpApiRequester>())
    , m_workFolder(QDir::currentPath())
{
    m_requester->setAnswerTimeout(CheckAnswerTimeoutMs);
    if (!VantelSDK::OwnFolder::removeTree(updateFolderPath()))
        qCWarning(lcZivivodeUpdater).noquote() << "Can't remove the old update folder" << updateFolderPath();
    if (QFile::exists(archivePath()) && !QFile::remove(archivePath()))
        qCWarning(lcZivivodeUpdater).noquote() << "Can't remove the old update archive" << archivePath();
}

void ZivivodeUpdater::setCheckAnswerTimeout(int msecs)
{
    m_requester->setAnswerTimeout(msecs);
}

ZivivodeUpdater::~ZivivodeUpdater()
{
    abortDownload();
    stopExtraction();
}

QString ZivivodeUpdater::updateFolderPath() const
{
    return m_workFolder + QLatin1Char('/') + QLatin1String(UpdateFolderName);
}

QString ZivivodeUpdater::archivePath() const
{
    return m_workFolder + QLatin1Char('/') + QLatin1String(ArchiveFileName);
}

QUrl ZivivodeUpdater::archiveUrl(const QString &fileName)
{
    QString text = fileName.trimmed();
    if (!text.contains(QLatin1String("http")))
        text.prepend(QLatin1String("http:"));
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return QUrl();
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") && !isLocalHost(url.host())) {
        qCWarning(lcZivivodeUpdater).noquote() << "Plain http for the update archive: fetching it over https";
        url.setScheme(QStringLiteral("https"));
    } else if (scheme != QLatin1String("https") && scheme != QLatin1String("http")) {
        return QUrl();
    }
    return url;
}

bool ZivivodeUpdater::isAllowedArchiveUrl(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") || (scheme == QLatin1String("http") && isLocalHost(url.host()));
}

QStringList ZivivodeUpdater::updaterArguments() const
{
    QStringList arguments;
    if (VantelSDK::VApplication::instance().settingsManager()->isSteamAutoLogin())
        arguments << QStringLiteral("-steam_auto_login");
    if (m_fromDravo)
        arguments << QStringLiteral("-dravo_auto_login");
    return arguments;
}

void ZivivodeUpdater::setFromDravo()
{
    m_fromDravo = true;
}

void ZivivodeUpdater::setPhase(const QString &phase)
{
    m_phase = phase;
    emit phaseChanged(m_phase);
}

void ZivivodeUpdater::setProgress(int progress)
{
    m_progress = progress;
    emit progressChanged(m_progress);
}

void ZivivodeUpdater::onProgress(qint64 done, qint64 total)
{
    setProgress(percent(done, total));
}

void ZivivodeUpdater::checkUpdates()
{
    if (m_state == State::Checking || m_state == State::Downloading || m_state == State::Unpacking
        || m_state == State::HandedOver) {
        qCWarning(lcZivivodeUpdater) << "An update check is already under way";
        return;
    }
    // Once the launcher's end has begun nothing is asked, and the answer under way leads nowhere.
    if (!LauncherEnd::instance()->track(this, "the launcher's update check", [this] {
            if (m_checkRequest)
                disconnect(m_checkRequest, nullptr, this, nullptr);
        }))
        return;
    qCDebug(lcZivivodeUpdater) << " check updates!";
    trackUpdateEvent("Checking update start");
    m_state = State::Checking;

    VantelSDK::VApplication &core = VantelSDK::VApplication::instance();
    QUrl url(core.urlsManager()->zivivodeUpdateUrl(core.platform()));
    QUrlQuery query(url);
    const QString stage = core.settingsManager()->stage();
    if (!stage.isEmpty())
        query.addQueryItem(QStringLiteral("stage"), QString::fromLatin1(QUrl::toPercentEncoding(stage)));
    query.addQueryItem(QStringLiteral("architecture"), QStringLiteral("x86"));
    url.setQuery(query);
    qCDebug(lcZivivodeUpdater).noquote() << "Url: " << url.toString();

    VantelSDK::HttpApiRequest *request = m_requester->get(url);
    m_checkRequest = request;
    connect(request, &VantelSDK::HttpApiRequest::finished, this, [this, request](const QByteArray &data) {
        request->deleteLater();
        trackUpdateEvent("Checking update finish");
        if (!request->noErrors())
            qCWarning(lcZivivodeUpdater).noquote()
                << QStringLiteral("Update check error: %1 %2").arg(request->httpStatusCode()).arg(request->errorString());
        onCheckFinished(data, request->noErrors());
    });
}

void ZivivodeUpdater::onCheckFinished(const QByteArray &body, bool ok)
{
    if (!ok)
        qCWarning(lcZivivodeUpdater) << "The update check failed: taken as no update";
    const QJsonObject build = QJsonDocument::fromJson(ok ? body : QByteArray()).object().value(QLatin1String("build")).toObject();
    const int buildNumber = build.value(QLatin1String("build_number")).toInt();
    if (buildNumber <= VantelSDK::VApplication::instance().configManager()->buildNumber()) {
        qCDebug(lcZivivodeUpdater) << "No updates available.";
        m_state = State::Idle;
        emit checkingFinished(false);
        return;
    }
    qCDebug(lcZivivodeUpdater) << "NEED UPDATE ZIVIVODE!";
    m_expectedSha256 = build.value(QLatin1String("sha256")).toString().trimmed().toLower().toLatin1();
    QString url = build.value(QLatin1String("file_name")).toString();
    if (!url.contains(QLatin1String("http")))
        url.prepend(QLatin1String("http:"));
    downloadUpdate(url);
}

void ZivivodeUpdater::downloadUpdate(const QString &url)
{
    MetricsSender::instance()->sendEventMetrics(QStringLiteral("event"), QStringLiteral("start_zivivode_update"),
                                                QString(), true);
    trackUpdateEvent("Downloading update start");
    qCDebug(lcZivivodeUpdater) << "Start load updates.";
    qCDebug(lcZivivodeUpdater).noquote() << "Url: " << url;

    m_updateUrl = url;
    m_state = State::Downloading;
    setPhase(QStringLiteral("Downloading"));

    const QUrl target = archiveUrl(url);
    if (target.isEmpty()) {
        failDownload(QStringLiteral("Unusable update address"),
                     QStringLiteral("The update archive's address is not an http or https address: ") + url);
        return;
    }

    QNetworkRequest request(target);
    QSslConfiguration tls = request.sslConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(MaxRedirects);

    QNetworkReply *reply = VantelSDK::VNetworkAccessManager::getManager()->get(request);
    m_reply = reply;
    connect(reply, &QNetworkReply::downloadProgress, this, &ZivivodeUpdater::onDownloadProgress);
    connect(reply, &QNetworkReply::redirected, this, [reply](const QUrl &next) {
        if (isAllowedArchiveUrl(next)) {
            emit reply->redirectAllowed();
        } else {
            qCWarning(lcZivivodeUpdater).noquote() << "Refused redirection of the update download to" << next.toString();
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, &ZivivodeUpdater::onDownloadFinished);
}

void ZivivodeUpdater::onDownloadProgress(qint64 received, qint64 total)
{
    setProgress(percent(received, total));
}

void ZivivodeUpdater::onDownloadFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply || sender() != reply)
        return;
    m_reply = nullptr;
    reply->deleteLater();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    bool ok = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
    QString errorText = reply->error() != QNetworkReply::NoError
                            ? VantelSDK::loggedError(reply)
                            : QStringLiteral("Unexpected HTTP status %1").arg(status);
    QString eventText = QStringLiteral("Network error, code = ") + QString::number(int(reply->error()));
    QByteArray archive;
    if (ok) {
        archive = reply->readAll();
        if (!m_expectedSha256.isEmpty()) {
            const QByteArray actual = QCryptographicHash::hash(archive, QCryptographicHash::Sha256).toHex();
            if (actual != m_expectedSha256) {
                ok = false;
                archive.clear();
                errorText = QStringLiteral("The update archive does not match its checksum: sha256 %1, expected %2")
                                .arg(QString::fromLatin1(actual), QString::fromLatin1(m_expectedSha256));
                eventText = QStringLiteral("Checksum error");
            }
        }
    }
    if (!ok) {
        qCWarning(lcZivivodeUpdater).noquote() << "Update download failed:" << errorText;
        if (m_downloadRetryCount < MaxDownloadRetries) {
            qCInfo(lcZivivodeUpdater) << "Trying download updates" << m_downloadRetryCount;
            ++m_downloadRetryCount;
            downloadUpdate(m_updateUrl);
            return;
        }
        failDownload(eventText, errorText);
        return;
    }
    trackUpdateEvent("Downloading update finish");
    MetricsSender::instance()->sendEventMetrics(QStringLiteral("event"), QStringLiteral("zivivode_update_success"),
                                                QString(), true);
    unpackUpdate(archive);
}

void ZivivodeUpdater::failDownload(const QString &eventText, const QString &errorText)
{
    m_state = State::Failed;
    trackUpdateEvent("Downloading update failed");
    MetricsSender::instance()->sendErrorMetrics(QStringLiteral("zivivode_update_failed"), QString());
    trackErrorEvent(eventText);
    qCCritical(lcZivivodeUpdater).noquote() << errorText;
    MetricsSender::instance()->sendErrorMetrics(QStringLiteral("zivivode_update"), errorText);
    collectLogs("Failed log launcher updates.");
    emit error(tr("Could not load the update. Please check your connection or try to reinstall Zivivode from the installer."));
}

void ZivivodeUpdater::unpackUpdate(const QByteArray &archive)
{
    trackUpdateEvent("Extract update start");
    qCInfo(lcZivivodeUpdater) << "Extacting archive";
    m_state = State::Unpacking;
    setPhase(QStringLiteral("Unpacking"));
    qCDebug(lcZivivodeUpdater).noquote() << "Current dir: " << m_workFolder;

    VantelSDK::OwnFolder::removeTree(updateFolderPath());
    VantelSDK::OwnFolder::make(updateFolderPath());

    QFile file(archivePath());
    if (file.exists())
        file.remove();
    const bool opened = file.open(QIODevice::WriteOnly);
    const bool written = opened && file.write(archive) == archive.size() && file.flush();
    file.close();
    if (!written) {
        qCCritical(lcZivivodeUpdater).noquote() << (opened ? "Cant write file: " : "Cant open file: ") << file.fileName()
                                                << VantelSDK::loggedError(&file);
        qCCritical(lcZivivodeUpdater) << "Abort!";
        if (opened)
            file.remove();
        m_state = State::Failed;
        trackUpdateEvent("Extract update failed");
        trackErrorEvent(QStringLiteral("Can't open file"));
        collectLogs("Failed extract arcs with launcher updates");
        MetricsSender::instance()->sendErrorMetrics(QStringLiteral("ZivivodeUpdate"), QString());
        emit error(tr("Cant extract archive with updates!"));
        return;
    }
    extractUpdate(QFileInfo(file).absoluteFilePath(), QFileInfo(updateFolderPath()).absoluteFilePath());
}

void ZivivodeUpdater::extractUpdate(const QString &archivePath, const QString &targetFolder)
{
    m_extractThread = new QThread(this);
    m_extractThread->setObjectName(QStringLiteral("ZivivodeUpdaterExtraction"));
    m_extraction = new UpdateExtraction(archivePath, targetFolder);
    m_extraction->moveToThread(m_extractThread);
    connect(m_extraction, &UpdateExtraction::progressChanged, this, &ZivivodeUpdater::onProgress);
    connect(m_extraction, &UpdateExtraction::finished, this, &ZivivodeUpdater::onExtractionFinished);
    m_extractThread->start();
    QMetaObject::invokeMethod(m_extraction, &UpdateExtraction::run, Qt::QueuedConnection);
}

void ZivivodeUpdater::stopExtraction()
{
    if (!m_extractThread)
        return;
    QMetaObject::invokeMethod(m_extraction, &UpdateExtraction::stop, Qt::QueuedConnection);
    endExtractionThread();
}

void ZivivodeUpdater::endExtractionThread()
{
    // The thread leaves its event loop once the extraction has returned.
    m_extractThread->quit();
    m_extractThread->wait();
    delete m_extraction;
    m_extraction = nullptr;
    delete m_extractThread;
    m_extractThread = nullptr;
}

void ZivivodeUpdater::abortDownload()
{
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void ZivivodeUpdater::onExtractionFinished(bool ok)
{
    endExtractionThread();

    if (ok) {
        trackUpdateEvent("Extract update finish");
        qCInfo(lcZivivodeUpdater) << "Extract finished! Success!";
        startUpdater();
        return;
    }
    if (m_extractRetryCount >= MaxExtractRetries) {
        m_state = State::Failed;
        trackUpdateEvent("Extract update failed");
        collectLogs("Failed extract arcs with launcher updates");
        trackErrorEvent(QStringLiteral("Can't extract archive"));
        MetricsSender::instance()->sendErrorMetrics(QStringLiteral("ZivivodeUpdate"), QString());
        emit error(tr("Could not extract the archive with updates. \nPlease try to disable your antivirus program or reinstall Zivivode from the installer."));
        return;
    }
    qCInfo(lcZivivodeUpdater) << "Trying extract archive" << m_extractRetryCount;
    ++m_extractRetryCount;
    downloadUpdate(m_updateUrl);
}

void ZivivodeUpdater::startUpdater()
{
    const QStringList arguments = updaterArguments();
    const QString folder = QFileInfo(updateFolderPath()).absoluteFilePath();
    const QString program = QDir(folder).absoluteFilePath(QLatin1String(UpdaterProgramName));
    qCInfo(lcZivivodeUpdater) << "Start updater";
    qCDebug(lcZivivodeUpdater).noquote() << "Program: " << program;
    qCDebug(lcZivivodeUpdater).noquote() << "Work dir: " << folder;

    // The launcher the finisher starts again reads the settings from the file.
    VantelSDK::VApplication::instance().settingsManager()->settingsSync();
    VantelSDK::ChildProcess updater;
    updater.setProgram(program);
    updater.setArguments(arguments);
    updater.setWorkingDirectory(folder);
    VantelSDK::StartEnvironment::applyTo(updater);
    if (!updater.startDetached()) {
        // The launcher stays as it is: nothing was replaced.
        qCCritical(lcZivivodeUpdater).noquote() << "Can't start the updater" << program;
        m_state = State::Failed;
        trackErrorEvent(QStringLiteral("Can't start updater"));
        collectLogs("Failed start launcher updater");
        MetricsSender::instance()->sendErrorMetrics(QStringLiteral("ZivivodeUpdate"), QStringLiteral("updater not started"));
        emit error(tr("Could not start the update. Please try to reinstall Zivivode from the installer."));
        return;
    }
    m_state = State::HandedOver;
    emit aboutClose();
}

void registerZivivodeUpdaterType()
{
    qmlRegisterType<ZivivodeUpdater>("VAntel.ui", 1, 0, "ZivivodeUpdater");
}

#include "zivivodeupdater.moc"
