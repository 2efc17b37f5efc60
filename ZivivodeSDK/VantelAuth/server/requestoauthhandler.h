#pragma once

#include <Poco/Net/HTTPRequestHandler.h>

#include <QObject>
#include <QString>

namespace VantelSDK {

// Handles the OAuth 2.0 redirect "/?code=C&state=S" on a server thread: the browser is sent on to
// the callback page and the code and state are reported. A redirect without them gets a 400 page.
class RequestOAuthHandler : public QObject, public Poco::Net::HTTPRequestHandler
{
    Q_OBJECT

public:
    explicit RequestOAuthHandler(const QString &callbackUrl);

    void handleRequest(Poco::Net::HTTPServerRequest &request, Poco::Net::HTTPServerResponse &response) override;

signals:
    void callbackError();
    void callbackSuccess(const QString &code, const QString &csrfToken);

private:
    QString m_callbackUrl;
};

} // namespace VantelSDK
