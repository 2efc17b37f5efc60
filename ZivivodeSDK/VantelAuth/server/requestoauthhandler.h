#pragma once

#include <Poco/Net/HTTPRequestHandler.h>

#include <QObject>
#include <QString>

#include <string>

namespace VantelSDK {

// Handles the OAuth 2.0 redirect "/?code=C&state=S" on a server thread. Only a request that carries
// the sign-in's state counts: with a code the browser is sent on to the callback page and the code
// and state are reported; without one (the provider refused) it gets a 400 page and the failure is
// reported. Any other request (another page or process on this machine) gets a 400 page and is not
// reported, so it can neither end nor take over the sign-in.
class RequestOAuthHandler : public QObject, public Poco::Net::HTTPRequestHandler
{
    Q_OBJECT

public:
    RequestOAuthHandler(const QString &callbackUrl, const QString &expectedState);

    void handleRequest(Poco::Net::HTTPServerRequest &request, Poco::Net::HTTPServerResponse &response) override;

signals:
    void callbackError();
    void callbackSuccess(const QString &code, const QString &csrfToken);

private:
    QString m_callbackUrl;
    std::string m_expectedState;
};

} // namespace VantelSDK
