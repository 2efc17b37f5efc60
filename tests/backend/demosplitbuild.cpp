// Pocket Orbit's North American builds: build 60 in 7-Zip volumes with its runtime installer,
// and the patch to build 61 that adds a second installer and changes data/world.pak.

#include "demoengine.h"
#include "demoenginestate.h"

#include "fakebackend.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>

// The voice installer is a resource of this static library; make sure it is linked in.
static void initDemoResources()
{
    Q_INIT_RESOURCE(demo);
}

namespace ZivivodeTest {

namespace {

const QString kSplitPath = QStringLiteral("/builds/42/us/60/");
const QString kSplitPatchPath = QStringLiteral("/builds/42/us/patch_60_61.7z");
const QByteArray kRuntimeSetup = "redist/orbit-runtime-setup.sh";
const QByteArray kVoiceSetup = "redist/orbit-voice-setup.sh";

struct SplitUpdate
{
    QMap<QString, QByteArray> files;
    QByteArray patch;
};

// Build 61 and the patch to it, whose voice installer ends with `voiceExit`; made once per exit
// code. The installer's size, and so the patch's, is the same for every code of one digit: a
// mended installer is published at the same address with the same size.
const SplitUpdate &splitUpdate(int voiceExit = 0)
{
    static QMutex mutex;
    static QMap<int, SplitUpdate> made;
    QMutexLocker locker(&mutex);
    auto found = made.find(voiceExit);
    if (found != made.end())
        return *found;
    SplitUpdate update;
    const QMap<QString, QByteArray> old = DemoEngine::files60();
    update.files = DemoEngine::renumbered(old, DemoEngine::SplitBuild, DemoEngine::SplitUpdateBuild);
    // Data inserted at a few places moves what follows, as a real content update does: the delta
    // rebuilds build 61 from build 60 only.
    QByteArray world = old.value(QStringLiteral("data/world.pak"));
    const int step = world.size() / 5;
    for (int at = 4096 + 4 * step; at >= 4096; at -= step)
        world.insert(at, QByteArray(64, char(0x61)));
    update.files.insert(QStringLiteral("data/world.pak"), world);
    initDemoResources();
    QFile voice(QStringLiteral(":/demo/orbit-voice-setup.sh"));
    if (voice.open(QIODevice::ReadOnly)) {
        const QByteArray script = voice.readAll() + "exit " + QByteArray::number(voiceExit) + '\n';
        update.files.insert(QString::fromLatin1(kVoiceSetup), script);
    } else {
        qWarning("DemoEngine: the voice installer is missing");
    }
    update.patch = DemoEngine::patchArchiveOf(old, update.files);
    return *made.insert(voiceExit, update);
}

qint64 sizeOf(const QMap<QString, QByteArray> &files)
{
    qint64 size = 0;
    for (const QByteArray &content : files)
        size += content.size();
    return size;
}

// The steps that download the patch from 60 to 61, unpack it and apply it.
QByteArray patchSteps(qint64 size)
{
    return "  <action type=\"download\" size=\"" + QByteArray::number(size)
        + "\" link=\"$cdn_url/builds/42/us/patch_60_61.7z\" to=\"$temp_path/patch_60_61.7z\"/>\n"
          "  <action type=\"wait\"/>\n"
          "  <action type=\"extract\" file=\"$temp_path/patch_60_61.7z\" to=\"$temp_path/patch_61\"/>\n"
          "  <action type=\"wait\"/>\n"
          "  <action type=\"patch\" binaries=\"$game_path\" patch=\"$temp_path/patch_61\" size=\"1048576\"/>\n"
          "  <action type=\"wait\"/>\n";
}

QByteArray installStep(const QByteArray &program)
{
    return "  <action type=\"install\" file=\"$game_path/" + program + "\" args=\"--quiet --from-launcher\"/>\n";
}

} // namespace

QMap<QString, QByteArray> DemoEngine::files61() { return splitUpdate().files; }
QByteArray DemoEngine::patchArchive61(int voiceInstallerExit) { return splitUpdate(voiceInstallerExit).patch; }

QByteArray DemoEngine::splitInstallDocument(bool withInstaller, bool withUpdate) const
{
    const QList<QPair<QString, QByteArray>> volumes = volumes60();
    QByteArray document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<actions>\n"
                          "  <action type=\"extracted_size\" data_size=\""
        + QByteArray::number(sizeOf(withUpdate ? files61() : files60())) + "\"/>\n";
    for (const auto &volume : volumes) {
        const QByteArray name = volume.first.toUtf8();
        document += "  <action type=\"download\" size=\"" + QByteArray::number(volume.second.size())
            + "\" link=\"$cdn_url" + kSplitPath.toUtf8() + name + "\" to=\"$temp_path/" + name + "\" alturl=\""
            + m_backend->url(QStringLiteral("/mirror") + kSplitPath + volume.first).toString().toUtf8() + "\"/>\n";
    }
    document += "  <action type=\"wait\"/>\n"
                "  <action type=\"extract\" file=\"$temp_path/game.7z.001\" to=\"$game_path\"/>\n"
                "  <action type=\"wait\"/>\n";
    if (withInstaller && !withUpdate)
        document += installStep(kRuntimeSetup);
    if (withUpdate)
        document += patchSteps(patchArchive61().size());
    // The installers of the whole build 61 run once its files are in place.
    if (withInstaller && withUpdate)
        document += installStep(kRuntimeSetup) + installStep(kVoiceSetup);
    document += "  <action type=\"version\" version=\"" + QByteArray::number(withUpdate ? SplitUpdateBuild : SplitBuild)
        + "\"/>\n</actions>\n";
    return document;
}

QByteArray DemoEngine::splitPatchDocument(int voiceInstallerExit)
{
    // Both installers run after the patch: the one build 60 brought again, and the new one.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<actions>\n"
        + patchSteps(splitUpdate(voiceInstallerExit).patch.size())
        + installStep(kRuntimeSetup) + installStep(kVoiceSetup) + "  <action type=\"version\" version=\""
        + QByteArray::number(SplitUpdateBuild) + "\"/>\n</actions>\n";
}

void DemoEngine::setVoiceInstallerExitCode(int exitCode)
{
    splitUpdate(exitCode); // made here, not while the CDN answers
    QMutexLocker locker(&m_state->mutex);
    if (exitCode != m_state->voiceInstallerExit)
        m_state->voiceInstallerPublished = m_state->voiceInstallerPublished.addSecs(3600);
    m_state->voiceInstallerExit = exitCode;
}

void DemoEngine::setLatestInstallDocument(bool latest)
{
    QMutexLocker locker(&m_state->mutex);
    m_state->latestInstallDocument = latest;
}

void DemoEngine::_installSplitBuildRoutes()
{
    // The volumes of build 60 are served with the other builds (demoengine.cpp).
    splitUpdate();
    const QSharedPointer<State> state = m_state;
    m_backend->handle("GET", QStringLiteral("/cdn") + kSplitPatchPath, [state](const FakeRequest &) {
        int voiceExit = 0;
        QDateTime published;
        qint64 rate = 0;
        {
            QMutexLocker locker(&state->mutex);
            voiceExit = state->voiceInstallerExit;
            published = state->voiceInstallerPublished;
            rate = state->cdnRate;
        }
        // Sent at the pace of the other files of the CDN.
        FakeReply reply = FakeReply::ok(splitUpdate(voiceExit).patch, "application/octet-stream").versioned(published);
        if (rate > 0)
            reply.paced(rate);
        return reply;
    });
}

} // namespace ZivivodeTest
