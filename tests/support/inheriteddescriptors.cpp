/*
 * Opens a TCP socket, a UDP socket and a file that a started program would inherit, and reads back
 * the descriptor numbers such a program lists.
 */
#include "inheriteddescriptors.h"

#include <QDir>
#include <QFile>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ZivivodeTest {

namespace {

int boundSocket(int type)
{
    const int fd = ::socket(AF_INET, type, 0);
    if (fd < 0)
        return -1;
    // The port stays 0, so the system picks a free one.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Only the stream socket listens; a datagram socket has no such state.
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
        || (type == SOCK_STREAM && ::listen(fd, 4) != 0)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

InheritableDescriptors::InheritableDescriptors()
    : m_tcp(boundSocket(SOCK_STREAM))
    , m_udp(boundSocket(SOCK_DGRAM))
    , m_path(QDir::temp().filePath(QStringLiteral("inheritable-%1").arg(::getpid())))
{
    // Opened without O_CLOEXEC, as the sockets are, so it survives an exec. The process id in the
    // name keeps parallel test processes apart.
    m_file = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
}

InheritableDescriptors::~InheritableDescriptors()
{
    for (int fd : {m_tcp, m_udp, m_file}) {
        if (fd >= 0)
            ::close(fd);
    }
    QFile::remove(m_path);
}

bool InheritableDescriptors::isValid() const
{
    for (int fd : {m_tcp, m_udp, m_file}) {
        // A descriptor marked close-on-exec would make the test meaningless, so it counts as
        // invalid.
        if (fd < 0 || (::fcntl(fd, F_GETFD) & FD_CLOEXEC))
            return false;
    }
    return true;
}

QString descriptorLister()
{
    return QString::fromUtf8(DESCRIPTOR_LISTER_PROGRAM);
}

QList<int> listedDescriptors(const QByteArray &listing)
{
    QList<int> numbers;
    for (const QByteArray &line : listing.split('\n')) {
        bool ok = false;
        // "5 socket" gives 5; lines that do not begin with a number are skipped.
        const int fd = line.left(line.indexOf(' ')).toInt(&ok);
        if (ok)
            numbers << fd;
    }
    return numbers;
}

} // namespace ZivivodeTest
