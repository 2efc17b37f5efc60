#pragma once

#include <memory>
#include <string>
#include <vector>

namespace PelkoZivivodeSDK {

class InetDownload;

// The download session: libcurl's global state, the user agent and the TLS settings its tasks share.
class InetManager
{
public:
    explicit InetManager(std::string caFile = std::string());
    virtual ~InetManager();
    virtual bool open();
    virtual bool close();

    InetDownload *createTask();
    void deleteTask(InetDownload *task);

    // For an address with "\" or bytes of 128 and above: "\" becomes "/" and those bytes "%XX".
    static std::string normalizeUrl(const std::string &address);

private:
    std::string m_caFile;
    bool m_open = false;
    std::vector<std::unique_ptr<InetDownload>> m_tasks;
};

} // namespace PelkoZivivodeSDK
