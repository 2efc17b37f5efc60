#pragma once

#include "testwaits.h"

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

// Runs tests/support's fake-platform-client (the platform client's side of the partner SDK's
// socket; its options are listed in fakeplatformclient.cpp) for one test:
//
//   ZivivodeTest::FakePlatformClientProcess client({"--login", "anna,u-1,7,T-42"});
//   QVERIFY(client.start());
//   ... the SDK launches, attaches and reads the login information ...
//   QCOMPARE(client.requests(102).size(), 1);
//
// Every request it received is in its log: the raw message bytes, oldest first.
namespace ZivivodeTest {

class FakePlatformClientProcess
{
public:
    explicit FakePlatformClientProcess(const QStringList &arguments = QStringList());
    ~FakePlatformClientProcess();
    FakePlatformClientProcess(const FakePlatformClientProcess &) = delete;
    FakePlatformClientProcess &operator=(const FakePlatformClientProcess &) = delete;

    static QString program();

    // Starts it and waits until it serves; false when it does not.
    bool start(int timeoutMs = ZivivodeTest::EventTimeout);
    // SIGTERM, then waits for the end.
    void stop();
    bool isRunning() const;
    qint64 pid() const;
    // Waits for the process to end by itself.
    bool waitForEnd(int timeoutMs);

    QString logFile() const { return m_logFile; }
    // Request messages received (whole, with the trailing zero), optionally of one command.
    QList<QByteArray> requests(int command = -1) const;
    // Waits until at least `count` requests of `command` arrived.
    bool waitForRequests(int command, int count, int timeoutMs = ZivivodeTest::EventTimeout) const;
    // With --x11-windows: the titles of its windows that were asked to be activated, oldest first,
    // each with the request's source indication ("Dravo 2").
    QStringList activations() const;

private:
    QProcess m_process;
    QStringList m_arguments;
    QString m_logFile;
};

} // namespace ZivivodeTest
