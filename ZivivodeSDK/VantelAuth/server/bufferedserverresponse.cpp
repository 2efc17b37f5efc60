/*
 * Gathers a handler's answer in memory, so that nothing reaches the client until bytes() joins
 * status line, headers and body into one string. Each way of sending marks the response as sent.
 * For a HEAD request the body is dropped on the way in, while the length noted by sendBuffer()
 * stays.
 */
#include "bufferedserverresponse.h"

#include <Poco/Exception.h>
#include <Poco/StreamCopier.h>

#include <fstream>

namespace VantelSDK {

BufferedServerResponse::BufferedServerResponse(bool headRequest)
    : m_head(headRequest)
{
}

void BufferedServerResponse::sendContinue()
{
}

std::ostream &BufferedServerResponse::send()
{
    m_sent = true;
    if (m_head)
        return m_discard;
    return m_body;
}

void BufferedServerResponse::sendFile(const std::string &path, const std::string &mediaType)
{
    std::ifstream file(path, std::ios::binary);
    // Thrown before the response counts as sent, so the server can still answer with status 500.
    if (!file)
        throw Poco::OpenFileException(path);
    setContentType(mediaType);
    std::ostringstream content;
    Poco::StreamCopier::copyStream(file, content);
    const std::string bytes = content.str();
    sendBuffer(bytes.data(), bytes.size());
}

void BufferedServerResponse::sendBuffer(const void *buffer, std::size_t length)
{
    m_sent = true;
    setContentLength64(static_cast<Poco::Int64>(length));
    if (!m_head)
        m_body.write(static_cast<const char *>(buffer), static_cast<std::streamsize>(length));
}

void BufferedServerResponse::redirect(const std::string &uri, HTTPStatus status)
{
    m_sent = true;
    setStatusAndReason(status);
    set("Location", uri);
    setContentLength(0);
}

void BufferedServerResponse::requireAuthentication(const std::string &realm)
{
    m_sent = true;
    setStatusAndReason(HTTP_UNAUTHORIZED);
    set("WWW-Authenticate", "Basic realm=\"" + realm + "\"");
    setContentLength(0);
}

std::string BufferedServerResponse::bytes()
{
    const std::string body = m_body.str();
    // The body follows unframed, so a chunked header would make the client misread it.
    setChunkedTransferEncoding(false);
    // A HEAD answer for a 120-byte buffer keeps its length of 120 with no body after it; a GET
    // answer's length is counted from the stored body, replacing what the handler set.
    if (!m_head || !hasContentLength())
        setContentLength64(static_cast<Poco::Int64>(body.size()));
    setKeepAlive(false);
    std::ostringstream out;
    write(out);
    out << body;
    return out.str();
}

} // namespace VantelSDK
