#include "launcherrun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <unistd.h>

bool LauncherRun::prepareProgramFolder(const QString &programFolder)
{
    const QDir bin(qEnvironmentVariable("ZIVIVODE_BINARY_DIR") + QStringLiteral("/bin"));
    if (!bin.exists() || !QDir().mkpath(programFolder))
        return false;
    const QFileInfoList entries = bin.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString target = programFolder + QLatin1Char('/') + entry.fileName();
        if (QFileInfo::exists(target) || entry.fileName() == QLatin1String("config.json"))
            continue;
        if (entry.fileName() == QLatin1String("zivivode")) {
            // The program finds its folder through its own path: a hard link (or a copy), not a
            // symbolic link.
            if (::link(QFile::encodeName(entry.absoluteFilePath()).constData(), QFile::encodeName(target).constData()) != 0
                && !QFile::copy(entry.absoluteFilePath(), target))
                return false;
        } else if (!QFile::link(entry.absoluteFilePath(), target)) {
            return false;
        }
    }
    return true;
}

LauncherRun::LauncherRun(const QString &programFolder, const QStringList &arguments,
                         const QProcessEnvironment &environment)
    : m_programFolder(programFolder)
    , m_arguments(arguments)
    , m_process(new QProcess)
{
    m_process->setProcessEnvironment(environment);
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    QObject::connect(m_process.get(), &QProcess::readyRead, [this] { collect(); });
}

LauncherRun::~LauncherRun()
{
    if (isRunning()) {
        m_process->kill();
        m_process->waitForFinished(ZivivodeTest::EventTimeout);
    }
}

bool LauncherRun::start()
{
    m_clock.start();
    m_process->start(m_programFolder + QStringLiteral("/zivivode"), m_arguments);
    return m_process->waitForStarted(ZivivodeTest::EventTimeout);
}

void LauncherRun::collect()
{
    const QByteArray read = m_process->readAll();
    if (read.isEmpty())
        return;
    m_output += read;
    m_lastOutput.start();
}

bool LauncherRun::hasOutput(const QString &text) const
{
    return m_output.contains(text.toUtf8());
}

bool LauncherRun::waitForOutput(const QString &text, int silenceMs, int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // What the pipe holds counts, however long this thread was held up before it looks; once
        // the launcher has ended, QProcess has read all it wrote.
        const bool running = isRunning();
        collect();
        if (hasOutput(text))
            return true;
        const qint64 silent = qMin(clock.elapsed(), m_lastOutput.isValid() ? m_lastOutput.elapsed() : clock.elapsed());
        if (!running || silent > silenceMs || clock.elapsed() > limitMs)
            break;
        QTest::qWait(20);
    }
    // What the launcher was doing: running or ended, and where its threads wait.
    QString threads;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid());
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks + QLatin1Char('/') + task + QStringLiteral("/comm"));
        QFile wchan(tasks + QLatin1Char('/') + task + QStringLiteral("/wchan"));
        if (name.open(QIODevice::ReadOnly) && wchan.open(QIODevice::ReadOnly))
            threads += QString::fromUtf8(name.readAll().trimmed() + ':' + wchan.readAll() + ' ');
    }
    qWarning().noquote() << "No" << text << "after" << clock.elapsed() << "ms (at most" << limitMs << "ms); the launcher"
                         << (isRunning() ? QStringLiteral("runs,") : QStringLiteral("has ended,")) << m_output.size()
                         << "bytes of output, the last" << (m_lastOutput.isValid() ? m_lastOutput.elapsed() : -1)
                         << "ms ago; threads:" << threads;
    return false;
}

bool LauncherRun::terminate(int timeoutMs)
{
    return !isRunning() || sendSignal(SIGTERM, timeoutMs);
}

bool LauncherRun::sendSignal(int signal, int timeoutMs)
{
    if (!isRunning())
        return false;
    ::kill(static_cast<pid_t>(m_process->processId()), signal);
    QElapsedTimer clock;
    clock.start();
    while (isRunning()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(20);
    }
    collect();
    return true;
}

void LauncherRun::kill()
{
    m_process->kill();
    m_process->waitForFinished(ZivivodeTest::EventTimeout);
    collect();
}

bool LauncherRun::isRunning() const
{
    return m_process->state() != QProcess::NotRunning;
}

int LauncherRun::exitCode() const
{
    return m_process->exitCode();
}

QProcess::ExitStatus LauncherRun::exitStatus() const
{
    return m_process->exitStatus();
}

qint64 LauncherRun::pid() const
{
    return m_process->processId();
}

bool LauncherRun::windowShown(const QString &display, const QString &title, const QSize &size)
{
    return !shownWindowSizes(display, title, size).isEmpty();
}

QList<QSize> LauncherRun::shownWindowSizes(const QString &display, const QString &title, const QSize &only)
{
    // xwininfo's tree lines end in "<width>x<height>+<x>+<y>  +<x>+<y>".
    static const QRegularExpression geometry(QStringLiteral("\\s(\\d+)x(\\d+)[+-]-?\\d+[+-]-?\\d+\\s+[+-]-?\\d+[+-]-?\\d+$"));
    QList<QSize> sizes;
    QProcess tree;
    tree.start(QStringLiteral("xwininfo"), {QStringLiteral("-display"), display, QStringLiteral("-root"), QStringLiteral("-children")});
    if (!tree.waitForFinished(ZivivodeTest::EventTimeout))
        return sizes;
    const QString quoted = QLatin1Char('"') + title + QLatin1Char('"');
    const QStringList lines = QString::fromLocal8Bit(tree.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (!trimmed.startsWith(QLatin1String("0x")) || (!title.isEmpty() && !trimmed.contains(quoted + QLatin1Char(':'))))
            continue;
        const QRegularExpressionMatch match = geometry.match(trimmed);
        const QSize size = match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
        if (only.isValid() && size != only)
            continue;
        QProcess window;
        window.start(QStringLiteral("xwininfo"),
                     {QStringLiteral("-display"), display, QStringLiteral("-id"), trimmed.section(QLatin1Char(' '), 0, 0)});
        if (!window.waitForFinished(ZivivodeTest::EventTimeout) || !window.readAllStandardOutput().contains("Map State: IsViewable"))
            continue;
        sizes.append(size);
    }
    return sizes;
}
