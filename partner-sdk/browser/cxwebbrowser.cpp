/*
 * Runs a browser window as a child process and turns each page operation into a JSON line sent
 * over a socket pair. Attach starts the program and has to succeed first, since without a socket
 * every command fails. A page operation goes through command() and call(), which adds a number and
 * blocks until the line with the same number comes back or the wait runs out. Received bytes
 * collect in one buffer shared by all reads, and the end of the stream is remembered in a flag.
 * Closing drains the stream until the program ends, then reaps it, after which Attach can start a
 * new one.
 */
#include "cxwebbrowser.h"

#include "common/sdklog.h"
#include "common/textconv.h"
#include "platform/processlauncher.h"

#include <json/json.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace PelkoZivivodeSDK {

namespace {

constexpr const char *kArea = "browser";

std::string compact(const Json::Value &value)
{
    // The empty indentation keeps the value on one line, which the protocol needs because a
    // newline ends a message; newlines inside strings are written as escapes.
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

// Copies `text` with its terminator when `*size` characters hold it.
bool copyOut(const std::u16string &text, char16_t *buffer, int32_t *size)
{
    // `*size` counts the terminator: "abc" needs 4. Zero or a negative size always fails here,
    // before the cast to an unsigned size below.
    if (int64_t(text.size()) + 1 > int64_t(*size))
        return false;
    // Clears all `*size` characters, which also supplies the terminator, so the caller's buffer
    // must really be that long.
    std::memset(buffer, 0, std::size_t(*size) * sizeof(char16_t));
    std::memcpy(buffer, text.data(), text.size() * sizeof(char16_t));
    return true;
}

} // namespace

CXWebBrowser::CXWebBrowser(std::string program)
    : m_program(std::move(program))
{
}

// Unlike close(), this sends no command and does not call waitpid itself: the program sees its
// input end, and its pid goes to reapLater.
CXWebBrowser::~CXWebBrowser()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_pid > 0)
        ProcessLauncher::reapLater(m_pid);
}

bool CXWebBrowser::Attach(const std::string &title, int x, int y, int width, int height)
{
    // A second call while a program is held changes nothing; the new title and geometry are
    // ignored.
    if (m_pid > 0)
        return true;
    if (m_program.empty() || ::access(m_program.c_str(), X_OK) != 0)
        return false;
    // One socket pair serves as the program's input and output: writes to it cannot raise SIGPIPE.
    int pair[2];
    // Close-on-exec keeps the parent's end out of child processes. A copy held there would keep
    // the connection open after this side closes it.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
        return false;
    std::string error;
    const std::string geometry = std::to_string(x) + ',' + std::to_string(y) + ',' + std::to_string(width) + ','
        + std::to_string(height);
    // The child gets pair[1] as both input and output. The parent's copy is closed right after,
    // whatever the outcome, or reads on pair[0] would never report the end when the program exits.
    m_pid = ProcessLauncher::start({m_program, "--title", title, "--geometry", geometry, "--commands"}, &error, false,
                                   {pair[1], pair[1]});
    ::close(pair[1]);
    if (m_pid < 0) {
        ::close(pair[0]);
        SdkLog::write(kArea, "cannot start the browser window: " + error);
        return false;
    }
    m_fd = pair[0];
    m_eof = false;
    return true;
}

bool CXWebBrowser::send(const Json::Value &command)
{
    if (m_fd < 0 || m_eof)
        return false;
    const std::string line = compact(command) + '\n';
    std::size_t done = 0;
    while (done < line.size()) {
        // A send may take only part of the line, so the loop goes on from `done`. MSG_NOSIGNAL
        // turns a vanished reader into an error return instead of a SIGPIPE that could end the
        // host process.
        const ssize_t n = ::send(m_fd, line.data() + done, line.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            SdkLog::write(kArea, "the browser window is gone");
            return false;
        }
        done += std::size_t(n);
    }
    return true;
}

// Takes the next line without its newline; a negative timeout waits without limit. False means
// timeout, end of stream or a failed poll.
bool CXWebBrowser::readLine(std::string &line, int timeoutMs)
{
    // Fixed once, so interrupted waits and partial lines do not extend the timeout.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Looked at before the end-of-stream check, so complete lines that arrived before the
        // program ended are still delivered. Whatever follows the newline stays buffered for the
        // next call.
        const std::size_t newline = m_buffer.find('\n');
        if (newline != std::string::npos) {
            line = m_buffer.substr(0, newline);
            m_buffer.erase(0, newline + 1);
            return true;
        }
        if (m_fd < 0 || m_eof)
            return false;
        int left = -1;
        if (timeoutMs >= 0) {
            left = int(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                           .count());
            if (left <= 0)
                return false;
        }
        pollfd fd = {m_fd, POLLIN, 0};
        const int n = ::poll(&fd, 1, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        char chunk[4096];
        const ssize_t got = ::read(m_fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            // A read error counts as the end too. The next round then returns false, and an
            // unfinished line is not handed out.
            m_eof = true;
            continue;
        }
        m_buffer.append(chunk, std::size_t(got));
    }
}

// The timeout applies to each line read, so a skipped line starts a new wait.
bool CXWebBrowser::call(Json::Value command, Json::Value &reply)
{
    const int id = m_nextId++;
    command["id"] = id;
    if (!send(command))
        return false;
    std::string line;
    while (readLine(line, kReplyTimeoutMs)) {
        Json::Value value;
        Json::CharReaderBuilder builder;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        std::string errors;
        // Anything but an object is skipped, since the lookup by name below needs one.
        if (!reader->parse(line.data(), line.data() + line.size(), &value, &errors) || !value.isObject())
            continue;
        // Drops late answers: if command 7 timed out, its reply may arrive while command 8 waits,
        // and must not be taken for the reply to 8.
        if (value["id"].isInt() && value["id"].asInt() == id) {
            // Filled in even when "ok" is false, so callers check the result before they use the
            // reply.
            reply = value;
            return value["ok"].asBool();
        }
    }
    SdkLog::write(kArea, "no answer from the browser window to \"" + command["cmd"].asString() + '"');
    return false;
}

bool CXWebBrowser::command(const char *name, std::initializer_list<std::pair<const char *, Json::Value>> fields,
                           Json::Value *reply)
{
    Json::Value command;
    command["cmd"] = name;
    for (const auto &field : fields)
        command[field.first] = field.second;
    Json::Value answer;
    return call(command, reply ? *reply : answer);
}

int32_t CXWebBrowser::Navigate(const char16_t *address, const char16_t *headers)
{
    if (!address)
        return 0;
    return command("navigate", {{"url", TextConv::toUtf8(address)}, {"headers", TextConv::toUtf8(headers)}}) ? 1 : 0;
}

void CXWebBrowser::NavigateCommand(int32_t which)
{
    // Other values are dropped without a message. The answer is still awaited, though its result
    // is not passed on.
    if (which >= 0 && which <= 5)
        command("command", {{"which", which}});
}

int32_t CXWebBrowser::WriteHtml(const char16_t *html)
{
    if (!html)
        return 0;
    return command("writeHtml", {{"html", TextConv::toUtf8(html)}}) ? 1 : 0;
}

int32_t CXWebBrowser::GetBodyHtml(char16_t *buffer, int32_t *size)
{
    Json::Value reply;
    if (!buffer || !size || !command("bodyHtml", {}, &reply) || !reply["value"].isString())
        return 0;
    // A body that does not fit still gives 1, with the buffer and `*size` untouched.
    copyOut(TextConv::toUtf16(reply["value"].asString()), buffer, size);
    return 1;
}

int32_t CXWebBrowser::ClickElement(const char16_t *elementId)
{
    if (!elementId)
        return 0;
    return command("click", {{"element", TextConv::toUtf8(elementId)}}) ? 1 : 0;
}

int32_t CXWebBrowser::SetElementValue(const char16_t *elementId, const char16_t *value)
{
    if (!elementId || !value)
        return 0;
    return command("setValue", {{"element", TextConv::toUtf8(elementId)}, {"value", TextConv::toUtf8(value)}}) ? 1 : 0;
}

int32_t CXWebBrowser::GetElementValue(const char16_t *elementId, char16_t *buffer, int32_t *size)
{
    Json::Value reply;
    if (!elementId || !buffer || !size || !command("getValue", {{"element", TextConv::toUtf8(elementId)}}, &reply)
        || !reply["value"].isString())
        return 0;
    const std::u16string value = TextConv::toUtf16(reply["value"].asString());
    // For "hello" and a `*size` of 5 the copy fails, `*size` becomes 6 and the result is 0; the
    // other failures also return 0 but leave `*size` alone.
    if (copyOut(value, buffer, size))
        return 1;
    *size = int32_t(value.size() + 1);
    return 0;
}

void CXWebBrowser::close()
{
    Json::Value request;
    request["cmd"] = "close";
    // Sent without a number, as no reply is awaited. A failed send does not matter: the wait below
    // also handles a program that has already ended.
    send(request);
    waitClosed();
}

void CXWebBrowser::waitClosed()
{
    std::string line;
    // Lines still arriving are read and discarded; only the end of the stream stops the loop.
    while (m_fd >= 0 && !m_eof)
        readLine(line, -1);
    finish();
}

void CXWebBrowser::finish()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (m_pid > 0) {
        int status = 0;
        // Blocks until the program has exited, and repeats when a signal interrupts the wait, so
        // that no zombie process remains.
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
        m_pid = -1;
    }
}

} // namespace PelkoZivivodeSDK
