/*
 * Connects a REST client and a login manager to a fake backend, so that tests sign in through the
 * real login path. The constructor passes session refreshes on to the client; signIn scripts the
 * backend's answer, starts the login and waits for its end.
 */
#include "storetestenvironment.h"

#include "demoauth.h"
#include "fakebackend.h"

#include "session/abstractsession.h"

#include <QJsonDocument>
#include <QSignalSpy>

using VantelSDK::AbstractSession;
using ZivivodeTest::FakeReply;

const QString StoreTestEnvironment::StoreTokenPath = QStringLiteral("/api/v1/vantel_login/coinloft/token");
// Tests append "/T1" to this, so the requested path has two slashes before the token.
const QString StoreTestEnvironment::PurchaseTokenPath = QStringLiteral("/api/v1/payment/token/");
const QString StoreTestEnvironment::VirtualItemsPath = QStringLiteral("/coinloft2/api/virtualitems/");
const QString StoreTestEnvironment::AccessPath = QStringLiteral("/api/v2/projects/entitlement");
const QString StoreTestEnvironment::RedeemKeyPath = QStringLiteral("/api/v1/game_delivery/vantel_login/redeem_key");

StoreTestEnvironment::StoreTestEnvironment()
    : m_requester(new VantelSDK::HttpApiRequester)
    , m_authManager(new VantelSDK::AuthManager)
{
    VantelSDK::HttpApiRequester *requester = m_requester.data();
    // Repeated for each new current session, as every session object has its own signal; after a
    // log-out there may be none.
    QObject::connect(m_authManager.data(), &VantelSDK::AuthManager::currentSessionChanged, requester, [this, requester] {
        if (AbstractSession *session = m_authManager->CurrentSession())
            QObject::connect(session, &AbstractSession::refreshed, requester, &VantelSDK::HttpApiRequester::authorized);
    });
}

StoreTestEnvironment::~StoreTestEnvironment() = default;

bool StoreTestEnvironment::signIn(const QJsonObject &changes)
{
    const QString loginUrl = m_auth.callbackUrl() + QStringLiteral("?token=") + AuthTestEnvironment::token(changes);
    // The answer must be in place before the login starts. It carries the callback address with
    // the finished token in its query.
    backend().expect("POST", QStringLiteral("/api/login"), FakeReply::json(json(QJsonObject{{QStringLiteral("login_url"), loginUrl}})));
    m_authManager->loginViaVantelLogin(QLatin1String(ZivivodeTest::DemoAuth::Login),
                                       QLatin1String(ZivivodeTest::DemoAuth::Password), false);
    // Attached after the login call because the session is taken from the manager then; the wait
    // runs the event loop that delivers the answer.
    QSignalSpy finished(m_authManager->CurrentSession(), &AbstractSession::loginFinished);
    return finished.wait(ZivivodeTest::EventTimeout);
}

QJsonObject StoreTestEnvironment::body(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

QByteArray StoreTestEnvironment::json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
