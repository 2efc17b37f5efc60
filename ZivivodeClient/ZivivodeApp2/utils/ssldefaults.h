#pragma once

#include "zivivodeapp_export.h"

#include <QSslCertificate>
#include <QString>

namespace ZivivodeUtils {

// Makes the process's default TLS configuration: peers are always verified, and the deployment's
// built-in certificate ("tls_ca_certificate", PEM, one line or several; none when empty) is
// trusted besides the system's authorities. Every connection made afterwards starts from it.
ZIVIVODEAPP_EXPORT void configureSslDefaults();

// Starts reading the system's certificate authorities on a thread of their own, early in the
// start-up, so that configureSslDefaults() finds them read; without it, configureSslDefaults()
// reads them itself.
ZIVIVODEAPP_EXPORT void prepareSslDefaults();

// The certificate of a PEM text whose markers and Base64 body may share one line; null when the
// text holds no readable certificate.
ZIVIVODEAPP_EXPORT QSslCertificate certificateFromPem(const QString &pem);

} // namespace ZivivodeUtils
