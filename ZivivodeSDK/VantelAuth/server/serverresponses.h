#pragma once

#include <QString>

namespace Poco::Net {
class HTTPServerRequest;
class HTTPServerResponse;
} // namespace Poco::Net

namespace VantelSDK::ServerResponses {

// The plain page a browser gets when a redirect does not complete the sign-in.
extern const char *const SignInFailedPage;
// The plain page for a request that does not belong to the sign-in under way.
extern const char *const ForeignRequestPage;

// Whether the request is for the path "/" (the redirect URI itself).
bool isRedirectPath(const Poco::Net::HTTPServerRequest &request);
// Whether the request is for "/<key>" or "/<key>/"; never for an empty key.
bool isSignInPath(const Poco::Net::HTTPServerRequest &request, const QString &key);
// Sends a plain-text page; a browser that has gone away is only logged.
void sendText(Poco::Net::HTTPServerResponse &response, int status, const char *text);
// Sends a 302 to `location`.
void sendRedirect(Poco::Net::HTTPServerResponse &response, const QString &location);

} // namespace VantelSDK::ServerResponses
