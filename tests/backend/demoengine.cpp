/*
 * Plays an update service and its file servers from builds read off the disk. install() registers
 * the routes: /updates picks an XML document by project, region and version, and the /cdn and
 * /mirror routes hand out the files those documents point to. The setters work before or after
 * install(), because they only write switches in a State that the routes share and read under its
 * mutex at each request. The builds sit in a cache for the whole process, and the file routes hold
 * references into it.
 */
#include "demoengine.h"
#include "demoenginestate.h"

#include "fakebackend.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QDirIterator>
#include <QUrlQuery>

#include <algorithm>

namespace ZivivodeTest {

namespace {

// Starts and ends with a slash, because file names are appended directly. The same path is used
// behind /cdn, behind /mirror and behind the $cdn_url of the documents.
const QString kBuildPath = QStringLiteral("/builds/42/eu/57/");
const QString kLanternKeepPath = QStringLiteral("/builds/43/3/");
const QString kSplitBuildPath = QStringLiteral("/builds/42/us/60/");

// What can be served of one build. The archive may be empty when the build comes in volumes, and
// the other way round; a build with no files, or with neither form of archive, is reported as
// missing.
struct DemoBuild
{
    QMap<QString, QByteArray> files;
    QByteArray archive;
    QList<QPair<QString, QByteArray>> volumes;
    QByteArray sha512;
};

// A build as make-demo-build wrote it and the 7-Zip program packed it when the project was built:
// "<name>/" and "<name>.7z", or its volumes "<name>-volumes/game.7z.NNN", in the build folder;
// read once per process.
const DemoBuild &build(const QString &name)
{
    // The lock is held while the files are read, so a second thread that asks for the same build
    // waits and then finds it complete.
    static QMutex mutex;
    static QMap<QString, DemoBuild> builds;
    QMutexLocker locker(&mutex);
    auto it = builds.find(name);
    if (it != builds.end())
        return *it;
    // The entry is made before anything is read, so a missing build stays cached as empty and is
    // warned about once. Later insertions don't move the entries of the map, which keeps the
    // returned reference usable by the routes.
    DemoBuild &made = builds[name];
    const QDir root(QStringLiteral(DEMO_BUILDS_DIR "/") + name);
    QDirIterator files(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            made.files.insert(root.relativeFilePath(file.fileName()), file.readAll());
    }
    // One line per file: 128 hex digits, two spaces, the relative path. The directory iterator
    // promises no order, but the map sorts by path, so the list comes out the same on each run.
    for (auto file = made.files.cbegin(); file != made.files.cend(); ++file)
        made.sha512 += QCryptographicHash::hash(file.value(), QCryptographicHash::Sha512).toHex() + "  "
            + file.key().toUtf8() + '\n';
    QFile archive(root.path() + QStringLiteral(".7z"));
    if (archive.open(QIODevice::ReadOnly))
        made.archive = archive.readAll();
    const QDir volumes(root.path() + QStringLiteral("-volumes"));
    // Sorting by name puts game.7z.001 before game.7z.002; the volumes only make up the archive
    // when joined in that order.
    const QStringList names = volumes.entryList({QStringLiteral("game.7z.*")}, QDir::Files, QDir::Name);
    for (const QString &volumeName : names) {
        QFile volume(volumes.filePath(volumeName));
        if (volume.open(QIODevice::ReadOnly))
            made.volumes.append({volumeName, volume.readAll()});
    }
    if (made.files.isEmpty() || (made.archive.isEmpty() && made.volumes.isEmpty()))
        qWarning("DemoEngine: the build %s is missing in %s", qPrintable(name), DEMO_BUILDS_DIR);
    return made;
}

const DemoBuild &pocketOrbit() { return build(QStringLiteral("pocket-orbit-57")); }
const DemoBuild &lanternKeep() { return build(QStringLiteral("lantern-keep-3")); }
const DemoBuild &pocketOrbit60() { return build(QStringLiteral("pocket-orbit-60")); }

qint64 sizeOf(const QMap<QString, QByteArray> &files)
{
    qint64 size = 0;
    for (const QByteArray &content : files)
        size += content.size();
    return size;
}

// The install document of a build whose archive lies under /cdn<path>game.7z.
QByteArray installDocumentOf(const DemoBuild &made, const QString &path, int buildNumber, const QString &mirror,
                             const QString &extractor)
{
    // The markers are filled from the lowest up: the two sizes, then the three texts in one call,
    // then the build number. For build 57 the link becomes $cdn_url/builds/42/eu/57/game.7z.
    // data_size counts the unpacked files, size the packed archive.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<actions>\n"
                          "  <action type=\"extracted_size\" data_size=\"%1\"/>\n"
                          "  <action type=\"download\" size=\"%2\"\n"
                          "          link=\"$cdn_url%3game.7z\"\n"
                          "          to=\"$temp_path/game.7z\"\n"
                          "          alturl=\"%4\"/>\n"
                          "  <action type=\"wait_actions\"/>\n"
                          "  <action type=\"extract\" file=\"$temp_path/game.7z\" to=\"$game_path\" extractor=\"%5\"/>\n"
                          "  <action type=\"version\" version=\"%6\"/>\n"
                          "</actions>\n")
        .arg(sizeOf(made.files))
        .arg(made.archive.size())
        .arg(path, mirror, extractor)
        .arg(buildNumber)
        .toUtf8();
}

} // namespace

DemoEngine::DemoEngine(FakeBackend *backend)
    : m_backend(backend)
    , m_state(new State)
{
}

QMap<QString, QByteArray> DemoEngine::files() { return pocketOrbit().files; }
QByteArray DemoEngine::archive() { return pocketOrbit().archive; }
QByteArray DemoEngine::sha512List() { return pocketOrbit().sha512; }
qint64 DemoEngine::extractedSize() { return sizeOf(pocketOrbit().files); }

QMap<QString, QByteArray> DemoEngine::files60() { return pocketOrbit60().files; }
QList<QPair<QString, QByteArray>> DemoEngine::volumes60() { return pocketOrbit60().volumes; }

QMap<QString, QByteArray> DemoEngine::filesOf(int projectId)
{
    // An id other than Lantern Keep's falls back to Pocket Orbit, even one that /updates would
    // turn down.
    return projectId == LanternKeepProject ? lanternKeep().files : pocketOrbit().files;
}

QString DemoEngine::cdnPath(const QString &name) const
{
    // Covers build 57 alone: "game.7z" gives /cdn/builds/42/eu/57/game.7z.
    return QStringLiteral("/cdn") + kBuildPath + name;
}

// Of the switches only the extractor shows up here. The installer step isn't included, since the
// /updates handler adds that to its own copy of the document.
QByteArray DemoEngine::installDocument() const
{
    QString extractor;
    {
        QMutexLocker locker(&m_state->mutex);
        extractor = m_state->extractor;
    }
    return installDocumentOf(pocketOrbit(), kBuildPath, Build,
                             m_backend->url(QStringLiteral("/mirror") + kBuildPath + QStringLiteral("game.7z")).toString(),
                             extractor);
}

void DemoEngine::setExtractor(const QString &stages)
{
    QMutexLocker locker(&m_state->mutex);
    m_state->extractor = stages;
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
    // Compares the scripts, not the codes: -1 and 0 both stand for the script that exits with 0,
    // so switching between them leaves the date alone. Going from 0 to 3 changes the content, and
    // the date moves from 12:00 to 13:00. The old code is needed for this, so it must be
    // overwritten last.
    if (std::max(0, exitCode) != std::max(0, m_state->installerExit))
        m_state->installerPublished = m_state->installerPublished.addSecs(3600);
    m_state->installerExit = exitCode;
}

void DemoEngine::install()
{
    // Loads the builds up front, so a missing one is reported here and the first request doesn't
    // wait for the disk.
    pocketOrbit();
    lanternKeep();
    const QSharedPointer<State> state = m_state;
    // Documents and addresses are made once and copied into the handler below, which uses no
    // member of this object; State is held by shared pointer for the same reason. An address
    // therefore stays the one the backend had when install() ran.
    const QByteArray patch = patchDocument();
    const QByteArray repair = repairDocument();
    const QString installerUrl = m_backend->url(QStringLiteral("/cdn") + kBuildPath + QStringLiteral("redist/setup.sh")).toString();
    const QString pocketOrbitMirror = m_backend->url(QStringLiteral("/mirror") + kBuildPath + QStringLiteral("game.7z")).toString();
    const QString lanternKeepMirror =
        m_backend->url(QStringLiteral("/mirror") + kLanternKeepPath + QStringLiteral("game.7z")).toString();
    const QByteArray splitInstall = splitInstallDocument(true, false);
    const QByteArray splitInstallWithoutInstaller = splitInstallDocument(false, false);
    const QByteArray splitWhole = splitInstallDocument(false, true);
    const QByteArray splitLatest = splitInstallDocument(true, true);

    // hop is the number of redirects already followed. The mutex is held for the whole answer and
    // isn't recursive, so nothing called from here may lock it again. installDocument() would
    // deadlock, so the install document is put together with installDocumentOf().
    auto answerFor = [=](const FakeRequest &request, int hop) -> FakeReply {
        QMutexLocker locker(&state->mutex);
        const QUrlQuery query(request.query);
        // A missing or non-numeric project_id becomes 0 and so counts as an unknown game.
        const int project = query.queryItemValue(QStringLiteral("project_id")).toInt();
        const QString region = query.queryItemValue(QStringLiteral("region"));
        const QString version = query.queryItemValue(QStringLiteral("version"));
        // Pocket Orbit has the same build in both its regions; Lantern Keep has no regions.
        const bool known = (project == ProjectId && (region == QLatin1String(Region) || region == QLatin1String("us")))
            || (project == LanternKeepProject && region.isEmpty());
        FakeReply reply;
        // Redirects come before the other choices, so error answers are reached through them too.
        // With a count of 2, /updates sends 302 to /updates/hop/1, that sends 301 to
        // /updates/hop/2, and hop 2 answers. The query travels along, since the last hop needs it
        // to tell the game.
        if (hop < state->redirects) {
            static const int statuses[] = {302, 301, 307, 308, 303};
            reply = FakeReply::redirect(statuses[hop % 5],
                                        QStringLiteral("/updates/hop/%1?%2").arg(hop + 1).arg(request.query).toLatin1());
        } else if (!known) {
            // This goes out as an ok reply, so a client can tell it from a document only by the
            // body.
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
                QByteArray answer;
                const bool noRedistributables =
                    query.queryItemValue(QStringLiteral("no_redistr")) == QLatin1String("true");
                // This region has documents of its own. Version 60 gets the patch to 61 once the
                // update is published, 61 gets an empty list of actions, and any other version,
                // empty or not, is treated as an install or, with no_redistr, as a repair.
                if (project == ProjectId && region == QLatin1String(SplitRegion)) {
                    if (version == QString::number(SplitBuild))
                        answer = state->updatePublished ? splitPatchDocument(state->voiceInstallerExit)
                                                        : QByteArray("<actions/>");
                    else if (version == QString::number(SplitUpdateBuild))
                        answer = "<actions/>";
                    else if (noRedistributables)
                        answer = state->updatePublished ? splitWhole : splitInstallWithoutInstaller;
                    else
                        answer = state->updatePublished && state->latestInstallDocument ? splitLatest : splitInstall;
                } else if (project == LanternKeepProject) {
                    answer = version == QString::number(LanternKeepBuild)
                        ? QByteArray("<actions/>")
                        : installDocumentOf(lanternKeep(), kLanternKeepPath, LanternKeepBuild, lanternKeepMirror,
                                            state->extractor);
                } else if (version == QString::number(Build)) {
                    answer = state->updatePublished ? patch : QByteArray("<actions/>");
                } else if (version == QLatin1String("58")) {
                    answer = "<actions/>";
                } else if (version.isEmpty() && state->updatePublished && noRedistributables) {
                    answer = repair;
                } else {
                    // Also reached while the update is published: a plain install still brings 57,
                    // and a later request with version 57 gets the patch to 58.
                    answer = installDocumentOf(pocketOrbit(), kBuildPath, Build, pocketOrbitMirror, state->extractor);
                    if (state->installerExit >= 0) {
                        // The closing tag occurs once, so replacing it appends the steps to the
                        // end of the list; the new text puts the tag back.
                        answer.replace("</actions>",
                                       "  <action type=\"download\" link=\"" + installerUrl.toUtf8()
                                           + "\" to=\"$temp_path/redist/setup.sh\"/>\n"
                                             "  <action type=\"wait\"/>\n"
                                             "  <action type=\"install\" file=\"$temp_path/redist/setup.sh\" "
                                             "args=\"--quiet $temp_path/installer.marker\"/>\n</actions>");
                    }
                }
                reply = FakeReply::ok(answer, "application/xml");
                break;
            }
            }
        }
        // Each hop is delayed by itself: 2 redirects at 500 ms make 1500 ms before the document
        // comes.
        return reply.delayed(state->delayMs);
    };
    m_backend->handle("GET", QStringLiteral("/updates"), [answerFor](const FakeRequest &r) { return answerFor(r, 0); });
    m_backend->handle("GET", QStringLiteral("/updates/hop/*"), [answerFor](const FakeRequest &r) {
        // The last path segment is the hop number. A segment that isn't a number reads as 0 and
        // starts the chain over.
        return answerFor(r, r.path.section(QLatin1Char('/'), -1).toInt());
    });

    // Makes the handler for one build under one prefix. The build is captured by reference and has
    // to outlive the route, as the entries of the build cache do.
    auto serve = [state](const QString &prefix, const DemoBuild &made) {
        return [state, prefix, &made](const FakeRequest &request) {
            // For example /cdn/builds/42/eu/57/files/data/world.pak becomes files/data/world.pak,
            // and cutting off 6 more characters below leaves data/world.pak, the key in the file
            // map.
            const QString name = QUrl::fromPercentEncoding(request.path.toLatin1()).mid(prefix.size());
            QByteArray body;
            QDateTime published = State::firstPublished();
            const auto volume = std::find_if(made.volumes.cbegin(), made.volumes.cend(),
                                             [&name](const QPair<QString, QByteArray> &v) { return v.first == name; });
            if (name == QLatin1String("game.7z"))
                body = made.archive;
            else if (volume != made.volumes.cend())
                body = volume->second;
            else if (name == QLatin1String("sha512.txt"))
                body = made.sha512;
            else if (name.startsWith(QLatin1String("files/")) && made.files.contains(name.mid(6)))
                body = made.files.value(name.mid(6));
            else if (name == QLatin1String("redist/setup.sh")) {
                // This lock ends with the branch and must be gone before the one further down
                // takes the same mutex. The script is made from the current exit code at each
                // request and carries its own date.
                QMutexLocker locker(&state->mutex);
                body = installerScript(std::max(0, state->installerExit));
                published = state->installerPublished;
            }
            else
                return FakeReply::withStatus(404, "no such file\n");
            FakeReply reply = FakeReply::ok(body, "application/octet-stream").versioned(published);
            QMutexLocker locker(&state->mutex);
            if (state->cdnRate > 0)
                reply.paced(state->cdnRate);
            // One request for the archive uses the stall up, under /cdn or /mirror alike, so a
            // retry runs through. 0 is a valid position and -1 means off; volumes aren't affected.
            if (name == QLatin1String("game.7z") && state->stallAt >= 0) {
                reply.stallAfter(state->stallAt);
                state->stallAt = -1;
            }
            return reply;
        };
    };
    // Both roots serve the same content and share one State, so a rate or a stall applies to the
    // mirror as well.
    for (const QString &root : {QStringLiteral("/cdn"), QStringLiteral("/mirror")}) {
        m_backend->handle("GET", root + kBuildPath + QLatin1Char('*'), serve(root + kBuildPath, pocketOrbit()));
        m_backend->handle("GET", root + kLanternKeepPath + QLatin1Char('*'), serve(root + kLanternKeepPath, lanternKeep()));
        m_backend->handle("GET", root + kSplitBuildPath + QLatin1Char('*'), serve(root + kSplitBuildPath, pocketOrbit60()));
    }
    _installUpdateRoutes();
    _installSplitBuildRoutes();
}

} // namespace ZivivodeTest
