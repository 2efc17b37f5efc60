/*
 * Gives a request on the redirect path a handler that knows the callback page and the sign-in key,
 * and forwards that handler's two signals unchanged.
 */
#include "handleroauthfactory.h"

#include "server/notfoundrequesthandler.h"
#include "server/requestoauthhandler.h"
#include "server/serverresponses.h"

#include "config/configmanager.h"
#include "core/vapplication.h"

namespace VantelSDK {

// Read once per factory; as each server start makes a new factory, a changed address counts from
// the next start.
HandlerOAuthFactory::HandlerOAuthFactory()
    : m_callbackUrl(VApplication::instance().configManager()->callbackUrl())
{
}

Poco::Net::HTTPRequestHandler *HandlerOAuthFactory::createRequestHandler(const Poco::Net::HTTPServerRequest &request)
{
    if (!ServerResponses::isRedirectPath(request))
        return new NotFoundRequestHandler;
    // Runs on the server thread; the key needs no lock because it was set before that thread
    // started.
    auto *handler = new RequestOAuthHandler(m_callbackUrl, signInKey());
    // The handler lives on a server thread: its results are queued into the factory's thread.
    connect(handler, &RequestOAuthHandler::callbackSuccess, this, &IHandlerFactory::callbackSuccess);
    connect(handler, &RequestOAuthHandler::callbackError, this, &IHandlerFactory::callbackError);
    return handler;
}

} // namespace VantelSDK
