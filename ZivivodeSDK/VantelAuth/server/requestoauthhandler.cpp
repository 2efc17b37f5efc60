#include "requestoauthhandler.h"

#include "server/serverresponses.h"

#include <Poco/Exception.h>
#include <Poco/Net/HTTPServerRequest.h>
#include <Poco/URI.h>

namespace VantelSDK {

RequestOAuthHandler::RequestOAuthHandler(const QString &callbackUrl)
    : m_callbackUrl(callbackUrl)
{
}

void RequestOAuthHandler::handleRequest(Poco::Net::HTTPServerRequest &request, Poco::Net::HTTPServerResponse &response)
{
    Poco::URI::QueryParameters parameters;
    try {
        parameters = Poco::URI(request.getURI()).getQueryParameters();
    } catch (const Poco::Exception &) {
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
    const std::string *code = find("code");
    const std::string *state = find("state");
    if (!code || !state) {
        ServerResponses::sendText(response, 400, ServerResponses::SignInFailedPage);
        emit callbackError();
        return;
    }
    ServerResponses::sendRedirect(response, m_callbackUrl);
    emit callbackSuccess(QString::fromStdString(*code), QString::fromStdString(*state));
}

} // namespace VantelSDK
