#pragma once

#include "authtestenvironment.h"

#include "manager/authmanager.h"
#include "network/httpapirequester.h"

#include <QByteArray>
#include <QJsonObject>
#include <QSharedPointer>
#include <QString>

// The demo project on a loopback backend, a shared REST client that takes the session's token as
// its bearer token (as the launcher's does), and a login facade to sign in with. One per test case.
class StoreTestEnvironment
{
public:
    // Paths of the store API on the backend.
    static const QString StoreTokenPath;
    static const QString PurchaseTokenPath; // followed by "/" and the store token
    static const QString VirtualItemsPath;
    static const QString AccessPath;
    static const QString RedeemKeyPath;

    StoreTestEnvironment();
    ~StoreTestEnvironment();

    ZivivodeTest::FakeBackend &backend() { return m_auth.backend(); }
    QSharedPointer<VantelSDK::HttpApiRequester> requester() const { return m_requester; }
    QSharedPointer<VantelSDK::AuthManager> authManager() const { return m_authManager; }

    // Signs in with the demo account's token, `changes` applied to its claims (a null value
    // removes one); false when the sign-in does not finish.
    bool signIn(const QJsonObject &changes = QJsonObject());
    void signOut() { m_authManager->logout(); }

    // The body of a request as a JSON object.
    static QJsonObject body(const QByteArray &json);
    static QByteArray json(const QJsonObject &object);

private:
    AuthTestEnvironment m_auth;
    QSharedPointer<VantelSDK::HttpApiRequester> m_requester;
    QSharedPointer<VantelSDK::AuthManager> m_authManager;
};
