/*
 * Turns a one-time password into sign-in credentials with a single GET. The handler of the
 * finished request stores a tracking payload if there is one, then emits either exchanged with the
 * whole answer or error. Nothing is kept between calls, so the caller learns the outcome from
 * these signals alone.
 */
#include "otpexchanger.h"

#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "network/httpapirequest.h"
#include "network/httpapirequester.h"
#include "settings/sdksettings.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <QUrl>

namespace VantelSDK {

IOtpExchanger::IOtpExchanger(QObject *parent)
    : QObject(parent)
{
    // Registered under the fully qualified name the signal declares, so that queued connections
    // can carry the argument.
    qRegisterMetaType<VantelSDK::IOtpExchanger::CredentialType>("VantelSDK::IOtpExchanger::CredentialType");
}

const QLoggingCategory &OtpExchanger::logC()
{
    static const QLoggingCategory category("VantelSDK.Auth.OtpExchanger");
    return category;
}

OtpExchanger::OtpExchanger(QObject *parent)
    : IOtpExchanger(parent)
    , m_requester(new HttpApiRequester(this))
{
}

void OtpExchanger::exchange(QString otp)
{
    // The password is a credential: it stays out of the log.
    qCDebug(logC()) << "Starting exchange sequence for OTP: ***";
    const QUrl url(UrlsManager::fillUrl(VApplication::instance().urlsManager()->exchangeOtpUrl(), {otp}));
    HttpApiRequest *request = m_requester->get(url);
    connect(request, &HttpApiRequest::finished, this, [this, request](const QByteArray &data) {
        // Deferred deletion keeps the request valid for the status and reason read below.
        request->deleteLater();
        if (!request->noErrors()) {
            qCWarning(logC()).noquote() << "Error while exchanging OTP:"
                                        << QString::number(request->httpStatusCode()) + QLatin1Char(':') + request->httpReasonPhrase();
            emit error();
            return;
        }
        // A body that is not a JSON object yields an empty object here and ends in the
        // invalid-response branch.
        const QJsonObject answer = QJsonDocument::fromJson(data).object();
        const QString payload = answer.value(QStringLiteral("tracking_payload")).toString();
        // Stored before any signal goes out, so a slot of exchanged or error already finds it in
        // the settings. An answer with the payload alone still ends in error.
        if (!payload.isEmpty()) {
            qCDebug(logC()) << "Have tracking payload";
            VApplication::instance().settingsManager()->setTrackingPayload(payload);
        }
        // Tested first: an answer with both a JWT and the token pair is reported as JwtToken.
        if (answer.contains(QStringLiteral("jwt"))) {
            emit exchanged(JwtToken, answer);
        } else if (answer.contains(QStringLiteral("access_token")) && answer.contains(QStringLiteral("refresh_token"))) {
            emit exchanged(OAuth2, answer);
        } else {
            qCWarning(logC()) << "Invalid response from server.";
            emit error();
        }
    });
}

} // namespace VantelSDK
