/*
 * Matches a redirect request against the expected state, answers the browser and reports the
 * outcome by signal. The state is tested before the code, so a request that fails it causes a log
 * line and a 400 page and nothing more. In both reported outcomes the browser's answer goes out
 * before the signal.
 */
#include "requestoauthhandler.h"

#include "server/serverresponses.h"

#include <Poco/Exception.h>
#include <Poco/Net/HTTPServerRequest.h>
#include <Poco/URI.h>

#include <QLoggingCategory>

namespace VantelSDK {

Q_LOGGING_CATEGORY(lcOAuthHandler, "HttpServer")

RequestOAuthHandler::RequestOAuthHandler(const QString &callbackUrl, const QString &expectedState)
    : m_callbackUrl(callbackUrl)
    , m_expectedState(expectedState.toStdString())
{
}

void RequestOAuthHandler::handleRequest(Poco::Net::HTTPServerRequest &request, Poco::Net::HTTPServerResponse &response)
{
    Poco::URI::QueryParameters parameters;
    try {
        parameters = Poco::URI(request.getURI()).getQueryParameters();
    } catch (const Poco::Exception &) {
        // A URI that cannot be parsed has no parameters, so it fails the state check below.
        parameters.clear();
    }
    // The first value of a name counts.
    const auto find = [&parameters](const char *name) -> const std::string * {
        for (const auto &parameter : parameters) {
            if (parameter.first == name)
                return &parameter.second;
        }
        return nullptr;
    };
    const std::string *state = find("state");
    // An empty expected state refuses every request; without that test "/?state=" would match it.
    if (m_expectedState.empty() || !state || *state != m_expectedState) {
        qCInfo(lcOAuthHandler) << "A request without the state of the sign-in was refused";
        ServerResponses::sendText(response, 400, ServerResponses::ForeignRequestPage);
        return;
    }
    const std::string *code = find("code");
    if (!code) {
        ServerResponses::sendText(response, 400, ServerResponses::SignInFailedPage);
        emit callbackError();
        return;
    }
    ServerResponses::sendRedirect(response, m_callbackUrl);
    emit callbackSuccess(QString::fromStdString(*code), QString::fromStdString(*state));
}

} // namespace VantelSDK
