#pragma once

#include <Poco/Net/HTTPRequestHandler.h>

namespace VantelSDK {

// Any path but the redirect URI's: 404 "Not Found Url", no result.
class NotFoundRequestHandler : public Poco::Net::HTTPRequestHandler
{
public:
    void handleRequest(Poco::Net::HTTPServerRequest &request, Poco::Net::HTTPServerResponse &response) override;
};

} // namespace VantelSDK
