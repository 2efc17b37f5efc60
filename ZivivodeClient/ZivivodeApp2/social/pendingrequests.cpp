#include "pendingrequests.h"

#include "network/httpapirequest.h"

PendingRequests::~PendingRequests()
{
    cancelAll();
}

void PendingRequests::add(VantelSDK::HttpApiRequest *request)
{
    m_requests.removeAll(nullptr);
    m_requests.append(request);
}

void PendingRequests::release(VantelSDK::HttpApiRequest *request)
{
    m_requests.removeAll(request);
    m_requests.removeAll(nullptr);
    if (request)
        request->deleteLater();
}

void PendingRequests::cancelAll()
{
    const auto requests = m_requests;
    m_requests.clear();
    for (const QPointer<VantelSDK::HttpApiRequest> &request : requests) {
        if (!request)
            continue;
        request->disconnect();
        request->deleteLater();
    }
}

int PendingRequests::count() const
{
    int live = 0;
    for (const auto &request : m_requests)
        live += request ? 1 : 0;
    return live;
}
