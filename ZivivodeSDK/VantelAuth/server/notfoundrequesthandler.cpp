/*
 * Answers a request with a fixed plain-text 404 page, whatever its path or method.
 */
#include "notfoundrequesthandler.h"

#include "server/serverresponses.h"

namespace VantelSDK {

void NotFoundRequestHandler::handleRequest(Poco::Net::HTTPServerRequest &, Poco::Net::HTTPServerResponse &response)
{
    ServerResponses::sendText(response, 404, "Not Found Url");
}

} // namespace VantelSDK
