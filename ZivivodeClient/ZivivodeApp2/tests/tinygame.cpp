#include "tinygame.h"

#include "demoengine.h"
#include "fakebackend.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;
using ZivivodeTest::FakeRequest;

struct TinyGame::State
{
    QMutex mutex;
    int latest = OldBuild;
    QString extractor;
    bool patchDamaged = false;
};

namespace {

// Incompressible bytes from a fixed seed.
QByteArray noise(int size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 x = seed;
    for (int i = 0; i < size; ++i) {
        x = x * 1664525u + 1013904223u;
        bytes[i] = char(x >> 24);
    }
    return bytes;
}

QByteArray installerScript(const QByteArray &name)
{
    return "#!/bin/sh\n"
           "# Installs the tiny game's " + name + " runtime: notes the run in its log.\n"
           "echo \"$*\" >> \"$(dirname \"$0\")/" + name + ".log\"\n"
           "exit 0\n";
}

QDateTime published() { return QDateTime(QDate(2024, 5, 1), QTime(9, 0), Qt::UTC); }

// The 7-Zip archive of `files`, packed by the 7-Zip program as a publisher packs a build.
QByteArray pack(const QMap<QString, QByteArray> &files)
{
    QTemporaryDir folder;
    const QString tree = folder.filePath(QStringLiteral("tree"));
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString path = tree + QLatin1Char('/') + it.key();
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
            qWarning("TinyGame: cannot write %s", qPrintable(path));
        file.close();
        if (TinyGame::isProgram(it.key()))
            file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    }
    QString program = QStandardPaths::findExecutable(QStringLiteral("7za"));
    if (program.isEmpty())
        program = QStandardPaths::findExecutable(QStringLiteral("7z"));
    QProcess sevenZip;
    sevenZip.setWorkingDirectory(tree);
    sevenZip.setProcessChannelMode(QProcess::MergedChannels);
    const QString archive = folder.filePath(QStringLiteral("game.7z"));
    sevenZip.start(program, {QStringLiteral("a"), QStringLiteral("-t7z"), QStringLiteral("-mx=1"), QStringLiteral("-bd"),
                             archive, QStringLiteral(".")});
    if (!sevenZip.waitForFinished(60000) || sevenZip.exitCode() != 0)
        qWarning("TinyGame: cannot pack the build: %s", sevenZip.readAll().constData());
    QFile made(archive);
    return made.open(QIODevice::ReadOnly) ? made.readAll() : QByteArray();
}

qint64 sizeOf(const QMap<QString, QByteArray> &files)
{
    qint64 size = 0;
    for (const QByteArray &content : files)
        size += content.size();
    return size;
}

} // namespace

TinyGame::TinyGame(FakeBackend *backend, qlonglong projectId, const QString &region)
    : m_backend(backend)
    , m_projectId(projectId)
    , m_region(region)
    , m_state(new State)
{
}

QMap<QString, QByteArray> TinyGame::files(int build)
{
    QMap<QString, QByteArray> files;
    files.insert(QStringLiteral("bin/pocket-orbit"), "#!/bin/sh\n# The tiny game, build " + QByteArray::number(build) + ".\nexit 0\n");
    files.insert(QStringLiteral("readme.txt"), "The tiny game: a few kilobytes to install many times.\n");
    files.insert(QStringLiteral("redist/setup.sh"), installerScript("setup"));
    QByteArray world = noise(6000, 1);
    if (build == OldBuild) {
        files.insert(QStringLiteral("data/music.pak"), noise(3000, 2));
    } else {
        // Inserted data moves what follows, as a content update does: the delta rebuilds it.
        world.insert(2000, noise(64, 3));
        files.insert(QStringLiteral("data/extra.pak"), noise(2000, 4));
        files.insert(QStringLiteral("redist/voice.sh"), installerScript("voice"));
    }
    files.insert(QStringLiteral("data/world.pak"), world);
    return files;
}

bool TinyGame::isProgram(const QString &path)
{
    return path.startsWith(QLatin1String("bin/")) || path.endsWith(QLatin1String(".sh"));
}

QStringList TinyGame::installers(int build)
{
    QStringList list{QStringLiteral("redist/setup.sh")};
    if (build == NewBuild)
        list << QStringLiteral("redist/voice.sh");
    return list;
}

QByteArray TinyGame::archive(int build)
{
    static QMutex mutex;
    static QMap<int, QByteArray> made;
    QMutexLocker locker(&mutex);
    if (!made.contains(build))
        made.insert(build, pack(files(build)));
    return made.value(build);
}

QByteArray TinyGame::patchArchive()
{
    static QMutex mutex;
    static QByteArray made;
    QMutexLocker locker(&mutex);
    if (made.isEmpty())
        made = ZivivodeTest::DemoEngine::patchArchiveOf(files(OldBuild), files(NewBuild));
    return made;
}

QByteArray TinyGame::installDocument(int build, bool withInstallers) const
{
    QString extractor;
    {
        QMutexLocker locker(&m_state->mutex);
        extractor = m_state->extractor;
    }
    return installDocumentOf(build, withInstallers, extractor);
}

QByteArray TinyGame::installDocumentOf(int build, bool withInstallers, const QString &extractor)
{
    QByteArray document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<actions>\n"
                          "  <action type=\"extracted_size\" data_size=\""
        + QByteArray::number(sizeOf(files(build))) + "\"/>\n"
        + "  <action type=\"download\" size=\"" + QByteArray::number(archive(build).size())
        + "\" link=\"$cdn_url/tiny/" + QByteArray::number(build) + "/game.7z\" to=\"$temp_path/game.7z\"/>\n"
        + "  <action type=\"wait\"/>\n"
          "  <action type=\"extract\" file=\"$temp_path/game.7z\" to=\"$game_path\" extractor=\""
        + extractor.toUtf8() + "\"/>\n"
        + "  <action type=\"wait\"/>\n";
    if (withInstallers) {
        for (const QString &installer : installers(build))
            document += "  <action type=\"install\" file=\"$game_path/" + installer.toUtf8() + "\" args=\"--quiet\"/>\n";
    }
    document += "  <action type=\"version\" version=\"" + QByteArray::number(build) + "\"/>\n</actions>\n";
    return document;
}

QByteArray TinyGame::patchDocument()
{
    QByteArray document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<actions>\n"
                           "  <action type=\"download\" size=\""
        + QByteArray::number(patchArchive().size())
        + "\" link=\"$cdn_url/tiny/patch_1_2.7z\" to=\"$temp_path/patch_1_2.7z\"/>\n"
          "  <action type=\"wait\"/>\n"
          "  <action type=\"extract\" file=\"$temp_path/patch_1_2.7z\" to=\"$temp_path/patch_2\"/>\n"
          "  <action type=\"wait\"/>\n"
          "  <action type=\"patch\" binaries=\"$game_path\" patch=\"$temp_path/patch_2\" size=\"8192\"/>\n"
          "  <action type=\"wait\"/>\n";
    for (const QString &installer : installers(NewBuild))
        document += "  <action type=\"install\" file=\"$game_path/" + installer.toUtf8() + "\" args=\"--quiet\"/>\n";
    document += "  <action type=\"version\" version=\"" + QByteArray::number(NewBuild) + "\"/>\n</actions>\n";
    return document;
}

void TinyGame::setLatest(int build)
{
    QMutexLocker locker(&m_state->mutex);
    m_state->latest = build;
}

void TinyGame::setExtractor(const QString &stages)
{
    QMutexLocker locker(&m_state->mutex);
    m_state->extractor = stages;
}

void TinyGame::setPatchDamaged(bool damaged)
{
    QMutexLocker locker(&m_state->mutex);
    m_state->patchDamaged = damaged;
}

void TinyGame::install()
{
    // Made here, not while the backend answers.
    for (int build : {OldBuild, NewBuild})
        archive(build);
    patchArchive();
    const QSharedPointer<State> state = m_state;
    const qlonglong project = m_projectId;
    const QString region = m_region;
    m_backend->handle("GET", QStringLiteral("/updates"), [state, project, region](const FakeRequest &request) {
        const QUrlQuery query(request.query);
        if (query.queryItemValue(QStringLiteral("project_id")).toLongLong() != project
            || query.queryItemValue(QStringLiteral("region")) != region)
            return FakeReply::ok("eBuild not found");
        int latest;
        QString extractor;
        {
            QMutexLocker locker(&state->mutex);
            latest = state->latest;
            extractor = state->extractor;
        }
        const QString version = query.queryItemValue(QStringLiteral("version"));
        const bool noRedistributables = query.queryItemValue(QStringLiteral("no_redistr")) == QLatin1String("true");
        QByteArray answer;
        if (version == QString::number(latest))
            answer = "<actions/>";
        else if (version == QString::number(OldBuild) && latest == NewBuild)
            answer = patchDocument();
        else
            answer = installDocumentOf(latest, !noRedistributables, extractor);
        return FakeReply::ok(answer, "application/xml");
    });
    m_backend->handle("GET", QStringLiteral("/cdn/tiny/*"), [state](const FakeRequest &request) {
        const QString name = QUrl::fromPercentEncoding(request.path.toLatin1()).mid(QStringLiteral("/cdn/tiny/").size());
        QByteArray body;
        if (name == QLatin1String("1/game.7z"))
            body = archive(OldBuild);
        else if (name == QLatin1String("2/game.7z"))
            body = archive(NewBuild);
        else if (name == QLatin1String("patch_1_2.7z")) {
            QMutexLocker locker(&state->mutex);
            body = state->patchDamaged ? noise(patchArchive().size(), 5) : patchArchive();
        }
        if (body.isEmpty())
            return FakeReply::withStatus(404, "no such file\n");
        return FakeReply::ok(body, "application/octet-stream").versioned(published());
    });
}
