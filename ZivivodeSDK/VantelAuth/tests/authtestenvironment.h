#pragma once

#include "inmemorycredentialstore.h"

#include "demoproject.h"
#include "fakebackend.h"

#include <QJsonObject>
#include <QString>

#include <memory>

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

    // OAuth 2.0 switched on with `clientId`, or off.
    static void setOAuth(bool enabled, int clientId);
    // Event names the backend's event API received so far.
    QStringList trackedEvents() const;

private:
    std::unique_ptr<ZivivodeTest::FakeBackend> m_backend;
    std::unique_ptr<ZivivodeTest::DemoProject> m_project;
    InMemoryCredentialStore m_credentials;
};
