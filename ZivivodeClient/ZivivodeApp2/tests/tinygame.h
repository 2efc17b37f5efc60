#pragma once

#include <QByteArray>
#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

namespace ZivivodeTest {
class FakeBackend;
}

// A game of a few kilobytes for tests that install it many times, served by the update service and
// the CDN of a fake backend for one project and region (replacing the routes of /updates):
//
// - build 1: bin/pocket-orbit (a start script of the name the demo project's games list gives,
//   mode 0755), data/world.pak, data/music.pak, readme.txt
//   and the installer redist/setup.sh;
// - build 2: a new start script, data/world.pak changed (a delta), data/music.pak gone,
//   data/extra.pak and a second installer, redist/voice.sh, new.
//
// Each installer appends a line to its log beside it ("<name>.log") and ends with 0. The service
// answers the latest build's version with "<actions/>", version 1 with the patch to build 2 when
// build 2 is the latest, an empty version with the latest build's install document (its
// installers included), and an empty version with "no_redistr=true" (a repair, or an update
// retried in full) with the latest build whole without installer steps:
//
//   /cdn/tiny/<build>/game.7z, /cdn/tiny/patch_1_2.7z
class TinyGame
{
public:
    static constexpr int OldBuild = 1;
    static constexpr int NewBuild = 2;

    TinyGame(ZivivodeTest::FakeBackend *backend, qlonglong projectId, const QString &region);

    // Routes /updates and /cdn/tiny/.
    void install();
    // The build the service offers (OldBuild until set).
    void setLatest(int build);
    // The extraction stages of the documents that bring the whole game ("" both in turn,
    // "wrapper", "process").
    void setExtractor(const QString &stages);
    // The patch's archive on the CDN is damaged (of its size, but no archive): an update fails at
    // its unpack, and the engine retries it as a whole-game load.
    void setPatchDamaged(bool damaged);

    // A build's files: relative path -> content.
    static QMap<QString, QByteArray> files(int build);
    // The files that are programs (mode 0755).
    static bool isProgram(const QString &path);
    // The relative paths of a build's installers, in the order its install document runs them.
    static QStringList installers(int build);
    // The archive of a build, and of the patch from build 1 to build 2 (made once per process).
    static QByteArray archive(int build);
    static QByteArray patchArchive();

    // The documents as the service sends them.
    QByteArray installDocument(int build, bool withInstallers) const;
    static QByteArray patchDocument();

private:
    static QByteArray installDocumentOf(int build, bool withInstallers, const QString &extractor);
    struct State;
    ZivivodeTest::FakeBackend *m_backend;
    qlonglong m_projectId;
    QString m_region;
    QSharedPointer<State> m_state;
};
