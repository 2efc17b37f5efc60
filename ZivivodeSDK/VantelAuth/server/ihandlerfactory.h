#pragma once

#include "vantelauth_export.h"

#include <QObject>
#include <QString>

namespace Poco::Net {
class HTTPRequestHandlerFactory;
}

namespace VantelSDK {

// The request-handler factory of a loopback server: it makes one handler per request on a server
// thread and passes the handlers' results on as its own signals, queued into its own thread.
class VANTELAUTH_EXPORT IHandlerFactory : public QObject
{
    Q_OBJECT

public:
    explicit IHandlerFactory(QObject *parent = nullptr);

    // The same object as the POCO factory the server is built with.
    virtual Poco::Net::HTTPRequestHandlerFactory *pocoFactory() = 0;

    // The server's sign-in key (IHttpServer::setSignInKey); set before the server starts and only
    // read afterwards, from the server's threads.
    void setSignInKey(const QString &key) { m_signInKey = key; }
    QString signInKey() const { return m_signInKey; }

signals:
    void callbackSuccess(const QString &data, const QString &csrfToken = QString());
    void callbackError();

private:
    QString m_signInKey;
};

} // namespace VantelSDK
