#pragma once

#include "credentials/credentialrecord.h"
#include "network/httpapirequester.h"
#include "session/loginerror.h"
#include "vantelauth_export.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVariantMap>

#include <functional>

class QJsonObject;
class QJsonValue;
class QLoggingCategory;

namespace VantelSDK {

class HttpApiRequest;
class IHttpApiRequester;

// The base of every session kind. A session gets a JSON web token from the login API in its own
// way and hands it to _processJWT, which checks it, keeps it, applies its claims to the session,
// the settings store and the error reporter, and announces it with `refreshed` (the launcher's
// REST client takes it as its bearer token). Other deliverables read the token with jwt().
// Created by the login facade for one login attempt; the facade calls logout() before it lets the
// session go. GUI thread only.
class VANTELAUTH_EXPORT AbstractSession : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString token READ token NOTIFY tokenChanged)
    Q_PROPERTY(QString accessKey READ accessKey NOTIFY accessKeyChanged)
    Q_PROPERTY(QString login READ login NOTIFY loginChanged)
    Q_PROPERTY(QString userId READ userId NOTIFY userIdChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY userNameChanged)
    Q_PROPERTY(QString jwt READ jwt NOTIFY jwtChanged)
    Q_PROPERTY(QString merchantId READ merchantId NOTIFY merchantIdChanged)
    // checkLoginType could not reach the login service for the login settings (no answer, an
    // HTTP error): set before its error is emitted.
    Q_PROPERTY(bool loginSettingsFailed READ loginSettingsFailed NOTIFY loginSettingsFailedChanged)

public:
    AbstractSession(QSharedPointer<IHttpApiRequester> requester, QObject *parent = nullptr);
    ~AbstractSession() override;

    QString token() const { return m_token; }
    QString accessKey() const { return m_accessKey; }
    // The e-mail claim of the session's JWT.
    QString login() const { return m_login; }
    QString userId() const { return m_userId; }
    QString externalUserId() const { return m_externalUserId; }
    QString userName() const { return m_userName; }
    QString jwt() const { return m_jwt; }
    QString merchantId() const { return m_merchantId; }

    // 0 until checkLoginType has an answer, then 1 (plain login) or 2 (proxy login).
    int loginType() const { return m_loginType; }
    bool loginSettingsFailed() const { return m_loginSettingsFailed; }

    // Asks the login widget settings which login endpoint the own login uses, then calls tryLogin.
    void checkLoginType();

    // The wait for the first byte of the login widget settings' answer (the login type here, the
    // provider list in AuthManager): a login service that takes the request and says nothing is
    // reported after it, as one that refuses the connection is.
    static constexpr int WidgetSettingsAnswerTimeoutMs = VantelSDK::HttpApiRequester::kStartupAnswerTimeoutMs;
    static int widgetSettingsAnswerTimeout();
    // For tests; 0 or less restores WidgetSettingsAnswerTimeoutMs.
    static void setWidgetSettingsAnswerTimeout(int msecs);

    virtual void tryLogin() = 0;
    virtual bool isRefreshable() const;

    // The text of a "publisher_id" claim: a whole number in decimal, any other number with six
    // significant digits; 0 when the claim is missing.
    static QString merchantIdText(const QJsonValue &publisherId);

    static const QLoggingCategory &logC();

public slots:
    // Sessions that cannot renew their token report SessionTimeout.
    virtual void refresh();
    // Drops the replies still expected; kinds with saved credentials remove them too.
    virtual void logout();

signals:
    void refreshed(QVariantMap sessionParameters);
    void error(QString errorMsg, VantelSDK::LoginError::Error errorCode);
    void loginFinished();
    void tokenChanged(QString token);
    void accessKeyChanged(QString accessKey);
    void loginChanged(QString login);
    void userIdChanged(QString userId);
    void userNameChanged(QString userName);
    void jwtChanged(QString jwt);
    void externalUserIdChanged(QString externalUserId);
    void merchantIdChanged(QString merchantId);
    void loginSettingsFailedChanged();

protected:
    QSharedPointer<IHttpApiRequester> _getApi() const { return m_requester; }
    void _finishAuth();
    // An error report with the component "authorization".
    void _logError(const QString &title, const QString &details) const;
    // Checks the token (it must parse and belong to the configured login project), then keeps
    // it, applies its claims and announces it with `refreshed`. A refused token changes nothing
    // and gives false.
    bool _processJWT(const QString &jwt);
    // _processJWT without the `refreshed` signal, for kinds that announce more than the token.
    bool _applyJWT(const QString &jwt);

    void _setToken(const QString &token);
    void _setAccessKey(const QString &accessKey);
    void _setJwt(const QString &jwt);
    void _setUserId(const QString &userId);
    void _setExternalUserId(const QString &externalUserId);
    void _setLogin(const QString &login);
    void _setUserName(const QString &userName);
    void _setMerchantId(const QString &merchantId);

    // Calls `handler` with the request's body when it finishes, unless the session has logged
    // out by then. The request is released either way.
    void _whenFinished(HttpApiRequest *request, const std::function<void(HttpApiRequest *, const QByteArray &)> &handler);
    // `length` characters of A-Z, a-z and 0-9 from the system's secure random source.
    static QString _randomText(int length);
    // "Reply: " and the answer as indented JSON, without its secrets, for a log line.
    static QString _replyText(const QJsonObject &answer);
    // What the user is told of a request that failed without a message meant for the user: that
    // the server could not be reached, that the service fails, or else `refused`, which says what
    // to do about an answer that turned the sign-in down. The request's own error text (a Qt
    // network text) goes to the log and the error report only.
    static QString _requestFailureText(const HttpApiRequest *request, const QString &refused);
    // The same for a request that ended with this HTTP status (0 or less: no answer).
    static QString _statusFailureText(int httpStatus, const QString &refused);
    // The service answered, but not as it should: the user can only try again later.
    static QString _serviceFailureText();
    // The facade has let the session go: late results are dropped.
    bool _isLoggedOut() const { return m_loggedOut; }
    // Starts reading the saved login and password off the GUI thread and hands them to `apply`
    // when they come, if `unset` still says that no account has been set meanwhile (a set one
    // wins). A kind that reads them starts its tryLogin with _waitForSavedAccount().
    void _readSavedAccount(std::function<bool()> unset, std::function<void(const CredentialRecord &)> apply);
    // True while the saved account is still being read: tryLogin then runs again once it has come.
    bool _waitForSavedAccount();
    // Called when an asynchronous refresh starts: when the caller is a REST client's
    // re-authorisation cycle (the signal's sender), the session owes it an answer, `refreshed` or
    // `error`. A session that logs out or goes away first ends that cycle with an error, so that the
    // client's waiting requests finish. False when the session has logged out already: the cycle
    // has then been ended and the refresh must not start.
    bool _takeAuthorizationRequest();
    // Assigns `value` to `field`; false when it held that already.
    template <class T>
    static bool _assign(T &field, const T &value)
    {
        if (field == value)
            return false;
        field = value;
        return true;
    }

private:
    int m_loginType = 0;
    bool m_loginSettingsFailed = false;
    QString m_token;
    QString m_accessKey;
    QString m_login;
    QString m_userId;
    QString m_externalUserId;
    QString m_jwt;
    QString m_userName;
    QString m_merchantId;
    QSharedPointer<IHttpApiRequester> m_requester;
    QList<QPointer<HttpApiRequest>> m_pending;
    bool m_loggedOut = false;
    // The REST client whose re-authorisation cycle waits for this session's answer.
    QPointer<IHttpApiRequester> m_owedAnswer;
    bool m_readingSavedAccount = false;
    bool m_loginWaitsForSavedAccount = false;
};

} // namespace VantelSDK
