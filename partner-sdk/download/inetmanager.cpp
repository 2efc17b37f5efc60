/*
 * Owns the download tasks of one session and hands out plain pointers to them. open() must succeed
 * before createTask() gives a task, and close() or deleteTask() destroys tasks, which stops their
 * transfers and joins their threads.
 */
#include "inetmanager.h"

#include "common/curlsupport.h"
#include "inetdownload.h"

#include <algorithm>

namespace PelkoZivivodeSDK {

InetManager::InetManager(std::string caFile)
    : m_caFile(std::move(caFile))
{
}

InetManager::~InetManager()
{
    close();
}

bool InetManager::open()
{
    m_open = CurlSupport::globalInit();
    return m_open;
}

bool InetManager::close()
{
    m_tasks.clear();
    m_open = false;
    return true;
}

InetDownload *InetManager::createTask()
{
    if (!m_open)
        return nullptr;
    // The vector holds pointers, so a task handed out earlier stays where it is when the vector
    // grows.
    m_tasks.push_back(std::make_unique<InetDownload>("Agent", m_caFile));
    return m_tasks.back().get();
}

// Waits for the task's thread to end; afterwards the caller's pointer is invalid. An unknown
// pointer removes nothing.
void InetManager::deleteTask(InetDownload *task)
{
    m_tasks.erase(std::remove_if(m_tasks.begin(), m_tasks.end(), [task](const auto &t) { return t.get() == task; }),
                  m_tasks.end());
}

std::string InetManager::normalizeUrl(const std::string &address)
{
    const bool needs = std::any_of(address.begin(), address.end(),
                                   [](char c) { return c == '\\' || static_cast<unsigned char>(c) >= 128; });
    if (!needs)
        return address;
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : address) {
        if (c == '\\') {
            out += '/';
        } else if (c >= 128) {
            out += '%';
            // The two halves of the byte pick the digits: 0xC3 gives "%C3". An existing "%" is
            // left as it is, so escaped parts are not escaped twice.
            out += hex[c >> 4];
            out += hex[c & 0xF];
        } else {
            out += char(c);
        }
    }
    return out;
}

} // namespace PelkoZivivodeSDK
