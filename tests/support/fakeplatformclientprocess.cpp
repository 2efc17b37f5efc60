/*
 * Runs the fake platform client as a child process and reads back what it was asked. Standard
 * output serves only for the "ready" line that start() waits for; requests() and activations()
 * parse the log file afresh on each call. The log's name is fixed at construction and the child
 * appends to it, so records outlive stop() and add up over restarts until the destructor deletes
 * the file.
 */
#include "fakeplatformclientprocess.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QUuid>

namespace ZivivodeTest {

FakePlatformClientProcess::FakePlatformClientProcess(const QStringList &arguments)
    : m_arguments(arguments)
    , m_logFile(QDir::temp().filePath(QStringLiteral("fake-platform-client-%1.log")
                                          .arg(QUuid::createUuid().toString(QUuid::Id128))))
{
}

FakePlatformClientProcess::~FakePlatformClientProcess()
{
    stop();
    QFile::remove(m_logFile);
}

QString FakePlatformClientProcess::program()
{
    return QStringLiteral(FAKE_PLATFORM_CLIENT_PROGRAM);
}

bool FakePlatformClientProcess::start(int timeoutMs)
{
    m_process.setProgram(program());
    // The child lets later options win, so a "--log" among m_arguments would leave m_logFile
    // unwritten and requests() empty.
    m_process.setArguments(QStringList{QStringLiteral("--log"), m_logFile} + m_arguments);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start();
    if (!m_process.waitForStarted(timeoutMs))
        return false;
    // An early exit, such as a failed bind, also ends the wait, so the state is checked again
    // afterwards.
    return QTest::qWaitFor([this] {
        if (m_process.state() != QProcess::Running)
            return true;
        return m_process.canReadLine() || m_process.waitForReadyRead(10);
    }, timeoutMs) && m_process.state() == QProcess::Running && m_process.readLine().startsWith("ready ");
}

void FakePlatformClientProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // SIGTERM lets the child remove its socket and window files; kill() leaves them behind.
    m_process.terminate();
    if (!m_process.waitForFinished(ZivivodeTest::EventTimeout)) {
        m_process.kill();
        m_process.waitForFinished(ZivivodeTest::EventTimeout);
    }
}

bool FakePlatformClientProcess::isRunning() const
{
    return m_process.state() == QProcess::Running;
}

qint64 FakePlatformClientProcess::pid() const
{
    return m_process.processId();
}

bool FakePlatformClientProcess::waitForEnd(int timeoutMs)
{
    // waitForFinished() returns false for a process that has already ended, hence the state check
    // first.
    return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs);
}

QList<QByteArray> FakePlatformClientProcess::requests(int command) const
{
    QList<QByteArray> list;
    QFile file(m_logFile);
    if (!file.open(QIODevice::ReadOnly))
        return list;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        // "activate Dravo 2" has three fields too, so the count alone would not exclude it.
        if (fields.size() != 3 || fields.at(0) == "activate")
            continue;
        // A negative command selects every request.
        if (command >= 0 && fields.at(0).toInt() != command)
            continue;
        list.append(QByteArray::fromHex(fields.at(2)));
    }
    return list;
}

QStringList FakePlatformClientProcess::activations() const
{
    QStringList list;
    QFile file(m_logFile);
    if (!file.open(QIODevice::ReadOnly))
        return list;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("activate "))
            list.append(QString::fromUtf8(line.mid(int(qstrlen("activate ")))));
    }
    return list;
}

bool FakePlatformClientProcess::waitForRequests(int command, int count, int timeoutMs) const
{
    // Counts from the start of the log, including requests logged before this call.
    return QTest::qWaitFor([&] { return requests(command).size() >= count; }, timeoutMs);
}

} // namespace ZivivodeTest
