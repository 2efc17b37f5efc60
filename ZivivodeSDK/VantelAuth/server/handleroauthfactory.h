#pragma once

#include "server/ihandlerfactory.h"
#include "vantelauth_export.h"

#include <Poco/Net/HTTPRequestHandlerFactory.h>

#include <QString>

namespace VantelSDK {

// The OAuth 2.0 scheme: "/" gets a RequestOAuthHandler (code and the sign-in key as the state),
// any other path a 404.
class VANTELAUTH_EXPORT HandlerOAuthFactory : public IHandlerFactory, public Poco::Net::HTTPRequestHandlerFactory
{
    Q_OBJECT

public:
    // Takes the callback page the browser is sent to from the configuration.
    HandlerOAuthFactory();

    Poco::Net::HTTPRequestHandlerFactory *pocoFactory() override { return this; }
    Poco::Net::HTTPRequestHandler *createRequestHandler(const Poco::Net::HTTPServerRequest &request) override;

private:
    QString m_callbackUrl;
};

} // namespace VantelSDK
