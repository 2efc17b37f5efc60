#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>

#include <json/value.h>

#include <initializer_list>
#include <utility>

namespace PelkoZivivodeSDK {

// A web page in a window of its own: the browser window program shipped beside the library
// (Chromium through QtWebEngine), started with an argument list and driven over its standard
// streams, one JSON object per line each way. The SDK itself stays free of the toolkit.
class CXWebBrowser
{
public:
    static constexpr int kReplyTimeoutMs = 20000;

    explicit CXWebBrowser(std::string program);
    ~CXWebBrowser();
    CXWebBrowser(const CXWebBrowser &) = delete;
    CXWebBrowser &operator=(const CXWebBrowser &) = delete;

    // Opens the window (title, position, size); false when the program is missing or cannot start.
    bool Attach(const std::string &title, int x, int y, int width, int height);
    bool isAttached() const { return m_pid > 0; }

    // 1 when the address was handed to the window, 0 for a null address or no window.
    int32_t Navigate(const char16_t *address, const char16_t *headers);
    // 0 back, 1 forward, 2 home (the first address), 3 search (nothing here), 4 refresh, 5 stop.
    void NavigateCommand(int32_t command);
    // Shows `html` as the page; 1 on success.
    int32_t WriteHtml(const char16_t *html);
    // The body's inner HTML, copied when `*size` characters hold it and its terminator; 1 once read.
    int32_t GetBodyHtml(char16_t *buffer, int32_t *size);
    // 1 when the element was found and clicked.
    int32_t ClickElement(const char16_t *elementId);
    // Sets the element's "value" (attribute and live value); 1 when set.
    int32_t SetElementValue(const char16_t *elementId, const char16_t *value);
    // The element's value, copied when it fits with its terminator (1); else `*size` := needed.
    int32_t GetElementValue(const char16_t *elementId, char16_t *buffer, int32_t *size);

    // Asks the window to close, then waits for the program to end.
    void close();
    // Waits until the user closed the window (the program ended).
    void waitClosed();

private:
    bool send(const Json::Value &command);
    bool call(Json::Value command, Json::Value &reply);
    bool command(const char *name, std::initializer_list<std::pair<const char *, Json::Value>> fields,
                 Json::Value *reply = nullptr);
    bool readLine(std::string &line, int timeoutMs);
    void finish();

    std::string m_program;
    pid_t m_pid = -1;
    int m_fd = -1;
    bool m_eof = false;
    std::string m_buffer;
    int m_nextId = 1;
};

} // namespace PelkoZivivodeSDK
