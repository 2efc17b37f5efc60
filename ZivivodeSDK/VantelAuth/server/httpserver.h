#pragma once

#include "server/httpservercore.h"

namespace VantelSDK {

// A loopback redirect server of one scheme: HandlerOAuthFactory (authorization code and state) or
// HandlerFactory (a JWT, checked at the login API before it is accepted).
template <class Factory>
class HttpServer : public HttpServerCore
{
public:
    explicit HttpServer(QObject *parent = nullptr) : HttpServerCore(parent) {}

protected:
    IHandlerFactory *createFactory() const override { return new Factory; }
};

} // namespace VantelSDK
