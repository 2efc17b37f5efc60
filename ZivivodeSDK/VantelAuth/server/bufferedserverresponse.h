#pragma once

#include <Poco/Net/HTTPServerResponse.h>
#include <Poco/NullStream.h>

#include <sstream>
#include <string>

namespace VantelSDK {

// A response that a loopback server's handler fills in memory; the server writes it out once the
// handler has returned. It always closes the connection, and a body is always sent with its length.
class BufferedServerResponse : public Poco::Net::HTTPServerResponse
{
public:
    // `headRequest`: the answer to a HEAD request, whose body is left out.
    explicit BufferedServerResponse(bool headRequest);

    // The whole request has been read already: nothing to do.
    void sendContinue() override;
    std::ostream &send() override;
    void sendFile(const std::string &path, const std::string &mediaType) override;
    void sendBuffer(const void *buffer, std::size_t length) override;
    void redirect(const std::string &uri, HTTPStatus status = HTTP_FOUND) override;
    void requireAuthentication(const std::string &realm) override;
    bool sent() const override { return m_sent; }

    // Status line, header and body. A response the handler never sent goes out with its status
    // and an empty body.
    std::string bytes();

private:
    bool m_head;
    bool m_sent = false;
    std::ostringstream m_body;
    Poco::NullOutputStream m_discard;
};

} // namespace VantelSDK
