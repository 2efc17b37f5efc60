/*
 * Builds a server request from a head and body that have already been read, together with the
 * addresses, parameters and response that belong to it.
 */
#include "bufferedserverrequest.h"

namespace VantelSDK {

BufferedServerRequest::BufferedServerRequest(const Poco::Net::HTTPRequest &head, const std::string &body,
                                             const Poco::Net::SocketAddress &client,
                                             const Poco::Net::SocketAddress &server,
                                             Poco::Net::HTTPServerParams::Ptr params,
                                             Poco::Net::HTTPServerResponse &response)
    : m_body(body)
    , m_client(client)
    , m_server(server)
    , m_params(std::move(params))
    , m_response(response)
{
    // Copies the method, URI, version and headers into the base part, which the initialiser list
    // leaves at its defaults.
    Poco::Net::HTTPRequest::operator=(head);
}

} // namespace VantelSDK
