#pragma once

#include "zivivodeapp_export.h"

#include "commerce/requestinfo.h"

#include <functional>
#include <optional>

// One store request of a kind at a time, as the store client allows: a request made while one runs
// is sent once that one has ended, unless it asks the same (the answer on its way serves it); a
// later request replaces one that waits. GUI thread only.
class ZIVIVODEAPP_EXPORT SerialStoreRequest
{
public:
    explicit SerialStoreRequest(std::function<void(const VantelSDK::RequestInfo &)> send);

    // Sends `info` now, or keeps it for when the running request ends.
    void request(const VantelSDK::RequestInfo &info);
    // The running request has ended (answered or failed): the waiting one, if any, goes.
    void finished();
    bool isRunning() const { return m_running.has_value(); }

private:
    std::function<void(const VantelSDK::RequestInfo &)> m_send;
    std::optional<VantelSDK::RequestInfo> m_running;
    std::optional<VantelSDK::RequestInfo> m_waiting;
};
