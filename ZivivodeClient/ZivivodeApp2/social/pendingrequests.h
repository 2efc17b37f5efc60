#pragma once

#include "zivivodeapp_export.h"

#include <QList>
#include <QPointer>

namespace VantelSDK {
class HttpApiRequest;
}

// The REST requests an object has in flight. Its owner takes each request back with release()
// when it ends; cancelAll() (also on destruction) drops the rest unanswered: their handlers are
// disconnected and the requests deleted, which ends their replies.
class ZIVIVODEAPP_EXPORT PendingRequests
{
public:
    PendingRequests() = default;
    ~PendingRequests();
    PendingRequests(const PendingRequests &) = delete;
    PendingRequests &operator=(const PendingRequests &) = delete;

    void add(VantelSDK::HttpApiRequest *request);
    // Forgets the request and schedules it for deletion (call it first thing in the handler).
    void release(VantelSDK::HttpApiRequest *request);
    void cancelAll();
    int count() const;
    bool isEmpty() const { return count() == 0; }

private:
    QList<QPointer<VantelSDK::HttpApiRequest>> m_requests;
};
