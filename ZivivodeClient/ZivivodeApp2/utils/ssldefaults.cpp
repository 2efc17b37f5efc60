/*
 * Builds the process-wide TLS default from Qt's own default configuration, mandatory peer
 * verification and the deployment's certificate. Preparing and configuring share one future: the
 * first fills it from a worker thread, the second waits on it, or reads the authorities itself
 * when nothing was started. Preparation therefore helps only when it comes first, and as the
 * future is assigned without a lock, the two calls must not overlap.
 */
#include "ssldefaults.h"

#include "config/deploymentsettings.h"
#include "utils/zivivodeutils.h"

#include <QSet>
#include <QSslConfiguration>
#include <QSslSocket>

#include <future>

namespace ZivivodeUtils {

namespace {

// Invalid until prepareSslDefaults() assigns it, so valid() tells whether a read was started.
// Being a shared future, it can be read with get() more than once.
std::shared_future<QList<QSslCertificate>> &systemAuthorities()
{
    static std::shared_future<QList<QSslCertificate>> authorities;
    return authorities;
}

QString builtInCertificate()
{
    return VantelSDK::DeploymentSettings::value(QStringLiteral("tls_ca_certificate"));
}

} // namespace

void prepareSslDefaults()
{
    // Without a built-in certificate configureSslDefaults() sets no explicit list, so the system's
    // authorities would be read for nothing.
    if (systemAuthorities().valid() || builtInCertificate().trimmed().isEmpty())
        return;
    systemAuthorities() = std::async(std::launch::async, [] { return QSslConfiguration::systemCaCertificates(); }).share();
}

QSslCertificate certificateFromPem(const QString &pem)
{
    static const QLatin1String begin("-----BEGIN CERTIFICATE-----");
    static const QLatin1String end("-----END CERTIFICATE-----");
    const int start = pem.indexOf(begin);
    // A missing begin marker also ends as -1, so the one check below covers both markers.
    const int stop = start < 0 ? -1 : pem.indexOf(end, start + begin.size());
    if (stop < 0)
        return QSslCertificate();
    QByteArray body = pem.mid(start + begin.size(), stop - start - begin.size()).toLatin1();
    // The decoder aborts on any character outside the Base64 alphabet, so line breaks and blanks
    // have to go first.
    body.replace('\n', QByteArray()).replace('\r', QByteArray()).replace(' ', QByteArray());
    const auto decoded = QByteArray::fromBase64Encoding(body, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return QSslCertificate();
    return QSslCertificate(*decoded, QSsl::Der);
}

void configureSslDefaults()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);

    const QString pem = builtInCertificate();
    if (!pem.trimmed().isEmpty()) {
        const QSslCertificate certificate = certificateFromPem(pem);
        if (certificate.isNull()) {
            qCWarning(lcZivivodeUtils) << "The built-in certificate cannot be read; it is not trusted";
        } else {
            // An explicit list ends the on-demand loading of the system's authorities, so they
            // are put in the list too.
            QList<QSslCertificate> authorities = configuration.caCertificates();
            // Tells what the list holds already, so that an authority found in several sources is
            // added once and the list keeps its order.
            QSet<QSslCertificate> known(authorities.cbegin(), authorities.cend());
            const QList<QSslCertificate> system = systemAuthorities().valid() ? systemAuthorities().get()
                                                                               : QSslConfiguration::systemCaCertificates();
            for (const QSslCertificate &authority : system + QList<QSslCertificate>{certificate}) {
                if (!known.contains(authority)) {
                    known.insert(authority);
                    authorities.append(authority);
                }
            }
            configuration.setCaCertificates(authorities);
        }
    }
    // Done without a usable certificate too, since the verification mode set above must take
    // effect either way.
    QSslConfiguration::setDefaultConfiguration(configuration);
}

} // namespace ZivivodeUtils
