#pragma once

#include "session/abstractsession.h"
#include "vantelauth_export.h"

#include <QString>

#include <cstdint>

namespace PelkoZivivodeSDK {
class IPelkoLaunch;
}

namespace VantelSDK {

// Signs in through the partner platform's client: the partner SDK attaches to (or starts) the
// client for the game and hands over the platform login record, whose service ticket and area id
// are exchanged at the login API's partner-platform cross-authentication endpoint for a JWT. An
// account without e-mail, when the configuration asks for one, ends in `needSendEmail`.
//
// The SDK's calls block while it talks to the client, so they run on one worker thread shared by
// every session (in call order, so a later session's launch follows an earlier one's Release) and
// their results return queued; the GUI thread never waits on the SDK. GUI thread only.
class VANTELAUTH_EXPORT DravoSession : public AbstractSession
{
    Q_OBJECT

public:
    // The partner's game code sent with every launch.
    static constexpr const char *GameCode = "Duskmarch";
    // How long a failed launch waits before it is reported.
    static constexpr int LauncherErrorDelayMs = 3000;

    // `launch` is the partner SDK's interface; null takes the process's one from GetZivivode, the
    // SDK's library opened now unless it is open.
    DravoSession(QSharedPointer<IHttpApiRequester> requester, QObject *parent, const QString &appId,
                 PelkoZivivodeSDK::IPelkoLaunch *launch = nullptr);
    ~DravoSession() override;

    qint64 appId() const { return m_appId; }
    qint32 areaId() const { return m_areaId; }

    void tryLogin() override;

    static const QLoggingCategory &logC();

public slots:
    void sendEmail(QString email);

signals:
    void needSendEmail();
    void sendEmailFinished(bool success, QString msg);

private:
    struct LaunchOutcome
    {
        std::int32_t launchResult = -1;
        std::int32_t loginInfoError = -1;
        std::int32_t areaId = 0;
        QString ticket;
    };
    static LaunchOutcome _initDravoZivivode(PelkoZivivodeSDK::IPelkoLaunch *launch, std::int32_t appId);
    void _onLaunched(const LaunchOutcome &outcome);
    void _failLater();
    void _sendLoginRequest();
    void _onCrossAuthReply(HttpApiRequest *request);
    void _failAuthorization(const QString &details);

    PelkoZivivodeSDK::IPelkoLaunch *m_launch;
    qint32 m_areaId = 0;
    QString m_serviceTicket;
    qint64 m_appId = 0;
};

} // namespace VantelSDK
