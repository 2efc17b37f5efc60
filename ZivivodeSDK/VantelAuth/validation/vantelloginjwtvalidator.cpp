/*
 * Posts to a configured endpoint with the given JWT as access token and reports by signal whether
 * the request went through.
 */
#include "vantelloginjwtvalidator.h"

#include "logging/redaction.h"
#include "network/httpapirequest.h"
#include "network/httpapirequester.h"

#include <QLoggingCategory>

namespace VantelSDK {

Q_LOGGING_CATEGORY(lcJwtValidator, "Vantel.Auth.VantelLoginJwtValidator")

IJwtValidator::IJwtValidator(QObject *parent)
    : QObject(parent)
{
}

VantelLoginJwtValidator::VantelLoginJwtValidator(QObject *parent)
    : IJwtValidator(parent)
    , m_requester(new HttpApiRequester(this))
{
}

void VantelLoginJwtValidator::validate(QString jwt)
{
    // Emitted before validate() returns, so callers must connect to the signals first.
    if (m_testEndpoint.isEmpty()) {
        emit invalid();
        return;
    }
    // Set before the post, so that the request carries this JWT and not that of an earlier call.
    m_requester->authorized({{QStringLiteral("access_token"), jwt}});
    HttpApiRequest *request = m_requester->post(m_testEndpoint, QByteArray(), QStringLiteral("application/json"));
    connect(request, &HttpApiRequest::finished, this, [this, request](const QByteArray &data) {
        request->deleteLater();
        if (request->noErrors()) {
            emit valid();
            return;
        }
        // The reply body may hold tokens and is redacted before logging.
        qCDebug(lcJwtValidator).noquote() << "Jwt is invalid. Http response code:" << request->httpStatusCode()
                                          << " data:" << redactSecrets(QString::fromUtf8(data));
        emit invalid();
    });
}

} // namespace VantelSDK
