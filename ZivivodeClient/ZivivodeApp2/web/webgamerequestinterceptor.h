#pragma once

#include "zivivodeapp_export.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QUrl>

namespace VantelSDK {
class SDKSettings;
}

namespace Vantel {

// Signs the web game's own page request with the user's JWT: "Authorization: Bearer <JWT>" goes
// only to a request whose URL equals the game URL exactly, and only when that URL is https or on
// the loopback host. The browser library asks authorization() on the browser's own thread, so the
// URL and the token are a snapshot under a lock, taken on the GUI thread by setGameUrl and refreshJwt.
class ZIVIVODEAPP_EXPORT WebGameRequestInterceptor : public QObject
{
    Q_OBJECT

public:
    explicit WebGameRequestInterceptor(VantelSDK::SDKSettings *settings, QObject *parent = nullptr);

    // Sets the game URL and takes a new copy of the stored JWT.
    void setGameUrl(const QUrl &url);
    void refreshJwt();
    // The Authorization header's value for a request of `requestUrl`; empty when it gets none.
    QByteArray authorization(const QUrl &requestUrl) const;

    // Whether `url` may receive the user's token: https, or http on the loopback host.
    static bool isTrustedOrigin(const QUrl &url);

private:
    VantelSDK::SDKSettings *m_settings;
    mutable QMutex m_mutex;
    QUrl m_gameUrl;
    QByteArray m_jwt;
};

} // namespace Vantel
