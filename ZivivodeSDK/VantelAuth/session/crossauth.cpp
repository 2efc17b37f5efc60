/*
 * Stateless helpers around one request or token. The location functions build on one another, from
 * raw header to parsed query to single decoded item, so a missing reply ends as an empty string at
 * each caller. The token and e-mail checks read the application's configuration at every call, and
 * no result is kept here.
 */
#include "crossauth.h"

#include "jwt/qjsonwebtoken.h"

#include "config/configmanager.h"
#include "core/vapplication.h"
#include "logging/errorlogger.h"
#include "network/httpapirequest.h"
#include "network/ihttpapirequester.h"

#include <QJsonDocument>
#include <QNetworkReply>
#include <QUrl>

namespace VantelSDK::CrossAuth {

QString location(const HttpApiRequest *request)
{
    const QNetworkReply *reply = request ? request->httpReply() : nullptr;
    return reply ? QString::fromUtf8(reply->rawHeader("Location")) : QString();
}

QUrlQuery locationQuery(const HttpApiRequest *request)
{
    return QUrlQuery(QUrl(location(request)));
}

QString locationItem(const HttpApiRequest *request, const QString &name)
{
    // A location ending in "?token=a%2Bb&x=1" gives "a+b" for the name "token".
    return locationQuery(request).queryItemValue(name, QUrl::FullyDecoded);
}

bool readOwnToken(const QString &jwt, QJsonObject *claims)
{
    QJsonWebToken token;
    if (jwt.isEmpty() || !token.parseToken(jwt))
        return false;
    const QJsonObject payload = token.payloadDocument().object();
    if (payload.value(QStringLiteral("vantel_login_project_id")).toString()
        != VApplication::instance().configManager()->loginProjectId())
        return false;
    // Written only once the token is accepted, so a refused one leaves the caller's object as it
    // was.
    if (claims)
        *claims = payload;
    return true;
}

bool emailRequired()
{
    return VApplication::instance().configManager()->authFields().contains(QLatin1String("email"), Qt::CaseSensitive);
}

void tagUserName(const QString &userName)
{
    if (userName.isEmpty())
        return;
    ErrorLogger &reporter = ErrorLogger::instance();
    // Starts from the tags already set, so they are passed back along with the name; an earlier
    // "username" is overwritten.
    QMap<QString, QString> tags = reporter.additionalTags();
    tags.insert(QStringLiteral("username"), userName);
    reporter.setAdditionalTags(tags);
}

HttpApiRequest *postEmail(IHttpApiRequester &requester, const QString &url, const QString &jwt, const QString &email)
{
    const QJsonObject body{{QStringLiteral("token"), jwt},
                           {QStringLiteral("updatedFields"), QJsonObject{{QStringLiteral("email"), email}}}};
    return requester.post(QUrl(url), QJsonDocument(body).toJson(QJsonDocument::Indented), QStringLiteral("application/json"));
}

} // namespace VantelSDK::CrossAuth
