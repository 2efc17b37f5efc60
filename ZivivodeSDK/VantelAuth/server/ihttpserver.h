#pragma once

#include "vantelauth_export.h"

#include <QObject>
#include <QString>

namespace VantelSDK {

// The loopback server that catches the browser's redirect at the end of a sign-in in the browser.
// Results arrive on the thread that owns the server (the GUI thread), one per accepted request.
class VANTELAUTH_EXPORT IHttpServer : public QObject
{
    Q_OBJECT

public:
    explicit IHttpServer(QObject *parent = nullptr);

    virtual void start() = 0;
    virtual void stop() = 0;
    // The port it listens on once started, else 0.
    virtual int port() const = 0;

    // The unpredictable value that binds a redirect to the sign-in under way, set before start():
    // the OAuth 2.0 state, or the path segment of the older scheme's address. Only a request that
    // carries it can end the sign-in; with none set, no request can.
    void setSignInKey(const QString &key) { m_signInKey = key; }
    QString signInKey() const { return m_signInKey; }

signals:
    // OAuth 2.0: the authorization code and the state; the older scheme: the checked JWT.
    void callbackSuccess(const QString &data, const QString &csrfToken = QString());
    // A redirect of this sign-in without what it must carry, a refused JWT, or a server that
    // could not start.
    void callbackError();

private:
    QString m_signInKey;
};

} // namespace VantelSDK
