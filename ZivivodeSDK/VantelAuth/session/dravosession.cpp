#include "dravosession.h"

#include "session/crossauth.h"

#include "pelkozivivodesdk.h"

#include "config/configmanager.h"
#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "network/httpapirequest.h"
#include "network/ihttpapirequester.h"
#include "os/applicationend.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QLibrary>
#include <QLoggingCategory>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <cstring>

#include <dlfcn.h>

namespace VantelSDK {

namespace {

// How long the end of the application waits for the SDK's calls under way.
constexpr int kEndWaitMs = 5000;

// The SDK ends the process when a watched client goes away and no status callback is set: the
// session's callback takes the status and does nothing with it.
void ignoreStatus(std::int32_t *status)
{
    Q_UNUSED(status)
}

// One worker for every SDK call of the process, so that they run one after the other. The calls
// asked for end with the application (a release stops the SDK's threads), not while the static
// objects are destroyed; a call that hangs beyond kEndWaitMs is left behind.
QThreadPool *sdkWorker()
{
    static QThreadPool *pool = [] {
        auto *created = new QThreadPool;
        created->setMaxThreadCount(1);
        created->setExpiryTimeout(-1);
        ApplicationEnd::add([created] { created->waitForDone(kEndWaitMs); }, ApplicationEnd::When::AlsoAtDestructor);
        return created;
    }();
    return pool;
}

// The partner SDK, with the HTTP and TLS libraries behind it, is opened when a session first
// needs it (from libPelkoZivivodeSDK.so beside this library) and stays open. Null when it cannot
// be opened.
PelkoZivivodeSDK::IPelkoLaunch *partnerLaunch()
{
    using Entry = PelkoZivivodeSDK::IPelkoLaunch *(*)();
    static const Entry entry = [] {
        Dl_info info = {};
        if (!dladdr(reinterpret_cast<void *>(&ignoreStatus), &info) || !info.dli_fname)
            return Entry(nullptr);
        QLibrary library(QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath()
                         + QStringLiteral("/libPelkoZivivodeSDK.so"));
        // PelkoZivivodeSDK::GetZivivode(), the SDK's one entry point.
        const auto resolved = reinterpret_cast<Entry>(library.resolve("_ZN16PelkoZivivodeSDK11GetZivivodeEv"));
        if (!resolved)
            qCWarning(DravoSession::logC()).noquote() << "Cannot open the partner SDK:" << library.errorString();
        return resolved;
    }();
    return entry ? entry() : nullptr;
}

} // namespace

const QLoggingCategory &DravoSession::logC()
{
    static const QLoggingCategory category("logCatDravoAuth");
    return category;
}

DravoSession::DravoSession(QSharedPointer<IHttpApiRequester> requester, QObject *parent, const QString &appId,
                           PelkoZivivodeSDK::IPelkoLaunch *launch)
    : AbstractSession(std::move(requester), parent)
    , m_launch(launch ? launch : partnerLaunch())
    , m_appId(appId.toInt())
{
}

DravoSession::~DravoSession()
{
    // Release stops the SDK's threads and sleeps: never on the GUI thread.
    if (PelkoZivivodeSDK::IPelkoLaunch *launch = m_launch)
        QtConcurrent::run(sdkWorker(), [launch] { launch->Release(); });
}

DravoSession::LaunchOutcome DravoSession::_initDravoZivivode(PelkoZivivodeSDK::IPelkoLaunch *launch, std::int32_t appId)
{
    LaunchOutcome outcome;
    outcome.launchResult = launch->LaunchOfficialExA(GameCode, appId, nullptr, &ignoreStatus);
    if (outcome.launchResult != PelkoZivivodeSDK::Result::Ok
        && outcome.launchResult != PelkoZivivodeSDK::Result::LaunchAttachFailed)
        return outcome;
    std::int32_t error = 0;
    const PelkoZivivodeSDK::PlatformLoginInfo info = launch->GetLoginInfo(&error);
    outcome.loginInfoError = error;
    outcome.areaId = info.areaId;
    outcome.ticket = QString::fromUtf8(info.ticket, static_cast<int>(strnlen(info.ticket, sizeof info.ticket)));
    return outcome;
}

void DravoSession::tryLogin()
{
    if (!m_launch) {
        _failLater();
        return;
    }
    auto *watcher = new QFutureWatcher<LaunchOutcome>(this);
    connect(watcher, &QFutureWatcher<LaunchOutcome>::finished, this, [this, watcher] {
        watcher->deleteLater();
        _onLaunched(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(sdkWorker(), &DravoSession::_initDravoZivivode, m_launch,
                                         static_cast<std::int32_t>(m_appId)));
}

void DravoSession::_onLaunched(const LaunchOutcome &outcome)
{
    const bool attached = outcome.launchResult == PelkoZivivodeSDK::Result::Ok
        || outcome.launchResult == PelkoZivivodeSDK::Result::LaunchAttachFailed;
    // Without login information there is nothing to sign in with.
    if (!attached || outcome.loginInfoError != 0 || outcome.ticket.isEmpty()) {
        qCDebug(logC()) << "Can't init dravo launcher. Error code:" << outcome.launchResult
                        << "login information:" << outcome.loginInfoError;
        _failLater();
        return;
    }
    // The ticket is a credential: only that it arrived goes to the log.
    qCInfo(logC()) << "Dravo service ticket" << "***";
    m_serviceTicket = outcome.ticket;
    m_areaId = outcome.areaId;
    _sendLoginRequest();
}

void DravoSession::_failLater()
{
    QTimer::singleShot(LauncherErrorDelayMs, Qt::PreciseTimer, this, [this] {
        qCDebug(logC()) << "Error: Dravo launcher is not executed";
        _logError(QStringLiteral("Dravo: dravo launcher isnt running"), QString());
        emit error(tr("Dravo launcher is not executed"), LoginError::Unused);
    });
}

void DravoSession::_sendLoginRequest()
{
    const QString url = UrlsManager::fillUrl(
        VApplication::instance().urlsManager()->dravoLoginUrl(),
        {m_serviceTicket, QString::number(m_appId), QString::number(m_areaId), VApplication::instance().configManager()->callbackUrl()});
    qCInfo(logC()) << "Send auth request";
    _whenFinished(_getApi()->get(QUrl(url)), [this](HttpApiRequest *request, const QByteArray &) { _onCrossAuthReply(request); });
}

void DravoSession::_failAuthorization(const QString &details)
{
    _logError(QStringLiteral("Dravo: Failed authorization"), details);
    emit error(tr("Login failed. Can't get login information."), LoginError::Unused);
}

void DravoSession::_onCrossAuthReply(HttpApiRequest *request)
{
    if (!request->noErrors()) {
        qCCritical(logC()).noquote() << "Msg: " + request->errorForLog();
        qCCritical(logC()) << "Auth: Request failed!";
        _failAuthorization(request->errorString());
        return;
    }
    const QString token = CrossAuth::locationItem(request, QStringLiteral("token"));
    if (token.isEmpty()) {
        qCCritical(logC()) << "Can't get jwt";
        _failAuthorization(QString());
        return;
    }
    if (!_processJWT(token)) {
        _logError(QStringLiteral("Dravo: Failed authorization"), QStringLiteral("the token was refused"));
        emit error(tr("Token is invalid"), LoginError::Unused);
        return;
    }
    if (login().isEmpty() && CrossAuth::emailRequired()) {
        emit needSendEmail();
        return;
    }
    _finishAuth();
}

void DravoSession::sendEmail(QString email)
{
    HttpApiRequest *request = CrossAuth::postEmail(*_getApi(), VApplication::instance().urlsManager()->dravoSetEmailUrl(), jwt(), email);
    _whenFinished(request, [this](HttpApiRequest *finished, const QByteArray &) {
        emit sendEmailFinished(finished->noErrors(), finished->noErrors() ? QString() : finished->errorString());
    });
}

} // namespace VantelSDK
