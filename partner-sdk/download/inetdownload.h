#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <mutex>
#include <string>
#include <thread>

namespace PelkoZivivodeSDK {

// One HTTP transfer on a thread of its own, through libcurl. With a target file it continues an
// existing file by byte range (file mode); without one the data stays in memory, up to
// kMemoryLimit bytes. Only 200 and 206 answers are taken; a 416 answer to a resume deletes the
// target. The free space checked is that of the target's file system.
class InetDownload
{
public:
    enum State { Begin = 0, Opening = 1, Opened = 2, Finish = 3, Failed = 4 };
    static constexpr int64_t kMemoryLimit = 16 * 1024 * 1024;

    InetDownload(std::string userAgent, std::string caFile);
    virtual ~InetDownload();
    virtual bool check() { return true; }
    // Ends the transfer and its thread.
    virtual void stop();

    void setAddress(const std::string &address) { m_address = address; }
    void setTargetFile(const std::string &path) { m_target = path; }
    void setPort(int port) { m_port = port; }
    void setResume(bool resume) { m_resume = resume; }

    // Starts the thread (unless it runs) in state "begin".
    bool start();
    State state() const { return m_state; }
    // "begin", "opening", "opened", "finish" or "failed".
    const char *stateText() const;
    // Waits until "finish" or "failed".
    State waitForEnd();

    // Only in state "finish" with data in memory: writes it to `path` with the server's time.
    bool saveBuffer(const std::string &path);

    int64_t totalSize() const { return m_total; }
    int64_t received() const { return m_received; }
    int64_t alreadyPresent() const { return m_present; }
    std::time_t lastModified() const { return m_lastModified; }

    // The address libcurl is given: scheme (http when none), host, port (`port`, 80 for 0, unless
    // the address names one) and path; `query` appended after "?".
    static std::string buildUrl(const std::string &address, int port, const std::string &query = std::string());

private:
    void run();
    bool transfer(bool fileMode);
    void setState(State state);

    std::string m_userAgent;
    std::string m_caFile;
    std::string m_address;
    std::string m_target;
    int m_port = 0;
    bool m_resume = false;

    std::atomic<State> m_state {Begin};
    std::atomic<bool> m_stop {false};
    std::atomic<int64_t> m_total {0};
    std::atomic<int64_t> m_received {0};
    std::atomic<int64_t> m_present {0};
    std::time_t m_lastModified = 0;
    std::string m_buffer;

    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
};

} // namespace PelkoZivivodeSDK
