/*
 * Decides which path a request is for and writes the short answers the handlers give the browser.
 * The path tests and the senders catch Poco exceptions themselves: a malformed URI reads as no
 * match, and a failed send ends in the log, so a handler can still go on to emit its signal.
 */
#include "serverresponses.h"

#include <Poco/Exception.h>
#include <Poco/Net/HTTPServerRequest.h>
#include <Poco/Net/HTTPServerResponse.h>
#include <Poco/URI.h>

#include <QLoggingCategory>

#include <cstring>

namespace VantelSDK::ServerResponses {

Q_LOGGING_CATEGORY(lcResponses, "HttpServer")

const char *const SignInFailedPage = "Sign-in failed, return to the launcher";
const char *const ForeignRequestPage = "This request is not part of the sign-in in progress";

bool isRedirectPath(const Poco::Net::HTTPServerRequest &request)
{
    // The query is not part of the path: "/?code=C&state=S" matches, "/favicon.ico" does not.
    try {
        return Poco::URI(request.getURI()).getPath() == "/";
    } catch (const Poco::Exception &) {
        return false;
    }
}

bool isSignInPath(const Poco::Net::HTTPServerRequest &request, const QString &key)
{
    // Without this test an empty key would match "/", the path of the redirect.
    if (key.isEmpty())
        return false;
    try {
        const std::string path = Poco::URI(request.getURI()).getPath();
        const std::string expected = '/' + key.toStdString();
        // With the key "abc", "/abc", "/abc/" and "/abc?x=1" match; "/abc/d" does not.
        return path == expected || path == expected + '/';
    } catch (const Poco::Exception &) {
        return false;
    }
}

void sendText(Poco::Net::HTTPServerResponse &response, int status, const char *text)
{
    try {
        response.setStatusAndReason(static_cast<Poco::Net::HTTPResponse::HTTPStatus>(status));
        response.setContentType("text/plain; charset=utf-8");
        response.sendBuffer(text, std::strlen(text));
    } catch (const Poco::Exception &exception) {
        qCInfo(lcResponses).noquote() << "Cannot answer the browser:" << QString::fromStdString(exception.displayText());
    }
}

void sendRedirect(Poco::Net::HTTPServerResponse &response, const QString &location)
{
    try {
        response.redirect(location.toStdString(), Poco::Net::HTTPResponse::HTTP_FOUND);
    } catch (const Poco::Exception &exception) {
        qCInfo(lcResponses).noquote() << "Cannot answer the browser:" << QString::fromStdString(exception.displayText());
    }
}

} // namespace VantelSDK::ServerResponses
