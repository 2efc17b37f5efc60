/*
 * Finishes a token redirect: takes the JWT from the request's form, has it checked, answers the
 * browser, then reports the result by signal.
 */
#include "requesthandler.h"

#include "server/serverresponses.h"
#include "validation/jwtchecker.h"

#include <Poco/Exception.h>
#include <Poco/Net/HTMLForm.h>
#include <Poco/Net/HTTPServerRequest.h>

namespace VantelSDK {

RequestHandler::RequestHandler(const QString &callbackUrl)
    : m_callbackUrl(callbackUrl)
{
}

void RequestHandler::handleRequest(Poco::Net::HTTPServerRequest &request, Poco::Net::HTTPServerResponse &response)
{
    std::string token;
    bool hasToken = false;
    // The form holds the query's fields and, for a POST, the body's; one that cannot be parsed
    // counts as having no token.
    try {
        const Poco::Net::HTMLForm form(request, request.stream());
        hasToken = form.has("token");
        if (hasToken)
            token = form.get("token");
    } catch (const Poco::Exception &) {
        hasToken = false;
    }
    // A missing token gets the page but no signal, unlike a refused one below.
    if (!hasToken) {
        ServerResponses::sendText(response, 400, ServerResponses::SignInFailedPage);
        return;
    }
    const QString jwt = QString::fromStdString(token);
    JWTchecker checker;
    if (!checker.validateJWT(jwt)) {
        ServerResponses::sendText(response, 400, ServerResponses::SignInFailedPage);
        emit getJWTfailed();
        return;
    }
    ServerResponses::sendRedirect(response, m_callbackUrl);
    emit getJWTsuccess(jwt);
}

} // namespace VantelSDK
