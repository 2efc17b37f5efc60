/*
 * Keeps the signed-in user's presence in step with the service and holds their account data. A
 * connected session supplies the session id that reports need, and then the presence is read;
 * status changes go through updateStatus() into a queue that sendNextReport() works off one at a
 * time. A report that fails or gets no answer in time stores the session id in the settings, and
 * the next presence read reports online for that session. Pushed statuses are checked against
 * unconfirmed reports before they are shown. Account data is read and the nickname changed by
 * separate requests.
 */
#include "zivivodeuser.h"

#include "social/rtscontroller.h"

#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "logging/redaction.h"
#include "network/httpapirequest.h"
#include "network/ihttpapirequester.h"
#include "settings/sdksettings.h"

#include <QJsonDocument>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <QUrl>

Q_LOGGING_CATEGORY(lcZivivodeUser, "ZivivodeUser")

namespace {

// Marks the timers of sendNextReport() so that reset() can find them among the children.
const char *const ReportTimerName = "presenceReportTimer";

VantelSDK::SDKSettings *settings()
{
    return VantelSDK::VApplication::instance().settingsManager();
}

VantelSDK::UrlsManager *urls()
{
    return VantelSDK::VApplication::instance().urlsManager();
}

QByteArray jsonBody(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

} // namespace

// The id starts out empty and is filled by applyMeInfo().
ZivivodeUser::ZivivodeUser(QSharedPointer<VantelSDK::IHttpApiRequester> requester, QObject *parent)
    : User(QString(), std::move(requester), parent)
{
    connect(this, &User::networkStatusInited, this, &ZivivodeUser::onPresenceRead);
    subscribe();
}

ZivivodeUser::~ZivivodeUser() = default;

void ZivivodeUser::subscribe()
{
    RTSController *channel = RTSController::instance();
    channel->unsubscribe(this);
    channel->subscribeToUpdate(QStringLiteral("session_connected"), this,
                               [this](const QVariant &update) { onSessionConnected(update); });
    channel->subscribeToUpdate(QStringLiteral("self_presence_changed"), this,
                               [this](const QVariant &update) { onSelfPresenceChanged(update); });
}

void ZivivodeUser::reset()
{
    // Subscriptions are dropped here and restored only by subscribe(), which has to be called
    // again before the next session.
    RTSController::instance()->unsubscribe(this);
    pendingRequests().cancelAll();
    const QList<QTimer *> timers = findChildren<QTimer *>(QLatin1String(ReportTimerName), Qt::FindDirectChildrenOnly);
    // A timer left running would later write a session marker for a report that was already given
    // up.
    for (QTimer *timer : timers)
        delete timer;
    // Left true, it would make sendNextReport() return at once and hold back every later report.
    m_reporting = false;
    m_queuedReports.clear();
    m_hasAskedStatus = false;
    m_unconfirmedReports.clear();
    m_sessionId.clear();
    m_inGame = false;
    m_statusBeforeGame = NS_OFFLINE;
    setId(QString());
    setNickName(QString());
    setAvatar(QString());
    setName(QString());
    setNetworkStatus(NS_OFFLINE);
    setNickNameState(PS_UPDATED);
}

void ZivivodeUser::onSessionConnected(const QVariant &update)
{
    // While the channel is connected and a session is known, a repeated announcement changes
    // nothing. After a lost connection the new id replaces the old one.
    if (RTSController::instance()->rtsConnected() && !m_sessionId.isEmpty())
        return;
    m_sessionId = update.toMap().value(QStringLiteral("session")).toString();
    requestPresence();
}

void ZivivodeUser::onSelfPresenceChanged(const QVariant &update)
{
    const QString presence = update.toMap().value(QStringLiteral("presence_new")).toString();
    takeServiceStatus(networkStatusFromName(presence));
}

// Example: a report of online failed, then in game was asked for. If the service now pushes
// online, that is taken for the old report, so it is not shown and in game is reported again. The
// entry is used up by this, so a second push of online is accepted as a real change.
void ZivivodeUser::takeServiceStatus(NetworkStatus status)
{
    const NetworkStatus accepted = acceptedStatus(status);
    // removeOne() changes the list and must stay last, so that an entry is consumed only when the
    // status differs from the one asked for.
    if (m_hasAskedStatus && accepted != m_askedStatus && m_unconfirmedReports.removeOne(accepted)) {
        qCInfo(lcZivivodeUser).noquote() << "The service applied an earlier report of" << networkStatusName(accepted)
                                         << "late; reporting" << networkStatusName(m_askedStatus) << "again";
        updateStatus(m_askedStatus);
        return;
    }
    setNetworkStatus(accepted);
}

void ZivivodeUser::onPresenceRead()
{
    if (networkStatus() == NS_OFFLINE)
        updateStatus(NS_ONLINE);
    // A stored marker names a session whose report went wrong. It is passed on explicitly, so
    // online is reported for that session and not for the current one.
    const QString marker = settings()->corruptedRtsSession();
    if (!marker.isEmpty()) {
        qCInfo(lcZivivodeUser) << "Detect RTS Error in previous launch. Force set Online status";
        updateStatus(NS_ONLINE, marker);
        settings()->setCorruptedRtsSession(QString());
    }
}

void ZivivodeUser::markCorruptedSession()
{
    settings()->setCorruptedRtsSession(m_sessionId);
}

// An empty session means the current one. Before onSessionConnected() has supplied an id, the
// status is dropped, not queued.
void ZivivodeUser::updateStatus(User::NetworkStatus status, QString session)
{
    if (m_sessionId.isEmpty()) {
        qCDebug(lcZivivodeUser) << "ERROR: session id is empty";
        return;
    }
    // Reports for another session skip this block: they neither change the status asked for nor
    // displace a waiting report. If online is in flight and in game and then online are asked for,
    // only the last one remains queued.
    if (session.isEmpty()) {
        m_hasAskedStatus = true;
        m_askedStatus = status;
        // Only the latest status of the own session is worth sending.
        m_queuedReports.erase(std::remove_if(m_queuedReports.begin(), m_queuedReports.end(),
                                             [](const QueuedReport &report) { return report.session.isEmpty(); }),
                              m_queuedReports.end());
    }
    m_queuedReports.append(QueuedReport{status, session});
    sendNextReport();
}

void ZivivodeUser::sendNextReport()
{
    if (m_reporting || m_queuedReports.isEmpty())
        return;
    const QueuedReport next = m_queuedReports.takeFirst();
    const bool own = next.session.isEmpty();
    // The id is resolved when the report is sent, so one that waited through a reconnect carries
    // the new session.
    const QString reported = own ? m_sessionId : next.session;
    const QJsonObject body{{QStringLiteral("session"), reported}, {QStringLiteral("presence"), networkStatusName(next.status)}};
    VantelSDK::HttpApiRequest *request =
        requester()->post(QUrl(urls()->presenceUrl()), jsonBody(body), QStringLiteral("application/json"));
    pendingRequests().add(request);
    m_reporting = true;
    // The entry stays until a successful reply removes it. A failed report keeps its entry,
    // because the service may have applied it all the same; takeServiceStatus() relies on this.
    if (own)
        m_unconfirmedReports.append(next.status);

    // The wait for the reply is bounded; the reply is still handled when it comes later, and the
    // next report waits for it. Only time in which this thread's event loop runs counts: while the
    // thread is held up (a window being made), the request may not even have left and no answer
    // can be taken, so a pause counts as at most two ticks.
    auto *timer = new QTimer(this);
    timer->setObjectName(QLatin1String(ReportTimerName));
    timer->setInterval(ReportTickMs);
    // Shared because the handler needs the clock and the sum long after this function has
    // returned.
    auto clock = std::make_shared<QElapsedTimer>();
    auto waited = std::make_shared<qint64>(0);
    // restart() returns the time since the last tick. If the tick were 100 ms, a stall of 5000 ms
    // would add only 200.
    connect(timer, &QTimer::timeout, this, [this, timer, clock, waited] {
        *waited += qMin<qint64>(clock->restart(), 2 * ReportTickMs);
        if (*waited < ReportTimeoutMs)
            return;
        // deleteLater() acts only back in the event loop, so the timer is stopped now; this also
        // tells the reply's handler that the timeout was already dealt with.
        timer->stop();
        qCWarning(lcZivivodeUser) << "Timeout error. Status not be changed";
        qCWarning(lcZivivodeUser) << "RTS error is occured. Write error in settings";
        markCorruptedSession();
        timer->deleteLater();
    });
    const NetworkStatus status = next.status;
    connect(request, &VantelSDK::HttpApiRequest::finished, this,
            [this, request, own, status, timer = QPointer<QTimer>(timer)](const QByteArray &data) {
                pendingRequests().release(request);
                m_reporting = false;
                if (timer && timer->isActive()) {
                    timer->stop();
                    timer->deleteLater();
                }
                if (!request->noErrors()) {
                    qCWarning(lcZivivodeUser) << "RTS error is occured. Write error in settings";
                    qCWarning(lcZivivodeUser).noquote() << "Error text:" << request->errorForLog();
                    markCorruptedSession();
                } else if (own) {
                    // Removes a single entry, so an earlier unconfirmed report of the same status
                    // stays listed.
                    m_unconfirmedReports.removeOne(status);
                }
                qCInfo(lcZivivodeUser).noquote() << VantelSDK::redactSecrets(QString::fromUtf8(data.left(1024)));
                // Sent from here on success and failure alike, since m_reporting held back
                // whatever was queued meanwhile.
                sendNextReport();
            });
    // The clock has to run before the first tick, because restart() needs a started one.
    clock->start();
    timer->start();
}

void ZivivodeUser::onGameProcessIsActiveChanged(bool processIsActive)
{
    NetworkStatus status;
    if (processIsActive) {
        // Only the first start saves the status. A second one would save in game itself, and the
        // end of the game would then restore that.
        if (!m_inGame) {
            m_statusBeforeGame = networkStatus();
            m_inGame = true;
        }
        status = NS_IN_GAME;
    } else {
        // A game's end without its start changes nothing.
        if (!m_inGame)
            return;
        m_inGame = false;
        // A user whose status was not known yet when the game started is back online.
        status = m_statusBeforeGame == NS_OFFLINE ? NS_ONLINE : m_statusBeforeGame;
    }
    updateStatus(status);
    // Shown at once, without waiting for the service to push it back, and also when no session
    // exists yet and the report was dropped.
    setNetworkStatus(status);
}

void ZivivodeUser::requestMeInfo()
{
    VantelSDK::HttpApiRequest *request = requester()->get(QUrl(urls()->meInfoUrl()));
    pendingRequests().add(request);
    connect(request, &VantelSDK::HttpApiRequest::finished, this, [this, request](const QByteArray &data) {
        pendingRequests().release(request);
        if (request->noErrors() && QJsonDocument::fromJson(data).isObject()) {
            // Applied before the signal, so listeners to inited(true) already find the id and
            // names.
            applyMeInfo(data);
            emit inited(true);
            return;
        }
        qCWarning(lcZivivodeUser).noquote() << "Reading the account failed:" << request->httpStatusCode()
                                            << request->errorForLog();
        emit inited(false);
    });
}

// Also used for the reply to a nickname change. Each field is overwritten, so one that the reply
// leaves out becomes empty.
void ZivivodeUser::applyMeInfo(const QByteArray &data)
{
    const QJsonObject info = QJsonDocument::fromJson(data).object();
    setId(info.value(QStringLiteral("id")).toString());
    setAvatar(info.value(QStringLiteral("picture")).toString());
    setNickName(info.value(QStringLiteral("nickname")).toString());
    setName(info.value(QStringLiteral("name")).toString());
}

void ZivivodeUser::changeNickName(QString nickName)
{
    // The state goes from updating to updated or error. The nickname itself changes only with the
    // service's reply, so after a failure the old one is still shown.
    setNickNameState(PS_UPDATING);
    const QJsonObject body{{QStringLiteral("nickname"), nickName}};
    VantelSDK::HttpApiRequest *request =
        requester()->patch(QUrl(urls()->meInfoUrl()), jsonBody(body), QStringLiteral("application/json"));
    pendingRequests().add(request);
    connect(request, &VantelSDK::HttpApiRequest::finished, this, [this, request](const QByteArray &data) {
        pendingRequests().release(request);
        if (request->noErrors() && QJsonDocument::fromJson(data).isObject()) {
            applyMeInfo(data);
            setNickNameState(PS_UPDATED);
        } else {
            qCWarning(lcZivivodeUser).noquote() << "Changing the nickname failed:" << request->httpStatusCode()
                                                << request->errorForLog();
            setNickNameState(PS_ERROR);
        }
    });
}

void ZivivodeUser::setNickNameState(PropertyState state)
{
    // Repeats are not signalled. A second failed change is still announced, because the state
    // passes through updating in between.
    if (m_nickNameState == state)
        return;
    m_nickNameState = state;
    emit nickNameStateChanged(m_nickNameState);
}
