/*
 * Runs the updater end to end against a fake HTTP backend and a throwaway install folder, from the
 * version check to the start of the new launcher by the real finisher program. One-time setup
 * points the shared application singletons at the backend; per-test setup then builds a fresh
 * install, makes it the current directory and resets routes and settings. A test queues replies,
 * starts the check and waits until the observer has seen an outcome. It then judges the result by
 * the requests received, the files on disk and the starts that the fake launcher recorded. The
 * fake launcher and the finisher are real executables whose bytes are packed into the served
 * archives.
 */
#include "fakebackend.h"
#include "testutils.h"

#include "config/deploymentsettings.h"
#include "core/vapplication.h"
#include "metrics/metricssender.h"
#include "network/httpapirequester.h"
#include "update/zivivodeupdater.h"

#include <QtTest>

#include <archive.h>
#include <archive_entry.h>

#include <signal.h>

#include <memory>

using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;

namespace {

// Written to config.json by initTestCase as the installed build. An answer of 5 or lower must mean
// no update, and the update tests answer with ConfiguredBuild + 1, which is 6.
const int ConfiguredBuild = 5;
// The 77 is the project id given to the URLs manager in initTestCase, so a request arrives here
// only if the id was filled into the address template.
const QString CheckPath = QStringLiteral("/projects/77/zivivode_releases/latest");
const QString ArchivePath = QStringLiteral("/files/zivivode_update.zip");
// The three messages are compared with the signal's text in full, so a change of wording, down to
// the space before a line break, has to be made here too.
const QString ConnectionText = QStringLiteral(
    "Could not load the update. Please check your connection or try to reinstall Zivivode from the installer.");
const QString ExtractionText = QStringLiteral(
    "Could not extract the archive with updates. \nPlease try to disable your antivirus program or reinstall Zivivode from the installer.");
const QString StartText = QStringLiteral("Could not start the update. Please try to reinstall Zivivode from the installer.");

// One file to pack. The mode is stored in the archive, so programs that must run after extraction
// need 0755 in place of the default.
struct Entry
{
    QString path;
    QByteArray data;
    int mode = 0644;
};

// A zip archive of the entries, written with the archive library.
QByteArray zipOf(const QList<Entry> &entries)
{
    // The archive is built in a fixed block of 64 MiB and has to fit in it. The largest caller
    // packs 48 blocks of 1 MiB plus the two programs, so more or bigger entries there need a
    // bigger buffer here.
    QByteArray buffer(64 * 1024 * 1024, '\0');
    size_t used = 0;
    struct archive *a = archive_write_new();
    archive_write_set_format_zip(a);
    archive_write_open_memory(a, buffer.data(), size_t(buffer.size()), &used);
    for (const Entry &e : entries) {
        struct archive_entry *entry = archive_entry_new();
        archive_entry_set_pathname(entry, e.path.toUtf8().constData());
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_perm(entry, mode_t(e.mode));
        // The size has to be set before the header is written, because the library accepts only
        // that much data for the entry.
        archive_entry_set_size(entry, e.data.size());
        archive_write_header(a, entry);
        archive_write_data(a, e.data.constData(), size_t(e.data.size()));
        archive_entry_free(entry);
    }
    // Closing writes the zip's central directory at the end, so `used` has its final value only
    // from here on and the buffer must not be cut earlier.
    archive_write_close(a);
    archive_write_free(a);
    buffer.truncate(int(used));
    return buffer;
}

QByteArray programBytes(const char *path)
{
    // An empty result counts as missing and aborts the whole run, since every later test would
    // otherwise pack or install an empty program.
    const QByteArray bytes = ZivivodeTest::readFile(QString::fromLocal8Bit(path));
    if (bytes.isEmpty())
        qFatal("missing test program %s", path);
    return bytes;
}

QByteArray sha256(const QByteArray &data)
{
    // Lower-case hex, the form in which the check's answer carries the checksum.
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

// Every file below `root` with its content.
QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> tree;
    // Hidden files are included, but directories are not listed themselves, so an added or removed
    // empty folder makes no difference between two snapshots.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Keys are relative to `root`, and the map compares by name and content, so two snapshots
        // are equal only if no file was added, lost or changed.
        tree.insert(QDir(root).relativeFilePath(path), ZivivodeTest::readFile(path));
    }
    return tree;
}

// What an updater reported, in order.
struct Observer
{
    explicit Observer(ZivivodeUpdater *updater)
        : checking(updater, &ZivivodeUpdater::checkingFinished)
        , errors(updater, &ZivivodeUpdater::error)
        , closing(updater, &ZivivodeUpdater::aboutClose)
    {
        // The updater is the context object of both connections, so they end when it is destroyed,
        // while the lists gathered here stay readable afterwards.
        QObject::connect(updater, &ZivivodeUpdater::phaseChanged, updater, [this](const QString &phase) {
            phases << phase;
        });
        QObject::connect(updater, &ZivivodeUpdater::progressChanged, updater, [this, updater](int progress) {
            // The phase is read at the moment of the report, which files each value under the step
            // it belongs to. This relies on the updater changing its phase before it reports
            // progress for it.
            progress_[updater->phase()] << progress;
        });
    }

    // A run has one of three outcomes: the check finishes without an update, an error is reported,
    // or the launcher is asked to close after the hand-over. Tests wait for whichever comes first
    // and then check that the others did not happen.
    bool ended() const { return !checking.isEmpty() || !errors.isEmpty() || !closing.isEmpty(); }

    QSignalSpy checking;
    QSignalSpy errors;
    QSignalSpy closing;
    QStringList phases;
    QHash<QString, QList<int>> progress_;
};

} // namespace

class TestZivivodeUpdater : public QObject
{
    Q_OBJECT

private:
    FakeBackend *m_backend = nullptr;
    std::unique_ptr<QTemporaryDir> m_root;
    // Canonical path of the install folder, without a trailing slash; `install()` adds the
    // separator.
    QString m_install;
    // File to which the fake launcher appends its starts. It lies beside the install folder, so it
    // does not show up in a snapshot of the install.
    QString m_record;
    QByteArray m_launcher;
    QByteArray m_updater;

    QString install(const QString &relative) const { return m_install + QLatin1Char('/') + relative; }

    // The order matters to callers: the finisher is at index 2, where failureLeavesLauncher
    // removes it or changes its mode, and extra entries inserted at index 1 leave the finisher and
    // the launcher last. The version is 2 against the installed 1, which lets a recorded start
    // tell the new files from the old.
    QList<Entry> goodUpdate() const
    {
        return {{QStringLiteral("version.txt"), "2"},
                {QStringLiteral("lib/libnew.so"), "new library"},
                {QStringLiteral("updater"), m_updater, 0755},
                {QStringLiteral("zivivode"), m_launcher, 0755}};
    }

    void answerCheck(int buildNumber, const QByteArray &fileName, const QByteArray &checksum = QByteArray())
    {
        QJsonObject build{{QStringLiteral("build_number"), buildNumber},
                          {QStringLiteral("file_name"), QString::fromUtf8(fileName)}};
        // Without a checksum the field is left out altogether rather than sent empty, so both
        // forms of the answer get tested.
        if (!checksum.isEmpty())
            build.insert(QStringLiteral("sha256"), QString::fromLatin1(checksum));
        m_backend->expect("GET", CheckPath, FakeReply::json(QJsonDocument(QJsonObject{{QStringLiteral("build"), build}}).toJson()));
    }

    QByteArray archiveAddress() const { return m_backend->url(ArchivePath).toEncoded(); }

    // Launcher starts recorded by the fake launcher: "<program>\t<version>\t<arguments>".
    QStringList launches() const
    {
        QStringList result;
        const QList<QByteArray> lines = ZivivodeTest::readFile(m_record).split('\n');
        for (const QByteArray &line : lines) {
            // Splitting an empty record still gives one empty line, and this skips it, so no
            // starts yields an empty list.
            if (!line.startsWith("pid="))
                continue;
            QHash<QByteArray, QString> fields;
            for (const QByteArray &field : line.split('\t')) {
                // Only the first equals sign separates name and value, so a value may contain more
                // of them.
                const int equals = field.indexOf('=');
                fields.insert(field.left(equals), QString::fromUtf8(field.mid(equals + 1)));
            }
            result << fields.value("exe") + QLatin1Char('\t') + fields.value("version") + QLatin1Char('\t') + fields.value("args");
        }
        return result;
    }

    QStringList metricEvents() const
    {
        QStringList result;
        const QList<ZivivodeTest::FakeRequest> posted = m_backend->requests("POST", QStringLiteral("/zivivode_metrics"));
        for (const ZivivodeTest::FakeRequest &request : posted) {
            const QJsonObject record = QJsonDocument::fromJson(request.body).object();
            // A record's missing fields read as empty strings, so joining both names works for
            // either kind: an event gives "event:start_zivivode_update" and an error gives
            // "error:ZivivodeUpdate".
            result << record.value(QStringLiteral("type")).toString() + QLatin1Char(':')
                          + record.value(QStringLiteral("event_name")).toString()
                          + record.value(QStringLiteral("error_type")).toString();
        }
        return result;
    }

    bool logUploaded() const
    {
        const QList<ZivivodeTest::FakeRequest> all = m_backend->requests();
        return std::any_of(all.cbegin(), all.cend(), [](const ZivivodeTest::FakeRequest &request) {
            // The prefix is the one set as the log upload endpoint in initTestCase; the bucket
            // part after it is not checked.
            return request.method == "PUT" && request.path.startsWith(QLatin1String("/logs/"));
        });
    }

private slots:
    void initTestCase()
    {
        m_launcher = programBytes(FAKE_LAUNCHER_PROGRAM);
        m_updater = programBytes(UPDATER_PROGRAM);
        m_backend = new FakeBackend(this);
        const QString base = QStringLiteral("http://127.0.0.1:%1").arg(m_backend->port());
        VantelSDK::DeploymentSettings::setValue(QStringLiteral("log_upload_endpoint"), base + QStringLiteral("/logs/{bucket}"));

        // The %1 and %2 stay in the written template for the URLs manager to fill in; only the
        // backend's address with its port is inserted here.
        QVERIFY(ZivivodeTest::writeFile(QStringLiteral("api_constants.json"),
                                        "{\"zivivode_update_url\": \"" + base.toUtf8()
                                            + "/projects/%1/zivivode_releases/latest?platform=%2\"}"));
        QVERIFY(ZivivodeTest::writeFile(QStringLiteral("config.json"),
                                        "{\"build_number\": " + QByteArray::number(ConfiguredBuild)
                                            + ", \"zivivode_project_id\": \"77\"}"));
        VantelSDK::VApplication &core = VantelSDK::VApplication::instance();
        // Both files are handed over as absolute paths, because `init()` moves the current
        // directory into a new install folder before each test.
        QVERIFY(core.urlsManager()->init(QFileInfo(QStringLiteral("api_constants.json")).absoluteFilePath()));
        core.urlsManager()->setProjectId(QStringLiteral("login-1"), QStringLiteral("77"), QString(), 0);
        core.configManager()->init(QFileInfo(QStringLiteral("config.json")).absoluteFilePath());
        // Stops the run early if the configuration was not read, as every newer-or-older
        // comparison below depends on this number.
        QCOMPARE(core.configManager()->buildNumber(), ConfiguredBuild);
        MetricsSender::instance()->init(QStringLiteral("77"), QStringLiteral("login-1"), base + QStringLiteral("/zivivode_metrics"));

        // The finisher and the launchers it starts inherit these.
        qputenv("ZIVIVODE_UPDATER_START_DELAY_MS", "200");
        qputenv("ZIVIVODE_UPDATER_STOP_TIMEOUT_MS", "500");
    }

    void init()
    {
        // Routes and recorded requests are dropped first, so that request counts and metric events
        // in a test come from that test alone.
        m_backend->clearRoutes();
        m_backend->clearRequests();
        m_backend->expect("POST", QStringLiteral("/zivivode_metrics"), FakeReply::json("{}"));
        m_backend->expect("PUT", QStringLiteral("/logs/*"), FakeReply::ok());
        // The settings manager is shared by the whole process, so a stage or a Steam flag set by
        // one test would otherwise reach the next one.
        VantelSDK::VApplication::instance().settingsManager()->setStage(QString());
        VantelSDK::VApplication::instance().settingsManager()->setSteamAutoLogin(false);

        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY(m_root->isValid());
        m_install = QDir(m_root->path()).absoluteFilePath(QStringLiteral("install"));
        QVERIFY(ZivivodeTest::writeFile(install(QStringLiteral("version.txt")), "1"));
        QVERIFY(ZivivodeTest::writeFile(install(QStringLiteral("zivivode")), m_launcher));
        QVERIFY(QFile::setPermissions(install(QStringLiteral("zivivode")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // This has to follow the writes above, since the canonical path of a folder that does not
        // exist is empty. It resolves symbolic links in the temporary path, so that the program
        // path recorded by a started launcher can be compared as text.
        m_install = QFileInfo(m_install).canonicalFilePath();
        m_record = m_root->filePath(QStringLiteral("launches.txt"));
        // Set anew for each test, since the path lies in that test's own temporary folder; the
        // processes started during the test inherit it.
        qputenv("FAKE_LAUNCHER_RECORD", QFile::encodeName(m_record));
        // The updater is never told where the install is. The current directory is what leads it
        // to this folder, and relative names such as the archive's resolve here.
        QVERIFY(QDir::setCurrent(m_install));
    }

    void cleanup()
    {
        // Launchers that the finisher started belong to nobody here.
        const QList<QByteArray> lines = ZivivodeTest::readFile(m_record).split('\n');
        for (const QByteArray &line : lines) {
            // Takes the digits between "pid=" and the first tab. For "pid=1234\texe=..." the tab
            // is at 8, so 4 characters are read from position 4. This must happen before the
            // folder with the record is removed.
            if (line.startsWith("pid="))
                ::kill(pid_t(line.mid(4, line.indexOf('\t') - 4).toLongLong()), SIGKILL);
        }
        // Leaves the temporary folder before it is deleted, so the process does not stand in a
        // directory that is gone.
        QDir::setCurrent(m_root->path() + QStringLiteral("/.."));
        m_root.reset();
    }

    // An empty second column means the address is refused. Loopback hosts may use plain http,
    // while other hosts get https, whether the scheme was missing or http. The refused ftp and
    // file rows have "http" in their path, which catches a match on the text instead of the
    // scheme.
    void archiveUrl_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("url");
        QTest::newRow("scheme-less, local host") << QString("//127.0.0.1:8080/u.zip") << QString("http://127.0.0.1:8080/u.zip");
        QTest::newRow("scheme-less, remote host") << QString("//cdn.example/u.zip") << QString("https://cdn.example/u.zip");
        QTest::newRow("https unchanged") << QString("https://cdn.example/a/u.zip?x=1") << QString("https://cdn.example/a/u.zip?x=1");
        QTest::newRow("plain http made https") << QString("http://cdn.example/u.zip") << QString("https://cdn.example/u.zip");
        QTest::newRow("http to localhost kept") << QString("http://localhost:81/u.zip") << QString("http://localhost:81/u.zip");
        QTest::newRow("http to loopback address kept") << QString("http://[::1]:81/u.zip") << QString("http://[::1]:81/u.zip");
        QTest::newRow("other scheme") << QString("ftp://cdn.example/http/u.zip") << QString("");
        QTest::newRow("local file") << QString("file:///tmp/http.zip") << QString("");
        QTest::newRow("empty") << QString("") << QString("");
        QTest::newRow("no host") << QString("https:///u.zip") << QString("");
    }

    void archiveUrl()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, url);
        QCOMPARE(ZivivodeUpdater::archiveUrl(fileName).toString(), url);
        // The two functions must agree: an address that the first one produces has to pass the
        // second one's check as well.
        if (!url.isEmpty())
            QVERIFY(ZivivodeUpdater::isAllowedArchiveUrl(QUrl(url)));
    }

    void updaterArguments_data()
    {
        QTest::addColumn<bool>("steam");
        QTest::addColumn<bool>("partner");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("none") << false << false << QStringList();
        QTest::newRow("steam") << true << false << QStringList{"-steam_auto_login"};
        QTest::newRow("partner") << false << true << QStringList{"-dravo_auto_login"};
        QTest::newRow("both, in order") << true << true << QStringList{"-steam_auto_login", "-dravo_auto_login"};
    }

    void updaterArguments()
    {
        QFETCH(bool, steam);
        QFETCH(bool, partner);
        QFETCH(QStringList, arguments);
        // The two flags come by different ways: Steam from the shared settings, the partner from a
        // call on this one updater. The last row fixes their order, Steam first.
        VantelSDK::VApplication::instance().settingsManager()->setSteamAutoLogin(steam);
        ZivivodeUpdater updater;
        if (partner)
            updater.setFromDravo();
        QCOMPARE(updater.updaterArguments(), arguments);
    }

    void constructionRemovesLeftovers()
    {
        // Stands for what an interrupted update leaves behind: an unpacked finisher and a
        // downloaded archive. Constructing an updater is enough to clear both, and the installed
        // launcher must survive that.
        QVERIFY(ZivivodeTest::writeFile(install(QStringLiteral("tmp_zivivode_updates/updater")), "old"));
        QVERIFY(ZivivodeTest::writeFile(install(QStringLiteral("zivivode_update.zip")), "old"));
        ZivivodeUpdater updater;
        QVERIFY(!QFileInfo::exists(install(QStringLiteral("tmp_zivivode_updates"))));
        QVERIFY(!QFileInfo::exists(install(QStringLiteral("zivivode_update.zip"))));
        QVERIFY(QFileInfo::exists(install(QStringLiteral("zivivode"))));
    }

    void noUpdate_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("stage");
        // The wait for the answer's first byte; 0 leaves the updater's own.
        QTest::addColumn<int>("answerWaitMs");
        // Only the build part varies. A file name is present in these answers, so the build number
        // alone has to decide against the download.
        auto answer = [](const QByteArray &build) {
            return FakeReply::json("{\"build\": {" + build + ", \"file_name\": \"//127.0.0.1:1/u.zip\"}}");
        };
        QTest::newRow("same build") << answer("\"build_number\": 5") << QString() << 0;
        // The space and the ampersand in the stage must be percent-encoded. A raw ampersand would
        // end the value at "pre prod" and start another parameter.
        QTest::newRow("older build, with a stage") << answer("\"build_number\": 4") << QStringLiteral("pre prod&x") << 0;
        QTest::newRow("no build number") << answer("\"number\": 9") << QString() << 0;
        QTest::newRow("build number as text") << answer("\"build_number\": \"9\"") << QString() << 0;
        QTest::newRow("not JSON") << FakeReply::ok("<html>") << QString() << 0;
        // The body offers build 9, newer than 5, so the row passes only if the status is looked at
        // before the body.
        QTest::newRow("server error with a newer build") << FakeReply::withStatus(500, "{\"build\": {\"build_number\": 9}}") << QString() << 0;
        // Taken and never answered: no update once the answer wait is over, well before the
        // request's transfer time-out.
        QTest::newRow("never answered") << FakeReply::noAnswer() << QString() << 100;
    }

    // A failed or unreadable check counts as no update; only the check is requested.
    void noUpdate()
    {
        QFETCH(FakeReply, reply);
        QFETCH(QString, stage);
        QFETCH(int, answerWaitMs);
        VantelSDK::VApplication::instance().settingsManager()->setStage(stage);
        m_backend->expect("GET", CheckPath, reply);
        ZivivodeUpdater updater;
        if (answerWaitMs > 0)
            updater.setCheckAnswerTimeout(answerWaitMs);
        Observer seen(&updater);
        // Started before the check, so that it still being pending at the end shows that the
        // updater's own shorter wait ended the run and not the request's time-out.
        const ZivivodeTest::ParallelWait transferTimeout(VantelSDK::HttpApiRequester::kDefaultTransferTimeoutMs);
        updater.checkUpdates();
        updater.checkUpdates(); // ignored while the first check runs

        QTRY_VERIFY_WITH_TIMEOUT(seen.ended(), ZivivodeTest::EventTimeout);
        QVERIFY(transferTimeout.pending());
        QCOMPARE(seen.checking.count(), 1);
        QCOMPARE(seen.checking.at(0).at(0).toBool(), false);
        QCOMPARE(seen.errors.count(), 0);
        // Phases belong to the download and the extraction; a check that finds nothing must not
        // announce one.
        QCOMPARE(seen.phases, QStringList());
        const QList<ZivivodeTest::FakeRequest> checks = m_backend->requests("GET", CheckPath);
        QCOMPARE(checks.size(), 1);
        const QUrlQuery query = checks.at(0).queryItems();
        QCOMPARE(query.queryItemValue(QStringLiteral("platform")), QStringLiteral("windows"));
        QCOMPARE(query.queryItemValue(QStringLiteral("architecture")), QStringLiteral("x86"));
        // Without a stage the parameter must be absent, not merely empty. The next comparison
        // alone could not tell, as a missing item also reads as an empty string.
        QCOMPARE(query.hasQueryItem(QStringLiteral("stage")), !stage.isEmpty());
        QCOMPARE(query.queryItemValue(QStringLiteral("stage"), QUrl::FullyDecoded), stage);
        QCOMPARE(m_backend->requests("GET", ArchivePath).size(), 0);
    }

    void updatesAndHandsOver_data()
    {
        QTest::addColumn<QList<FakeReply>>("failures");
        QTest::addColumn<bool>("withChecksum");
        QTest::addColumn<bool>("schemeLess");
        QTest::newRow("first attempt, checksum") << QList<FakeReply>() << true << false;
        // Covers an error status, a missing file and a connection dropped after 4 bytes. With the
        // good reply that makes four attempts, the number after which the failing rows of
        // failureLeavesLauncher give up.
        QTest::newRow("after three failed downloads") << QList<FakeReply>{FakeReply::withStatus(500), FakeReply::withStatus(404),
                                                                          FakeReply::ok("partial archive").dropAfter(4)}
                                                      << false << false;
        QTest::newRow("scheme-less address") << QList<FakeReply>() << false << true;
    }

    // The whole road: check, download with progress, extraction, and the real finisher replaces
    // the install's launcher and starts the new one with "--updated".
    void updatesAndHandsOver()
    {
        QFETCH(QList<FakeReply>, failures);
        QFETCH(bool, withChecksum);
        QFETCH(bool, schemeLess);
        const QByteArray zip = zipOf(goodUpdate());
        // Cutting the five characters of "http:" leaves "//host:port/path". The updater has to put
        // http back for the local host, because the backend is reached by plain http.
        const QByteArray address = schemeLess ? archiveAddress().mid(int(qstrlen("http:"))) : archiveAddress();
        answerCheck(ConfiguredBuild + 1, address, withChecksum ? sha256(zip) : QByteArray());
        // The replies are served in order, failures first, so the good archive answers the last
        // attempt.
        m_backend->expect("GET", ArchivePath, failures + QList<FakeReply>{FakeReply::ok(zip, "application/zip")});
        // This library is not in the update. Its absence at the end shows that the old files were
        // replaced and not just written over.
        QVERIFY(ZivivodeTest::writeFile(install(QStringLiteral("lib/libold.so")), "old library"));

        // Held by a pointer so that it can be destroyed in the middle of the test, before the
        // finisher's work is checked.
        QScopedPointer<ZivivodeUpdater> updater(new ZivivodeUpdater);
        Observer seen(updater.data());
        updater->checkUpdates();
        QTRY_VERIFY_WITH_TIMEOUT(seen.ended(), ZivivodeTest::EventTimeout);
        QCOMPARE(seen.errors.count(), 0);
        QCOMPARE(seen.checking.count(), 0);
        QCOMPARE(seen.closing.count(), 1);

        QCOMPARE(m_backend->requests("GET", ArchivePath).size(), failures.size() + 1);
        QStringList expectedPhases;
        // Each attempt announces the download again. With three failures the list is four times
        // "Downloading" and then "Unpacking"; with none, each appears once.
        for (int i = 0; i <= failures.size(); ++i)
            expectedPhases << QStringLiteral("Downloading");
        QCOMPARE(seen.phases, expectedPhases << QStringLiteral("Unpacking"));
        QCOMPARE(seen.progress_.value(QStringLiteral("Downloading")).last(), 100);
        QCOMPARE(seen.progress_.value(QStringLiteral("Unpacking")).last(), 100);
        // Metrics are posted separately from the update's own signals and may arrive after the
        // outcome, hence the repeated tries.
        QTRY_VERIFY(metricEvents().contains(QStringLiteral("event:start_zivivode_update")));
        QTRY_VERIFY(metricEvents().contains(QStringLiteral("event:zivivode_update_success")));
        updater.reset(); // the launcher quits

        // The finisher has moved the new files in and started the new launcher, told it was updated.
        QTRY_VERIFY_WITH_TIMEOUT(!launches().isEmpty(), ZivivodeTest::EventTimeout);
        // Comparing the whole list also proves that there was a single start. The 2 comes from the
        // new version.txt, so the files were in place before the launcher ran.
        QCOMPARE(launches(), QStringList{install(QStringLiteral("zivivode")) + QStringLiteral("\t2\t--updated")});
        QCOMPARE(ZivivodeTest::readFile(install(QStringLiteral("lib/libnew.so"))), QByteArray("new library"));
        QVERIFY(!QFileInfo::exists(install(QStringLiteral("lib/libold.so"))));
    }

    void failureLeavesLauncher_data()
    {
        QTest::addColumn<QByteArray>("archive");   // "good", "hostile", "no finisher", "not an archive"
        QTest::addColumn<QString>("answer");        // how the archive is served
        QTest::addColumn<int>("downloads");
        QTest::addColumn<QString>("errorText");
        QTest::addColumn<QString>("errorMetric");
        // The download count shows where a row fails. Failed transfers, wrong checksums and
        // archives that cannot be unpacked are fetched four times. A refused address is never
        // fetched, and a finisher that cannot start is found only after a good extraction, so one
        // download is enough.
        QTest::newRow("four failed downloads") << QByteArray("good") << QString("fail") << 4 << ConnectionText << QString("error:zivivode_update");
        QTest::newRow("bad checksum") << QByteArray("good") << QString("bad checksum") << 4 << ConnectionText << QString("error:zivivode_update");
        QTest::newRow("redirect to plain http elsewhere") << QByteArray("good") << QString("redirect") << 4 << ConnectionText
                                                          << QString("error:zivivode_update");
        QTest::newRow("address not http") << QByteArray("good") << QString("ftp") << 0 << ConnectionText << QString("error:zivivode_update");
        QTest::newRow("entry outside the update folder") << QByteArray("hostile") << QString("ok") << 4 << ExtractionText
                                                         << QString("error:ZivivodeUpdate");
        QTest::newRow("not an archive") << QByteArray("not an archive") << QString("ok") << 4 << ExtractionText << QString("error:ZivivodeUpdate");
        QTest::newRow("finisher missing") << QByteArray("no finisher") << QString("ok") << 1 << StartText << QString("error:ZivivodeUpdate");
        QTest::newRow("finisher not executable") << QByteArray("finisher not executable") << QString("ok") << 1 << StartText
                                                 << QString("error:ZivivodeUpdate");
    }

    // Each failure ends in `error`, never starts the finisher and leaves the installed launcher
    // as it was; the logs are uploaded.
    void failureLeavesLauncher()
    {
        QFETCH(QByteArray, archive);
        QFETCH(QString, answer);
        QFETCH(int, downloads);
        QFETCH(QString, errorText);
        QFETCH(QString, errorMetric);

        QList<Entry> entries = goodUpdate();
        if (archive == "hostile")
            entries.insert(1, {QStringLiteral("../evil.txt"), "evil"});
        else if (archive == "no finisher")
            entries.removeAt(2);
        else if (archive == "finisher not executable")
            entries[2].mode = 0644;
        // The bytes are no zip, but their checksum is still sent correctly below, so this row gets
        // past the download and fails in the extraction.
        const QByteArray zip = archive == "not an archive" ? QByteArray(4096, 'z') : zipOf(entries);

        if (answer == QLatin1String("fail")) {
            m_backend->expect("GET", ArchivePath, FakeReply::withStatus(503));
        } else if (answer == QLatin1String("redirect")) {
            // The address itself is allowed and only the redirect leads to plain http on another
            // host. The count of four on the archive path shows that each attempt began again at
            // the original address.
            m_backend->expect("GET", ArchivePath, FakeReply::redirect(302, "http://updates.example.invalid/u.zip"));
        } else {
            m_backend->expect("GET", ArchivePath, FakeReply::ok(zip));
        }
        // The path contains "http", so a search for that word would wrongly accept the ftp
        // address.
        const QByteArray address = answer == QLatin1String("ftp") ? QByteArray("ftp://127.0.0.1/http/u.zip") : archiveAddress();
        // Except in the checksum row, the sum matches the served bytes, which makes sure that the
        // failure comes from the cause the row names.
        answerCheck(ConfiguredBuild + 1, address, answer == QLatin1String("bad checksum") ? sha256("other") : sha256(zip));
        const QMap<QString, QByteArray> before = snapshot(m_install);

        ZivivodeUpdater updater;
        Observer seen(&updater);
        updater.checkUpdates();
        QTRY_VERIFY_WITH_TIMEOUT(seen.ended(), ZivivodeTest::EventTimeout);
        QCOMPARE(seen.errors.count(), 1);
        QCOMPARE(seen.errors.at(0).at(0).toString(), errorText);
        QCOMPARE(seen.closing.count(), 0);
        QCOMPARE(m_backend->requests("GET", ArchivePath).size(), downloads);
        QTRY_VERIFY(metricEvents().contains(errorMetric));
        QTRY_VERIFY(logUploaded());

        // There is no signal for something that does not happen, so the test lets a fixed time
        // pass before it looks.
        QTest::qWait(500); // a finisher would have started the launcher by now
        QCOMPARE(launches(), QStringList());
        // Covers the entry being resolved against the install folder, which would put it one level
        // up, in the root. Resolved against the update folder it would land in the install, where
        // the snapshot comparison finds it.
        QVERIFY(!QFileInfo::exists(m_root->filePath(QStringLiteral("evil.txt"))));
        QMap<QString, QByteArray> after = snapshot(m_install);
        // `keys()` returns a separate list, so entries can be removed from the map during the
        // loop. The download and the unpacked files may remain after a failure; the rest must
        // match.
        for (const QString &name : after.keys()) {
            if (name.startsWith(QLatin1String("tmp_zivivode_updates/")) || name == QLatin1String("zivivode_update.zip"))
                after.remove(name);
        }
        QCOMPARE(after, before);
    }

    void stoppedUpdateStartsNothing_data()
    {
        QTest::addColumn<QString>("phase");
        QTest::newRow("during the download") << QStringLiteral("Downloading");
        QTest::newRow("during the extraction") << QStringLiteral("Unpacking");
    }

    // Closing the window destroys the updater: its download or extraction stops, nothing is
    // handed over and the launcher stays.
    void stoppedUpdateStartsNothing()
    {
        QFETCH(QString, phase);
        QList<Entry> entries = goodUpdate();
        // Enough data for the extraction to be under way when the stop arrives; the finisher and
        // the launcher come last.
        for (int i = 0; i < 48; ++i)
            entries.insert(1, {QStringLiteral("data/block%1.bin").arg(i), QByteArray(1024 * 1024, char(i))});
        // Inserting at index 1 keeps version.txt first and the two programs last. Each of the 48
        // blocks is filled with its own byte value, and together they stay below the 64 MiB of
        // `zipOf()`.
        const QByteArray zip = zipOf(entries);
        if (phase == QLatin1String("Downloading")) {
            // The request is taken but never answered, which holds the updater in the download
            // until the test deletes it.
            m_backend->expect("GET", ArchivePath, FakeReply::noAnswer());
        } else {
            m_backend->expect("GET", ArchivePath, FakeReply::ok(zip));
        }
        answerCheck(ConfiguredBuild + 1, archiveAddress());

        // The guarded pointer turns null on deletion. The test uses that both to notice the end
        // and to make a second delete harmless.
        QPointer<ZivivodeUpdater> updater = new ZivivodeUpdater;
        Observer seen(updater);
        // Closed from the event loop, as a window would be: while the archive is being fetched, or at
        // the extraction's first progress report.
        connect(updater, &ZivivodeUpdater::progressChanged, this, [&] {
            if (updater && updater->phase() == QLatin1String("Unpacking"))
                QMetaObject::invokeMethod(this, [&] { delete updater.data(); }, Qt::QueuedConnection);
        });
        updater->checkUpdates();
        if (phase == QLatin1String("Downloading")) {
            // Waits until the request has reached the backend, so the deletion hits a running
            // download and not the check before it.
            QVERIFY(m_backend->waitForRequests("GET", ArchivePath, 1, ZivivodeTest::EventTimeout));
            delete updater.data();
        }
        QTRY_VERIFY_WITH_TIMEOUT(updater.isNull(), ZivivodeTest::EventTimeout);
        // Confirms that the stop arrived in the intended phase; otherwise the row would pass
        // without testing it.
        QCOMPARE(seen.phases.last(), phase);
        QCOMPARE(m_backend->requests("GET", ArchivePath).size(), 1);

        QTest::qWait(800);
        // Being stopped is not a failure, so neither an error nor a request to close may be
        // reported.
        QCOMPARE(seen.errors.count(), 0);
        QCOMPARE(seen.closing.count(), 0);
        QCOMPARE(launches(), QStringList());
        // The launcher is the archive's last entry, so finding it unpacked would mean that the
        // extraction had run on to its end.
        QVERIFY(!QFileInfo::exists(install(QStringLiteral("tmp_zivivode_updates/zivivode"))));
        QCOMPARE(ZivivodeTest::readFile(install(QStringLiteral("version.txt"))), QByteArray("1"));
    }
};

// Needs an event loop for signals, timers and the network but no display, so a main without GUI is
// enough.
QTEST_GUILESS_MAIN(TestZivivodeUpdater)
#include "tst_zivivodeupdater.moc"
