/*
 * Has openssl write a key and a self-signed certificate to disk, then loads both files into Qt's
 * TLS types.
 */
#include "tlsidentity.h"

#include "testutils.h"

#include <QProcess>

namespace ZivivodeTest {

TlsIdentity makeTlsIdentity(const QString &name)
{
    // Blocks until openssl ends; -nodes leaves the key unencrypted, so QSslKey can read it below
    // without a passphrase.
    const int rc = QProcess::execute(QStringLiteral("openssl"),
                                     {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                                      QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                                      QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                                      QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                                      QStringLiteral("-keyout"), name + QStringLiteral(".key"), QStringLiteral("-out"),
                                      name + QStringLiteral(".pem")});
    TlsIdentity identity;
    // Also covers an openssl that cannot be started (-2) or crashes (-1).
    if (rc != 0)
        return identity;
    identity.pem = readFile(name + QStringLiteral(".pem"));
    identity.certificate = QSslCertificate(identity.pem, QSsl::Pem);
    // The algorithm must match the rsa:2048 requested above; an unreadable file gives empty data
    // and so a null key, which isNull() reports.
    identity.key = QSslKey(readFile(name + QStringLiteral(".key")), QSsl::Rsa, QSsl::Pem);
    return identity;
}

} // namespace ZivivodeTest
