/*
 * Runs one HTTP transfer through libcurl on its own thread and puts the body into a file or into
 * memory. start() launches run(), which calls transfer(); libcurl then hands the body piece by
 * piece to writeData(), and Transfer judges the answer at the first piece, before anything is
 * stored. State changes are made under a mutex and announced, so waitForEnd() can sleep, while the
 * counters and the stop flag are atomics. Address, port and target are plain members that the
 * thread reads, so they must be set before start().
 */
#include "inetdownload.h"

#include "common/curlsupport.h"
#include "common/fileutil.h"
#include "common/sdklog.h"

#include <curl/curl.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <sys/time.h>
#include <system_error>
#include <unistd.h>

namespace PelkoZivivodeSDK {

namespace {

constexpr const char *kArea = "download";

// The state of one libcurl transfer, shared with its callbacks.
struct Transfer
{
    InetDownload *task = nullptr;
    CURL *curl = nullptr;
    bool fileMode = false;
    std::string target;
    int fd = -1;
    int64_t offset = 0;       // bytes already in the target
    int64_t expected = -1;    // bytes this answer should carry; -1 unknown
    int64_t received = 0;
    bool started = false;
    // Set when the callbacks refuse something. It takes precedence over libcurl's message, which
    // would only speak of a failed write.
    std::string failure;
    std::string *buffer = nullptr;
    const std::atomic<bool> *stop = nullptr;
    std::atomic<int64_t> *total = nullptr;
    std::atomic<int64_t> *receivedCounter = nullptr;
    std::function<void()> opened;

    // Judges the answer and prepares the target before the first byte is stored. False leaves the
    // reason in `failure`.
    bool begin()
    {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        if (status == 200 && offset > 0) {
            // The server ignored the range: start the file anew.
            offset = 0;
        } else if (status != 200 && status != 206) {
            failure = "HTTP status " + std::to_string(status);
            return false;
        }
        curl_off_t length = -1;
        curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        expected = length;
        // A 206 answer announces just the remaining bytes: with 600 present and 400 announced the
        // total is 1000.
        total->store(length >= 0 ? length + offset : -1);
        if (fileMode) {
            const int64_t free = FileUtil::freeSpace(FileUtil::dirName(target));
            // Only the bytes still to come need space. An unknown length or unknown free space
            // passes.
            if (length >= 0 && free >= 0 && length > free) {
                failure = "announced " + std::to_string(length) + " bytes, " + std::to_string(free) + " free";
                return false;
            }
            // O_TRUNC would destroy the part to be continued, so it is used only from byte 0. When
            // continuing, the file is cut at the offset, so nothing written since its size was
            // read stays behind.
            fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (offset > 0 ? 0 : O_TRUNC), 0644);
            if (fd < 0 || ::lseek(fd, offset, SEEK_SET) < 0 || (offset > 0 && ::ftruncate(fd, offset) != 0)) {
                failure = "cannot open " + target + ": " + std::strerror(errno);
                return false;
            }
        } else {
            if (length > InetDownload::kMemoryLimit) {
                failure = "announced " + std::to_string(length) + " bytes, more than is kept in memory";
                return false;
            }
            buffer->clear();
            if (length > 0)
                buffer->reserve(std::size_t(length));
        }
        opened();
        started = true;
        return true;
    }

    bool take(const char *data, std::size_t size)
    {
        if (!started && !begin())
            return false;
        // An announced length is the limit in both modes. Without one, memory mode still stops at
        // kMemoryLimit and file mode has no limit (-1).
        const int64_t limit = expected >= 0 ? expected : (fileMode ? -1 : InetDownload::kMemoryLimit);
        if (limit >= 0 && received + int64_t(size) > limit) {
            failure = "more data than announced";
            return false;
        }
        if (fileMode) {
            std::size_t done = 0;
            // write() may take fewer bytes than asked or be interrupted by a signal, so the rest
            // is tried again.
            while (done < size) {
                const ssize_t n = ::write(fd, data + done, size - done);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0) {
                    failure = std::string("cannot write: ") + std::strerror(errno);
                    return false;
                }
                done += std::size_t(n);
            }
        } else {
            buffer->append(data, size);
        }
        received += int64_t(size);
        receivedCounter->store(offset + received);
        return true;
    }
};

// libcurl takes a return other than the size it passed as an error and ends the transfer.
size_t writeData(char *data, size_t size, size_t count, void *userdata)
{
    auto *t = static_cast<Transfer *>(userdata);
    return t->take(data, size * count) ? size * count : 0;
}

// A nonzero return makes libcurl abort. This is how stop() reaches a running transfer, even while
// no data arrives.
int progress(void *userdata, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<Transfer *>(userdata)->stop->load() ? 1 : 0;
}

// tm_year counts from 1900 and tm_mon from 0; nothing is padded, so 124, 2 and 7 give "202437".
void localDate(std::string &out)
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    out = std::to_string(local.tm_year + 1900) + std::to_string(local.tm_mon + 1) + std::to_string(local.tm_mday);
}

} // namespace

InetDownload::InetDownload(std::string userAgent, std::string caFile)
    : m_userAgent(std::move(userAgent))
    , m_caFile(std::move(caFile))
{
}

// The thread uses this object, so it must be joined before the members are destroyed.
InetDownload::~InetDownload()
{
    stop();
}

const char *InetDownload::stateText() const
{
    // Indexed by the value of State, so the order must follow the enum.
    static const char *const texts[] = {"begin", "opening", "opened", "finish", "failed"};
    return texts[m_state.load()];
}

void InetDownload::setState(State state)
{
    {
        // The state is atomic, but without the lock a waiter could test it, miss this notification
        // and sleep on.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_state = state;
    }
    m_changed.notify_all();
}

bool InetDownload::start()
{
    // A thread that has ended but was not joined also counts as running: a further transfer needs
    // stop() first.
    if (m_thread.joinable())
        return true;
    m_stop = false;
    // run() goes ahead only in this state, so it is set before the thread exists.
    setState(Begin);
    try {
        m_thread = std::thread([this] { run(); });
    } catch (const std::system_error &e) {
        SdkLog::write(kArea, std::string("no download thread: ") + e.what());
        setState(Failed);
        return false;
    }
    return true;
}

void InetDownload::stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

// Needs an earlier start(), as nothing else moves the state to its end. A start() that fails sets
// Failed and so ends the wait too.
InetDownload::State InetDownload::waitForEnd()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_state == Finish || m_state == Failed; });
    return m_state;
}

void InetDownload::run()
{
    if (m_state == Begin && !m_stop)
        setState(transfer(!m_target.empty()) ? Finish : Failed);
}

std::string InetDownload::buildUrl(const std::string &address, int port, const std::string &query)
{
    std::string scheme = "http";
    std::string rest = address;
    const std::size_t schemeEnd = address.find("://");
    if (schemeEnd != std::string::npos) {
        scheme = address.substr(0, schemeEnd);
        rest = address.substr(schemeEnd + 3);
    }
    const std::size_t slash = rest.find('/');
    std::string host = rest.substr(0, slash);
    const std::string path = slash == std::string::npos ? std::string() : rest.substr(slash + 1);
    // A bracketed IPv6 host such as "[::1]" has colons but names no port when it ends in "]".
    const bool hasPort = host.find(':') != std::string::npos && host.back() != ']';
    if (!hasPort && port != 0)
        host += ':' + std::to_string(port);
    std::string url = scheme + "://" + host + '/' + path;
    if (!query.empty())
        url += '?' + query;
    return url;
}

bool InetDownload::transfer(bool fileMode)
{
    setState(Opening);
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return false;

    Transfer t;
    t.task = this;
    t.curl = curl.get();
    t.fileMode = fileMode;
    t.target = m_target;
    t.buffer = &m_buffer;
    t.stop = &m_stop;
    t.total = &m_total;
    t.receivedCounter = &m_received;
    t.opened = [this] { setState(Opened); };

    std::string query;
    if (fileMode) {
        localDate(query);
        // Only a regular file is continued. An absent or empty one leaves the offset at 0, and the
        // whole file is requested.
        struct stat st {};
        if (m_resume && ::stat(m_target.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            t.offset = st.st_size;
    }
    m_present = t.offset;
    const std::string url = buildUrl(m_address, m_port, query);
    // Empty at first, so a nonzero first byte later shows that libcurl wrote a message.
    char error[CURL_ERROR_SIZE] = {};
    CurlSupport::applyDefaults(curl.get(), m_caFile);
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_USERAGENT, m_userAgent.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &writeData);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &t);
    // libcurl calls the progress function only with this option off; stop() depends on it.
    curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, &progress);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(curl.get(), CURLOPT_FILETIME, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT, 30L);
    // Together these two end a transfer that stays below 1 byte per second for 60 seconds.
    curl_easy_setopt(curl.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_LOW_SPEED_TIME, 60L);
    if (fileMode) {
        curl_easy_setopt(curl.get(), CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_0);
        curl_easy_setopt(curl.get(), CURLOPT_FRESH_CONNECT, 1L);
    }
    // "Range: bytes=<offset>-"; a server that answers 200 instead sends the whole file again.
    const std::string range = std::to_string(t.offset) + '-';
    if (t.offset > 0)
        curl_easy_setopt(curl.get(), CURLOPT_RANGE, range.c_str());

    const CURLcode rc = curl_easy_perform(curl.get());
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    if (rc == CURLE_OK && !t.started)
        t.begin(); // an answer without a body still has to be an acceptable one
    // With 1000 bytes announced, 999 received is a failure; an unknown length cannot be checked.
    bool ok = rc == CURLE_OK && t.failure.empty() && (t.expected < 0 || t.received == t.expected);
    // The file may be open even when begin() failed. It is closed before the final state is
    // announced, so a waiting caller can rename it.
    if (t.fd >= 0)
        ::close(t.fd);
    if (!ok) {
        std::string reason = !t.failure.empty() ? t.failure
            : rc != CURLE_OK                   ? std::string(*error ? error : curl_easy_strerror(rc))
                                               : "the answer ended early";
        SdkLog::write(kArea, url.substr(0, url.find('?')) + ": " + reason);
        // The same file would lead to the same range and the same refusal, so it is removed and
        // the next attempt starts at byte 0. Other failures leave the file to be continued.
        if (fileMode && status == 416 && t.offset > 0) {
            SdkLog::write(kArea, "the server cannot continue at byte " + std::to_string(t.offset) + "; "
                                     + m_target + " is deleted");
            ::unlink(m_target.c_str());
        }
        return false;
    }
    curl_off_t fileTime = -1;
    if (curl_easy_getinfo(curl.get(), CURLINFO_FILETIME_T, &fileTime) == CURLE_OK && fileTime >= 0)
        m_lastModified = std::time_t(fileTime);
    return true;
}

// In state Finish the thread no longer touches m_buffer, so it is read without a lock. Failing to
// set the file time does not fail the save.
bool InetDownload::saveBuffer(const std::string &path)
{
    if (m_state != Finish || !m_target.empty())
        return false;
    std::string error;
    if (!FileUtil::writeAtomically(path, m_buffer, &error)) {
        SdkLog::write(kArea, "cannot save " + path + ": " + error);
        return false;
    }
    if (m_lastModified > 0) {
        const timeval times[2] = {{m_lastModified, 0}, {m_lastModified, 0}};
        ::utimes(path.c_str(), times);
    }
    return true;
}

} // namespace PelkoZivivodeSDK
