#pragma once

#include <QJsonObject>
#include <QString>
#include <QUrlQuery>

namespace VantelSDK {

class HttpApiRequest;
class IHttpApiRequester;

// What the cross-authentication sessions (Steam, PlayFab, Mail.Ru, partner platform) share: the
// login API answers their request with a redirect that is not followed, whose "Location" carries
// the result in its query.
namespace CrossAuth {

// The raw "Location" header of a finished request; empty without a reply or a header.
QString location(const HttpApiRequest *request);
// The query of that location, values fully decoded ("+" stays a plus sign).
QUrlQuery locationQuery(const HttpApiRequest *request);
// The decoded value of one query item of the location; empty when it is missing.
QString locationItem(const HttpApiRequest *request, const QString &name);

// Whether `jwt` parses and belongs to the configured login project; its claims in `claims`.
bool readOwnToken(const QString &jwt, QJsonObject *claims = nullptr);

// Whether the configuration asks for the account's e-mail: the auth fields hold "email"
// (case-sensitive).
bool emailRequired();

// Sets the error reporter's "username" tag, when `userName` is not empty.
void tagUserName(const QString &userName);

// POSTs {"token": jwt, "updatedFields": {"email": email}} to `url` (indented JSON).
HttpApiRequest *postEmail(IHttpApiRequester &requester, const QString &url, const QString &jwt, const QString &email);

} // namespace CrossAuth

} // namespace VantelSDK
