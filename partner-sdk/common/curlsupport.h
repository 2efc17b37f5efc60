#pragma once

#include <string>

typedef void CURL;

namespace PelkoZivivodeSDK {

// What every libcurl transfer of the SDK shares.
namespace CurlSupport {

// curl_global_init, once per process.
bool globalInit();

// TLS peer and host verification on, with an extra CA bundle when one is configured; no
// progress meter, no signals, redirects not followed.
void applyDefaults(CURL *curl, const std::string &caFile);

// RFC 3986 percent-encoding of everything but the unreserved characters.
std::string escape(const std::string &value);

} // namespace CurlSupport
} // namespace PelkoZivivodeSDK
