// cdnserver: serves the files of one folder over HTTP/1.1 on 127.0.0.1, with byte ranges and
// keep-alive, a thread per connection and sendfile(2), so that it is never the slow side.
//
//   cdnserver <folder>        prints "port <n>", then serves until it is killed

#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <string>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Listens on a loopback port, reports its number and hands each accepted socket to its own
// detached thread. There serve() cuts request heads out of the received bytes and passes them one
// by one to answer(), which sends the headers and file content; a false return ends the
// connection. g_root is shared by the threads without a lock: main() sets it before the first one
// starts and nothing changes it later.
std::string g_root;

// send() may take only part of the text, so the loop goes on from the first unsent byte.
// MSG_NOSIGNAL turns a write to a closed connection into an error return.
bool sendAll(int fd, const std::string &text)
{
    size_t sent = 0;
    while (sent < text.size()) {
        const ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += size_t(n);
    }
    return true;
}

std::string headerValue(const std::string &head, const char *name)
{
    // The leading line break ties the match to the start of a header line, so the same name inside
    // a value is not found.
    const std::string key = std::string("\r\n") + name + ":";
    size_t at = std::string::npos;
    for (size_t i = 0; i + key.size() <= head.size(); ++i) {
        if (strncasecmp(head.c_str() + i, key.c_str(), key.size()) == 0) {
            at = i + key.size();
            break;
        }
    }
    if (at == std::string::npos)
        return std::string();
    const size_t end = head.find("\r\n", at);
    std::string value = head.substr(at, end - at);
    while (!value.empty() && value.front() == ' ')
        value.erase(0, 1);
    return value;
}

// Answers one request; false when the connection must close.
bool answer(int fd, const std::string &head)
{
    const size_t methodEnd = head.find(' ');
    const size_t pathEnd = head.find(' ', methodEnd + 1);
    if (methodEnd == std::string::npos || pathEnd == std::string::npos)
        return false;
    const std::string method = head.substr(0, methodEnd);
    std::string path = head.substr(methodEnd + 1, pathEnd - methodEnd - 1);
    const bool keepAlive = headerValue(head, "Connection").find("close") == std::string::npos;
    const size_t query = path.find('?');
    if (query != std::string::npos)
        path.resize(query);
    const int file = path.find("..") == std::string::npos ? ::open((g_root + path).c_str(), O_RDONLY) : -1;
    struct stat info = {};
    // open() also succeeds on a directory, hence the check for a regular file.
    if (file < 0 || ::fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (file >= 0)
            ::close(file);
        return sendAll(fd, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n") && keepAlive;
    }
    const long long size = info.st_size;
    long long first = 0;
    // Both ends are inclusive: 1000 bytes give last = 999. An empty file gives last = -1, so a
    // length of 0 and no sendfile() call.
    long long last = size - 1;
    bool partial = false;
    const std::string range = headerValue(head, "Range");
    if (range.rfind("bytes=", 0) == 0) {
        char *end = nullptr;
        first = std::strtoll(range.c_str() + 6, &end, 10);
        // For 1000 bytes, "bytes=100-5000" is cut to 100-999, 900 bytes; "bytes=500-" has no digit
        // after the dash and keeps last at 999.
        if (end && *end == '-' && end[1] >= '0' && end[1] <= '9')
            last = std::min(last, std::strtoll(end + 1, nullptr, 10));
        if (first >= size || first > last) {
            ::close(file);
            return sendAll(fd, "HTTP/1.1 416 Range Not Satisfiable\r\nContent-Range: bytes */" + std::to_string(size)
                                   + "\r\nContent-Length: 0\r\n\r\n")
                && keepAlive;
        }
        partial = true;
    }
    std::string out = partial ? "HTTP/1.1 206 Partial Content\r\n" : "HTTP/1.1 200 OK\r\n";
    out += "Accept-Ranges: bytes\r\nContent-Type: application/octet-stream\r\n";
    out += "Content-Length: " + std::to_string(last - first + 1) + "\r\n";
    if (partial)
        out += "Content-Range: bytes " + std::to_string(first) + '-' + std::to_string(last) + '/'
            + std::to_string(size) + "\r\n";
    out += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    bool ok = sendAll(fd, out);
    if (ok && method != "HEAD") {
        off_t offset = first;
        long long left = last - first + 1;
        while (ok && left > 0) {
            // sendfile() advances offset itself and may send less than asked, so left falls by
            // what was sent. A return of 0, as when the file has become shorter, counts as
            // failure: the announced length can't be met and the connection must close.
            const ssize_t n = ::sendfile(fd, file, &offset, size_t(std::min<long long>(left, 1 << 30)));
            ok = n > 0;
            left -= n > 0 ? n : 0;
        }
    }
    ::close(file);
    return ok && keepAlive;
}

// Owns fd and closes it on both ways out. buffer outlives each request, so bytes of a following
// request that arrived early are kept for the next turn.
void serve(int fd)
{
    std::string buffer;
    char chunk[16384];
    for (;;) {
        size_t end;
        while ((end = buffer.find("\r\n\r\n")) == std::string::npos) {
            const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0 || buffer.size() > 65536) {
                ::close(fd);
                return;
            }
            buffer.append(chunk, size_t(n));
        }
        // Keeps the line break of the last header, where headerValue() ends its value; the erase
        // below drops the whole four-byte separator.
        const std::string head = buffer.substr(0, end + 2);
        buffer.erase(0, end + 4);
        if (!answer(fd, head)) {
            ::close(fd);
            return;
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: cdnserver <folder>\n");
        return 2;
    }
    g_root = argv[1];
    // sendfile() takes no flag like MSG_NOSIGNAL, so without this a client that hangs up mid-file
    // could kill the whole process.
    std::signal(SIGPIPE, SIG_IGN);
    const int server = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    ::setsockopt(server, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // The port stays 0, which lets the kernel choose a free one; getsockname() below fetches the
    // choice.
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(server, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(server, 64) != 0) {
        std::perror("cdnserver");
        return 1;
    }
    socklen_t length = sizeof address;
    ::getsockname(server, reinterpret_cast<sockaddr *>(&address), &length);
    std::printf("port %d\n", ntohs(address.sin_port));
    // Output to a pipe is buffered and the loop below never ends, so without the flush a waiting
    // reader would not see the port.
    std::fflush(stdout);
    for (;;) {
        const int client = ::accept(server, nullptr, nullptr);
        if (client < 0)
            continue;
        ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        std::thread(serve, client).detach();
    }
}
