#include "socialfixture.h"

#include "fakebackend.h"
#include "fakerealtimeserver.h"

#include "social/rtscontroller.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using ZivivodeTest::FakeReply;
using ZivivodeTest::FakeRequest;

namespace SocialFixture {

Channel::Channel() = default;

Channel::~Channel()
{
    RTSController::instance()->closeConnection();
}

void Channel::start()
{
    RTSController *channel = RTSController::instance();
    channel->closeConnection();
    channel->clearSubscriptions();
    channel->setRetryDelays(FirstRetryMs, MaximumRetryMs);
    channel->setResumeDelayLimit(ResumeLimitMs);

    realtime.reset();
    demo.start();
    realtime = std::make_unique<ZivivodeTest::FakeRealtimeServer>();
    sessions = 0;
    serveSessions();
}

void Channel::serveSessions()
{
    demo.backend->handle("POST", QStringLiteral("/connect"), [this](const FakeRequest &) {
        const QString session = QStringLiteral("S%1").arg(++sessions);
        const QJsonObject reply{{QStringLiteral("session"), session},
                                {QStringLiteral("connect_url"),
                                 realtime->url(QStringLiteral("/rts?session=") + session).toString()}};
        return FakeReply::json(QJsonDocument(reply).toJson(QJsonDocument::Compact));
    });
}

bool Channel::connect(const QString &accessKey)
{
    RTSController *channel = RTSController::instance();
    channel->setAccessKey(accessKey);
    channel->initConnection();
    return QTest::qWaitFor([channel] { return channel->rtsConnected(); }, ZivivodeTest::EventTimeout);
}

void Channel::dispatch(const QVariantMap &update)
{
    QMetaObject::invokeMethod(RTSController::instance(), "execute",
                              Q_ARG(QString, update.value(QStringLiteral("update_type")).toString()),
                              Q_ARG(QVariant, update));
}

void Channel::failCredentials(int status, const QByteArray &body)
{
    demo.backend->expect("POST", QStringLiteral("/connect"), FakeReply::json(body, status));
}

} // namespace SocialFixture
