#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace ZivivodeTest {

// Descriptors this process holds without close-on-exec, as libcurl and libtorrent leave theirs: a
// TCP socket listening on 127.0.0.1, a UDP socket bound there and a file open for writing. A program
// started from here must get none of them.
class InheritableDescriptors
{
public:
    InheritableDescriptors();
    ~InheritableDescriptors();
    InheritableDescriptors(const InheritableDescriptors &) = delete;
    InheritableDescriptors &operator=(const InheritableDescriptors &) = delete;

    bool isValid() const;
    QList<int> numbers() const { return {m_tcp, m_udp, m_file}; }

private:
    int m_tcp = -1;
    int m_udp = -1;
    int m_file = -1;
    QString m_path;
};

// The program that lists the descriptors it was started with (tests/support/descriptorlister.cpp):
// "<number> <target>" a line, into the file named by its first argument or on standard output.
QString descriptorLister();
// The descriptor numbers of such a listing.
QList<int> listedDescriptors(const QByteArray &listing);

} // namespace ZivivodeTest
