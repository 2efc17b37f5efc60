#pragma once

#include <QByteArray>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>

namespace ZivivodeTest {

// A certificate for 127.0.0.1 with its key, for TLS tests.
struct TlsIdentity
{
    QSslCertificate certificate;
    QSslKey key;
    QByteArray pem; // the certificate as PEM text

    bool isNull() const { return certificate.isNull() || key.isNull(); }
};

// A new self-signed identity for 127.0.0.1 (subject and IP address), valid for two days, made by
// the openssl program; its files are written as <name>.pem and <name>.key in the working folder
// (each test's own). Null when openssl fails.
TlsIdentity makeTlsIdentity(const QString &name);

} // namespace ZivivodeTest
