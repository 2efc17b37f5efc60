/*
 * Sets up libcurl once for the process, gives each transfer handle the same options, and
 * percent-encodes text for use in URLs.
 */
#include "curlsupport.h"

#include <curl/curl.h>
#include <mutex>

namespace PelkoZivivodeSDK {
namespace CurlSupport {

bool globalInit()
{
    // A function-local static is initialised once even with several threads calling; a failure is
    // remembered and not retried.
    static const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ok;
}

void applyDefaults(CURL *curl, const std::string &caFile)
{
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate matches the host name.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 0L);
    if (!caFile.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
}

std::string escape(const std::string &value)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size() * 3);
    // Unsigned bytes keep the table index within 0 to 15: the UTF-8 bytes C3 A9 become %C3%A9.
    for (unsigned char c : value) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
            || c == '_' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

} // namespace CurlSupport
} // namespace PelkoZivivodeSDK
