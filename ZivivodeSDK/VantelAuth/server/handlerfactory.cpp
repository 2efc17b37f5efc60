/*
 * Chooses a handler by the request's path and passes the outcome of a sign-in request on as the
 * factory's own signals; the JWT goes out with an empty csrfToken.
 */
#include "handlerfactory.h"

#include "server/notfoundrequesthandler.h"
#include "server/requesthandler.h"
#include "server/serverresponses.h"

#include "config/configmanager.h"
#include "core/vapplication.h"

namespace VantelSDK {

HandlerFactory::HandlerFactory()
    : m_callbackUrl(VApplication::instance().configManager()->callbackUrl())
{
}

Poco::Net::HTTPRequestHandler *HandlerFactory::createRequestHandler(const Poco::Net::HTTPServerRequest &request)
{
    // Decided before a RequestHandler exists, so a stray request emits neither signal.
    if (!ServerResponses::isSignInPath(request, signInKey()))
        return new NotFoundRequestHandler;
    // Ownership goes to the caller, which deletes the handler once the request is handled.
    auto *handler = new RequestHandler(m_callbackUrl);
    // The handler lives on a server thread: its results are queued into the factory's thread.
    connect(handler, &RequestHandler::getJWTsuccess, this, [this](const QString &jwt) { emit callbackSuccess(jwt); });
    connect(handler, &RequestHandler::getJWTfailed, this, &IHandlerFactory::callbackError);
    return handler;
}

} // namespace VantelSDK
