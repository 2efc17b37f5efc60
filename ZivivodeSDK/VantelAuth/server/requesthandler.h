#pragma once

#include <Poco/Net/HTTPRequestHandler.h>

#include <QObject>
#include <QString>

namespace VantelSDK {

// Handles the older redirect "/?token=<JWT>" on a server thread: the JWT is checked at the login
// API (synchronously, with a checker and REST client of this thread) before the browser is sent on
// to the callback page. A missing or refused token gets a 400 page.
class RequestHandler : public QObject, public Poco::Net::HTTPRequestHandler
{
    Q_OBJECT

public:
    explicit RequestHandler(const QString &callbackUrl);

    void handleRequest(Poco::Net::HTTPServerRequest &request, Poco::Net::HTTPServerResponse &response) override;

signals:
    void getJWTsuccess(const QString &jwt);
    void getJWTfailed();

private:
    QString m_callbackUrl;
};

} // namespace VantelSDK
