#include "demoengine.h"

#include "fakebackend.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <algorithm>

namespace ZivivodeTest {

namespace {

const QString kBuildPath = QStringLiteral("/builds/42/eu/57/");

QByteArray seeded(quint32 seed, int size)
{
    QRandomGenerator generator(seed);
    QByteArray data(size, Qt::Uninitialized);
    generator.fillRange(reinterpret_cast<quint32 *>(data.data()), size / 4);
    for (int i = size / 4 * 4; i < size; ++i)
        data[i] = char(generator.generate());
    return data;
}

struct Build
{
    QMap<QString, QByteArray> files;
    QByteArray archive;
    QByteArray sha512;
};

// The build is made once per process; the archive by the 7-Zip console program.
const Build &build()
{
    static QMutex mutex;
    static Build made;
    QMutexLocker locker(&mutex);
    if (!made.files.isEmpty())
        return made;
    made.files.insert(QStringLiteral("readme.txt"),
                      QByteArrayLiteral("Demo game, build 57.\nEverything here is made from a fixed seed.\n"));
    made.files.insert(QStringLiteral("bin/demo-game"),
                      QByteArrayLiteral("#!/bin/sh\necho \"demo game build 57\"\n"));
    made.files.insert(QStringLiteral("data/world.pak"), seeded(5701, 1024 * 1024 + 37));
    made.files.insert(QStringLiteral("data/music.pak"), seeded(5702, 640 * 1024));
    for (auto it = made.files.cbegin(); it != made.files.cend(); ++it)
        made.sha512 += QCryptographicHash::hash(it.value(), QCryptographicHash::Sha512).toHex() + "  "
            + it.key().toUtf8() + '\n';

    QTemporaryDir folder;
    QStringList names;
    for (auto it = made.files.cbegin(); it != made.files.cend(); ++it) {
        const QString path = folder.filePath(QStringLiteral("tree/") + it.key());
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(it.value());
        names << it.key();
    }
    QString program = QStandardPaths::findExecutable(QStringLiteral("7za"));
    if (program.isEmpty())
        program = QStandardPaths::findExecutable(QStringLiteral("7z"));
    QProcess sevenZip;
    sevenZip.setWorkingDirectory(folder.filePath(QStringLiteral("tree")));
    sevenZip.setProcessChannelMode(QProcess::MergedChannels);
    sevenZip.start(program, QStringList{QStringLiteral("a"), QStringLiteral("-t7z"), QStringLiteral("-mx=1"),
                                        QStringLiteral("-bd"), folder.filePath(QStringLiteral("game.7z"))}
                                << names);
    if (!sevenZip.waitForFinished(60000) || sevenZip.exitCode() != 0)
        qWarning("DemoEngine: cannot make the archive: %s", sevenZip.readAll().constData());
    QFile archive(folder.filePath(QStringLiteral("game.7z")));
    if (archive.open(QIODevice::ReadOnly))
        made.archive = archive.readAll();
    return made;
}

} // namespace

struct DemoEngine::State
{
    QMutex mutex;
    Answer answer = Answer::Normal;
    int redirects = 0;
    int delayMs = 0;
    qint64 cdnRate = 0;
    qint64 stallAt = -1;
    bool updatePublished = false;
    int installerExit = -1;
};

DemoEngine::DemoEngine(FakeBackend *backend)
    : m_backend(backend)
    , m_state(new State)
{
}

QMap<QString, QByteArray> DemoEngine::files() { return build().files; }
QByteArray DemoEngine::archive() { return build().archive; }
QByteArray DemoEngine::sha512List() { return build().sha512; }

qint64 DemoEngine::extractedSize()
{
    qint64 size = 0;
    for (const QByteArray &content : build().files)
        size += content.size();
    return size;
}

QString DemoEngine::cdnPath(const QString &name) const
{
    return QStringLiteral("/cdn") + kBuildPath + name;
}

QByteArray DemoEngine::installDocument() const
{
    const QString mirror = m_backend->url(QStringLiteral("/mirror") + kBuildPath + QStringLiteral("game.7z")).toString();
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<actions>\n"
                          "  <action type=\"extracted_size\" data_size=\"%1\"/>\n"
                          "  <action type=\"download\" size=\"%2\"\n"
                          "          link=\"$cdn_url/builds/42/eu/57/game.7z\"\n"
                          "          to=\"$temp_path/game.7z\"\n"
                          "          alturl=\"%3\"/>\n"
                          "  <action type=\"wait_actions\"/>\n"
                          "  <action type=\"extract\" file=\"$temp_path/game.7z\" to=\"$game_path\" extractor=\"\"/>\n"
                          "  <action type=\"version\" version=\"57\"/>\n"
                          "</actions>\n")
        .arg(extractedSize())
        .arg(archive().size())
        .arg(mirror)
        .toUtf8();
}

void DemoEngine::setAnswer(Answer answer)
{
    QMutexLocker locker(&m_state->mutex);
    m_state->answer = answer;
}

void DemoEngine::setRedirects(int count)
{
    QMutexLocker locker(&m_state->mutex);
    m_state->redirects = count;
}

void DemoEngine::setAnswerDelay(int ms)
{
    QMutexLocker locker(&m_state->mutex);
    m_state->delayMs = ms;
}

void DemoEngine::setCdnRate(qint64 bytesPerSecond)
{
    QMutexLocker locker(&m_state->mutex);
    m_state->cdnRate = bytesPerSecond;
}

void DemoEngine::stallNextArchiveAt(qint64 bytes)
{
    QMutexLocker locker(&m_state->mutex);
    m_state->stallAt = bytes;
}

void DemoEngine::setUpdatePublished(bool published)
{
    QMutexLocker locker(&m_state->mutex);
    m_state->updatePublished = published;
}

void DemoEngine::setInstallerExitCode(int exitCode)
{
    QMutexLocker locker(&m_state->mutex);
    m_state->installerExit = exitCode;
}

void DemoEngine::install()
{
    build();
    const QSharedPointer<State> state = m_state;
    const QByteArray document = installDocument();
    const QByteArray patch = patchDocument();
    const QByteArray repair = repairDocument();
    const QString installerUrl = m_backend->url(QStringLiteral("/cdn") + kBuildPath + QStringLiteral("redist/setup.sh")).toString();

    auto answerFor = [state, document, patch, repair, installerUrl](const FakeRequest &request, int hop) -> FakeReply {
        QMutexLocker locker(&state->mutex);
        const QUrlQuery query(request.query);
        FakeReply reply;
        if (hop < state->redirects) {
            static const int statuses[] = {302, 301, 307, 308, 303};
            reply = FakeReply::redirect(statuses[hop % 5],
                                        QStringLiteral("/updates/hop/%1?%2").arg(hop + 1).arg(request.query).toLatin1());
        } else if (query.queryItemValue(QStringLiteral("project_id")) != QString::number(ProjectId)
                   || query.queryItemValue(QStringLiteral("region")) != QLatin1String(Region)) {
            reply = FakeReply::ok("eBuild not found");
        } else {
            switch (state->answer) {
            case Answer::ErrorText:
                reply = FakeReply::ok("eBuild not found");
                break;
            case Answer::ErrorDocument:
                reply = FakeReply::ok("<error><error_code>404</error_code><error_desc>no build</error_desc></error>",
                                      "application/xml");
                break;
            case Answer::EmptyBody:
                reply = FakeReply::ok();
                break;
            case Answer::Normal: {
                const QString version = query.queryItemValue(QStringLiteral("version"));
                QByteArray answer = document;
                if (state->installerExit >= 0) {
                    answer.replace("</actions>",
                                   "  <action type=\"download\" link=\"" + installerUrl.toUtf8()
                                       + "\" to=\"$temp_path/redist/setup.sh\"/>\n"
                                         "  <action type=\"wait\"/>\n"
                                         "  <action type=\"install\" file=\"$temp_path/redist/setup.sh\" "
                                         "args=\"--quiet $temp_path/installer.marker\"/>\n</actions>");
                }
                if (version == QString::number(Build))
                    answer = state->updatePublished ? patch : QByteArray("<actions/>");
                else if (version == QLatin1String("58"))
                    answer = "<actions/>";
                else if (version.isEmpty() && state->updatePublished
                         && query.queryItemValue(QStringLiteral("no_redistr")) == QLatin1String("true"))
                    answer = repair;
                reply = FakeReply::ok(answer, "application/xml");
                break;
            }
            }
        }
        return reply.delayed(state->delayMs);
    };
    m_backend->handle("GET", QStringLiteral("/updates"), [answerFor](const FakeRequest &r) { return answerFor(r, 0); });
    m_backend->handle("GET", QStringLiteral("/updates/hop/*"), [answerFor](const FakeRequest &r) {
        return answerFor(r, r.path.section(QLatin1Char('/'), -1).toInt());
    });

    auto serve = [state](const QString &prefix) {
        return [state, prefix](const FakeRequest &request) {
            const QString name = QUrl::fromPercentEncoding(request.path.toLatin1()).mid(prefix.size());
            QByteArray body;
            if (name == QLatin1String("game.7z"))
                body = archive();
            else if (name == QLatin1String("sha512.txt"))
                body = sha512List();
            else if (name.startsWith(QLatin1String("files/")) && files().contains(name.mid(6)))
                body = files().value(name.mid(6));
            else if (name == QLatin1String("redist/setup.sh")) {
                QMutexLocker locker(&state->mutex);
                body = installerScript(std::max(0, state->installerExit));
            }
            else
                return FakeReply::withStatus(404, "no such file\n");
            FakeReply reply = FakeReply::ok(body, "application/octet-stream");
            QMutexLocker locker(&state->mutex);
            if (state->cdnRate > 0)
                reply.paced(state->cdnRate);
            if (name == QLatin1String("game.7z") && state->stallAt >= 0) {
                reply.stallAfter(state->stallAt);
                state->stallAt = -1;
            }
            return reply;
        };
    };
    m_backend->handle("GET", QStringLiteral("/cdn") + kBuildPath + QLatin1Char('*'), serve(QStringLiteral("/cdn") + kBuildPath));
    m_backend->handle("GET", QStringLiteral("/mirror") + kBuildPath + QLatin1Char('*'),
                      serve(QStringLiteral("/mirror") + kBuildPath));
    _installUpdateRoutes();
}

} // namespace ZivivodeTest
