// Pocket Orbit's North American builds: build 60 in 7-Zip volumes with its runtime installer,
// and the patch to build 61 that adds a second installer and changes data/world.pak.

#include "demoengine.h"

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

const SplitUpdate &splitUpdate()
{
    static QMutex mutex;
    static SplitUpdate made;
    QMutexLocker locker(&mutex);
    if (!made.files.isEmpty())
        return made;
    const QMap<QString, QByteArray> old = DemoEngine::files60();
    made.files = old;
    QByteArray world = old.value(QStringLiteral("data/world.pak"));
    for (int at = 4096; at + 64 < world.size(); at += world.size() / 5)
        world.replace(at, 64, QByteArray(64, char(0x61)));
    made.files.insert(QStringLiteral("data/world.pak"), world);
    initDemoResources();
    QFile voice(QStringLiteral(":/demo/orbit-voice-setup.sh"));
    if (voice.open(QIODevice::ReadOnly))
        made.files.insert(QString::fromLatin1(kVoiceSetup), voice.readAll());
    else
        qWarning("DemoEngine: the voice installer is missing");
    made.patch = DemoEngine::patchArchiveOf(old, made.files);
    return made;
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
QByteArray DemoEngine::patchArchive61() { return splitUpdate().patch; }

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
    if (withInstaller)
        document += installStep(kRuntimeSetup);
    if (withUpdate)
        document += patchSteps(patchArchive61().size());
    document += "  <action type=\"version\" version=\"" + QByteArray::number(withUpdate ? SplitUpdateBuild : SplitBuild)
        + "\"/>\n</actions>\n";
    return document;
}

QByteArray DemoEngine::splitPatchDocument() const
{
    // Both installers run after the patch: the one build 60 brought again, and the new one.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<actions>\n" + patchSteps(patchArchive61().size())
        + installStep(kRuntimeSetup) + installStep(kVoiceSetup) + "  <action type=\"version\" version=\""
        + QByteArray::number(SplitUpdateBuild) + "\"/>\n</actions>\n";
}

void DemoEngine::_installSplitBuildRoutes()
{
    // The volumes of build 60 are served with the other builds (demoengine.cpp).
    m_backend->expect("GET", QStringLiteral("/cdn") + kSplitPatchPath,
                      FakeReply::ok(patchArchive61(), "application/octet-stream"));
}

} // namespace ZivivodeTest
