#pragma once

#include <Poco/Net/HTTPServerParams.h>
#include <Poco/Net/HTTPServerRequest.h>
#include <Poco/Net/SocketAddress.h>

#include <sstream>
#include <string>

namespace VantelSDK {

// A request that a loopback server has read in full, head and body, before its handler runs: the
// handler never waits for the client.
class BufferedServerRequest : public Poco::Net::HTTPServerRequest
{
public:
    BufferedServerRequest(const Poco::Net::HTTPRequest &head, const std::string &body,
                          const Poco::Net::SocketAddress &client, const Poco::Net::SocketAddress &server,
                          Poco::Net::HTTPServerParams::Ptr params, Poco::Net::HTTPServerResponse &response);

    std::istream &stream() override { return m_body; }
    const Poco::Net::SocketAddress &clientAddress() const override { return m_client; }
    const Poco::Net::SocketAddress &serverAddress() const override { return m_server; }
    const Poco::Net::HTTPServerParams &serverParams() const override { return *m_params; }
    Poco::Net::HTTPServerResponse &response() const override { return m_response; }
    bool secure() const override { return false; }

private:
    std::istringstream m_body;
    Poco::Net::SocketAddress m_client;
    Poco::Net::SocketAddress m_server;
    Poco::Net::HTTPServerParams::Ptr m_params;
    Poco::Net::HTTPServerResponse &m_response;
};

} // namespace VantelSDK
