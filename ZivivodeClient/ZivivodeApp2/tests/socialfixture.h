#pragma once

#include "gamesfixture.h"

#include <QString>
#include <QVariantMap>

#include <memory>

namespace ZivivodeTest {
class FakeRealtimeServer;
}

namespace SocialFixture {

// Short delays of the real-time channel for tests: retries 100 ms doubling to 400 ms, resumes
// within 50 ms.
constexpr int FirstRetryMs = 100;
constexpr int MaximumRetryMs = 400;
constexpr int ResumeLimitMs = 50;

// The demo project on a loopback backend (the core pointed at it) with a real-time server of the
// test's own: the credentials route hands out sessions "S1", "S2", ... at
// "<server>/rts?session=S<n>". The process's channel gets the short delays and is closed with
// its subscriptions dropped by each start().
struct Channel
{
    Channel();
    ~Channel();

    void start();
    // Hands the channel `accessKey` and opens a session; false when it does not connect in time.
    bool connect(const QString &accessKey = QStringLiteral("key-1"));
    // Hands `update` to the channel's subscribers as a frame of the session would.
    static void dispatch(const QVariantMap &update);
    // Credentials requests get sessions again.
    void serveSessions();
    // The routes of the real-time service send no more sessions: every credentials request
    // answers `status` with `body`.
    void failCredentials(int status, const QByteArray &body);

    GamesFixture::DemoBackend demo;
    std::unique_ptr<ZivivodeTest::FakeRealtimeServer> realtime;
    int sessions = 0;
};

} // namespace SocialFixture
