#pragma once

#include "server/ihandlerfactory.h"
#include "vantelauth_export.h"

#include <Poco/Net/HTTPRequestHandlerFactory.h>

#include <QString>

namespace VantelSDK {

// The older scheme: the address given to the login API ends in the sign-in key as a path segment,
// and only "/<key>" (or "/<key>/") gets a RequestHandler (a JWT checked at the login API); any other
// path, "/" included, a 404 page, so a page of this machine cannot hand in a token of its own.
class VANTELAUTH_EXPORT HandlerFactory : public IHandlerFactory, public Poco::Net::HTTPRequestHandlerFactory
{
    Q_OBJECT

public:
    // Takes the callback page the browser is sent to from the configuration.
    HandlerFactory();

    Poco::Net::HTTPRequestHandlerFactory *pocoFactory() override { return this; }
    Poco::Net::HTTPRequestHandler *createRequestHandler(const Poco::Net::HTTPServerRequest &request) override;

private:
    QString m_callbackUrl;
};

} // namespace VantelSDK
