#pragma once

#include "server/ihandlerfactory.h"
#include "vantelauth_export.h"

#include <Poco/Net/HTTPRequestHandlerFactory.h>

#include <QString>

namespace VantelSDK {

// The older scheme: "/" gets a RequestHandler (a JWT checked at the login API), any other path a 404.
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
