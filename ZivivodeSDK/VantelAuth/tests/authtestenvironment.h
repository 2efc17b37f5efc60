#pragma once

#include "inmemorycredentialstore.h"

#include "demoproject.h"
#include "fakebackend.h"

#include <QJsonObject>
#include <QSharedPointer>
#include <QString>

#include <memory>

namespace VantelSDK {
class IHttpApiRequester;
class SDKSettings;
} // namespace VantelSDK

// The demo project on a fresh loopback backend, the core facade's URL table and configuration
// pointed at it, and credentials in memory. One per test case.
class AuthTestEnvironment
{
public:
    AuthTestEnvironment();
    ~AuthTestEnvironment();

    ZivivodeTest::FakeBackend &backend() { return *m_backend; }
    ZivivodeTest::DemoProject &project() { return *m_project; }
    InMemoryCredentialStore &credentials() { return m_credentials; }

    // "VantelZivivode_1001/Account"
    static QString accountTarget();
    // The callback address the login API is given.
    QString callbackUrl() const;
    // A token of the demo account with `changes` applied to its claims (a null value removes one).
    static QString token(const QJsonObject &changes = QJsonObject());

    // OAuth 2.0 switched on with `clientId`, or off, in the configuration and the URL table.
    // `authFields` are the account fields the configuration asks for ("auth_fields").
    static void setOAuth(bool enabled, int clientId, const QString &authFields = QString());
    // Applies a project configuration: the own login and OAuth 2.0 off, changed by `values`.
    static void configure(const QJsonObject &values);
    // The demo login API in its OAuth 2.0 mode, and OAuth 2.0 switched on with its client id.
    void useOAuth();
    // Event names the backend's event API received so far.
    QStringList trackedEvents() const;

    // A REST client of its own, as a facade makes for its sessions.
    static QSharedPointer<VantelSDK::IHttpApiRequester> newRequester();
    static VantelSDK::SDKSettings *settings();
    static QByteArray json(const QJsonObject &object);
    // `text` is `pattern`, where one "*" stands for any text.
    static bool matchesPattern(const QString &pattern, const QString &text);

private:
    std::unique_ptr<ZivivodeTest::FakeBackend> m_backend;
    std::unique_ptr<ZivivodeTest::DemoProject> m_project;
    InMemoryCredentialStore m_credentials;
};
