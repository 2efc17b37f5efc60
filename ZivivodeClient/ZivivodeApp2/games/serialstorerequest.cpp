#include "games/serialstorerequest.h"

#include <utility>

SerialStoreRequest::SerialStoreRequest(std::function<void(const VantelSDK::RequestInfo &)> send)
    : m_send(std::move(send))
{
}

void SerialStoreRequest::request(const VantelSDK::RequestInfo &info)
{
    if (m_running) {
        if (*m_running == info)
            m_waiting.reset();
        else
            m_waiting = info;
        return;
    }
    m_running = info;
    // The store client may answer inside the call (a cached token), which ends the request.
    m_send(info);
}

void SerialStoreRequest::finished()
{
    m_running.reset();
    if (!m_waiting)
        return;
    const VantelSDK::RequestInfo next = *m_waiting;
    m_waiting.reset();
    request(next);
}
