// Build 58 of the demo game and what the update service and the CDN need of it: the patch from
// build 57 (made with the patching library's delta builder), the repair document of BitTorrent
// steps, single-file .torrent files, and an installer script.

#include "demoengine.h"
#include "demoenginestate.h"

#include "fakebackend.h"

#include "patching/deltacontroller.h"
#include "patching/signaturescontroller.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <libtorrent/bencode.hpp>
#include <libtorrent/create_torrent.hpp>
#include <libtorrent/hasher.hpp>
#include <libtorrent/torrent_info.hpp>

namespace ZivivodeTest {

namespace {

// The route handler strips this path from requests, while repairDocument() spells it out in its
// links. Change both together; the same goes for the patch path and patchDocument().
const QString kBuild58Path = QStringLiteral("/builds/42/eu/58/");
const QString kPatchPath = QStringLiteral("/builds/42/eu/patch_57_58.7z");
constexpr int kPieceSize = 16 * 1024;

// Makes the missing parent folders of each file. It stops at the first file it cannot write whole
// and leaves the earlier ones in place.
bool writeTree(const QString &root, const QMap<QString, QByteArray> &tree)
{
    for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
        const QString path = root + QLatin1Char('/') + it.key();
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
            return false;
    }
    return true;
}

// Build 58 as the tests need it: its files by relative path, the text of its checksum list, and
// the 7-Zip archive that brings build 57 up to it.
struct Update
{
    QMap<QString, QByteArray> files;
    QByteArray sha512;
    QByteArray patch;
};

// Builds everything on the first call, under the lock. Later calls find files filled and return
// the same object, which no longer changes, so callers can read the reference after the lock is
// released.
const Update &update()
{
    static QMutex mutex;
    static Update made;
    QMutexLocker locker(&mutex);
    if (!made.files.isEmpty())
        return made;
    const QMap<QString, QByteArray> old = DemoEngine::files();
    made.files = DemoEngine::renumbered(old, DemoEngine::Build, 58);
    QByteArray world = old.value(QStringLiteral("data/world.pak"));
    // Overwrites 100 bytes at evenly spaced places without changing the size: in a file of 70000
    // bytes, at 1000, 11000 and so on up to 61000. The condition keeps each replacement inside the
    // file and lets in only files of more than 1100 bytes, so the step cannot be zero.
    for (int at = 1000; at + 100 < world.size(); at += world.size() / 7)
        world.replace(at, 100, QByteArray(100, char(0x58)));
    // The tail makes the file 13 bytes longer, so the delta has to cover growth as well as changed
    // bytes. The removal below gives the patch a file to delete.
    made.files.insert(QStringLiteral("data/world.pak"), world + QByteArray("build 58 tail"));
    made.files.remove(QStringLiteral("data/music.pak"));
    QByteArray added(300 * 1024 + 11, Qt::Uninitialized);
    // The bytes come from the index alone, with unsigned arithmetic that wraps. They must be the
    // same in every run, because the kept patch is found by a digest of the contents.
    for (int i = 0; i < added.size(); ++i)
        added[i] = char((i * 2654435761u) >> 24);
    made.files.insert(QStringLiteral("data/new.pak"), added);
    // Each line is the hex digest, two spaces and the path, as sha512sum prints it, in the map's
    // order of paths.
    for (auto it = made.files.cbegin(); it != made.files.cend(); ++it)
        made.sha512 += QCryptographicHash::hash(it.value(), QCryptographicHash::Sha512).toHex() + "  "
            + it.key().toUtf8() + '\n';

    // The patch: deltas, new files and the deletion of the file build 58 no longer has, all from
    // the delta builder.
    made.patch = DemoEngine::patchArchiveOf(old, made.files);
    return made;
}

} // namespace

// Works on its own copy of the map, so the caller's build stays as it was. Only the two files
// named below carry the build number; one that is missing from the map is skipped.
QMap<QString, QByteArray> DemoEngine::renumbered(QMap<QString, QByteArray> files, int from, int to)
{
    const QByteArray was = "build " + QByteArray::number(from);
    const QByteArray now = "build " + QByteArray::number(to);
    for (const QString &path : {QStringLiteral("bin/pocket-orbit"), QStringLiteral("readme.txt")}) {
        auto file = files.find(path);
        if (file != files.end())
            file->replace(was, now);
    }
    return files;
}

namespace {

// Where the patch from `oldFiles` to `newFiles` is kept once made: the delta builder and the 7-Zip
// program take seconds on a busy machine, and every test program asks for the same patches. The
// name is a digest of the two builds and of the patching library that makes them, so a changed
// build or library makes the patch anew.
QString keptPatchPath(const QMap<QString, QByteArray> &oldFiles, const QMap<QString, QByteArray> &newFiles)
{
    // The digest serves only as a file name. The old tree goes in first, so the patch in the
    // opposite direction gets another name.
    QCryptographicHash digest(QCryptographicHash::Sha1);
    for (const QMap<QString, QByteArray> *tree : {&oldFiles, &newFiles}) {
        for (auto it = tree->cbegin(); it != tree->cend(); ++it) {
            // The path and the size go in ahead of the content, so bytes moved from one file to
            // the next cannot produce the same input.
            digest.addData(it.key().toUtf8() + '\0' + QByteArray::number(it.value().size()) + '\0');
            digest.addData(it.value());
        }
        // Marks where a tree ends; without it, a file moved from the end of the old tree to the
        // start of the new one could go unnoticed.
        digest.addData("\n--\n");
    }
    // If the library cannot be read, the empty path tells patchArchiveOf() to make the patch
    // without looking for a kept one or storing it.
    QFile library(QStringLiteral(DEMO_PATCHER_LIBRARY));
    if (!library.open(QIODevice::ReadOnly) || !digest.addData(&library))
        return QString();
    return QStringLiteral(DEMO_BUILDS_DIR "/patches/") + QString::fromLatin1(digest.result().toHex()) + QStringLiteral(".7z");
}

} // namespace

// Returns the kept archive if there is one, otherwise makes it and tries to keep it for the next
// program.
QByteArray DemoEngine::patchArchiveOf(const QMap<QString, QByteArray> &oldFiles, const QMap<QString, QByteArray> &newFiles)
{
    const QString kept = keptPatchPath(oldFiles, newFiles);
    QFile keptFile(kept);
    if (!kept.isEmpty() && keptFile.open(QIODevice::ReadOnly))
        return keptFile.readAll();
    const QByteArray made = makePatchArchive(oldFiles, newFiles);
    // An empty result means the archive could not be made. It is not kept, so the next call tries
    // again instead of finding an empty file.
    if (!kept.isEmpty() && !made.isEmpty() && QDir().mkpath(QFileInfo(kept).path())) {
        // Test programs that run side by side may make it at once: each writes a whole file.
        QSaveFile file(kept);
        // commit() moves the finished file into place, so a reader does not meet half an archive.
        // A failure only warns, as the patch is still returned from memory.
        if (!file.open(QIODevice::WriteOnly) || file.write(made) != made.size() || !file.commit())
            qWarning("DemoEngine: cannot keep the patch archive in %s", qPrintable(kept));
    }
    return made;
}

// Writes both trees to disk, takes signatures of the old one, builds deltas of the new one against
// them and packs the result. Failures along the way are reported as warnings, and without an
// archive the result is empty.
QByteArray DemoEngine::makePatchArchive(const QMap<QString, QByteArray> &oldFiles,
                                        const QMap<QString, QByteArray> &newFiles)
{
    // The folder is deleted when this function returns, which is why the archive is read into
    // memory at the end.
    QTemporaryDir folder;
    const QString oldTree = folder.filePath(QStringLiteral("old"));
    const QString newTree = folder.filePath(QStringLiteral("new"));
    const QString patch = folder.filePath(QStringLiteral("patch"));
    writeTree(oldTree, oldFiles);
    writeTree(newTree, newFiles);
    // This has to come before createPatch(), which is given the signatures and not the old tree
    // itself.
    Vantel::SignaturesController().createSignatures(oldTree, folder.filePath(QStringLiteral("sigs")));
    if (!Vantel::DeltaController().createPatch(newTree, folder.filePath(QStringLiteral("sigs")), patch))
        qWarning("DemoEngine: cannot make the patch");
    QString program = QStandardPaths::findExecutable(QStringLiteral("7za"));
    if (program.isEmpty())
        program = QStandardPaths::findExecutable(QStringLiteral("7z"));
    QProcess sevenZip;
    // Packing "." from inside the patch folder keeps the stored paths relative to it, so they
    // unpack directly into the folder an extract step names.
    sevenZip.setWorkingDirectory(patch);
    sevenZip.setProcessChannelMode(QProcess::MergedChannels);
    // Stored, with plain headers: the archive's size follows from the names and sizes of its files
    // alone, as a patch republished with files of the same sizes keeps its size.
    sevenZip.start(program, {QStringLiteral("a"), QStringLiteral("-t7z"), QStringLiteral("-mx=0"), QStringLiteral("-mhc=off"),
                             QStringLiteral("-bd"), folder.filePath(QStringLiteral("patch.7z")), QStringLiteral(".")});
    // Also false when the program could not be started or is still running after 60 seconds.
    if (!sevenZip.waitForFinished(60000) || sevenZip.exitCode() != 0)
        qWarning("DemoEngine: cannot make the patch archive: %s", sevenZip.readAll().constData());
    QFile archive(folder.filePath(QStringLiteral("patch.7z")));
    return archive.open(QIODevice::ReadOnly) ? archive.readAll() : QByteArray();
}

namespace {

// Hashes the content straight from memory, so the file need not exist on disk. The torrent is
// version 1 only, which is the hash infoHashOf() reads back.
QByteArray makeTorrent(const QByteArray &content, const QString &name, const QString &announce)
{
    lt::file_storage storage;
    storage.add_file(name.toStdString(), content.size());
    lt::create_torrent torrent(storage, kPieceSize, lt::create_torrent::v1_only);
    for (int piece = 0; piece < torrent.num_pieces(); ++piece) {
        const int offset = piece * kPieceSize;
        // The last piece is usually shorter. The 307211 bytes of data/new.pak make 19 pieces: 18
        // full ones cover 294912 bytes and the last has 12299.
        const int length = std::min<int>(kPieceSize, content.size() - offset);
        torrent.set_hash(lt::piece_index_t(piece), lt::hasher(content.constData() + offset, length).final());
    }
    torrent.add_tracker(announce.toStdString());
    std::vector<char> out;
    // generate() comes after the loop because it needs the hash of every piece.
    lt::bencode(std::back_inserter(out), torrent.generate());
    return QByteArray(out.data(), int(out.size()));
}

} // namespace

QByteArray DemoEngine::singleFileTorrent(const QByteArray &content, const QString &name, const QString &announce)
{
    return makeTorrent(content, name, announce);
}

QMap<QString, QByteArray> DemoEngine::files58() { return update().files; }
QByteArray DemoEngine::sha512List58() { return update().sha512; }
QByteArray DemoEngine::patchArchive() { return update().patch; }

// The torrent is named after the last part of the path only, so a client must save it into the
// file's own folder, as the steps of repairDocument() do.
QByteArray DemoEngine::torrentOf(const QString &path) const
{
    const QByteArray content = files58().value(path);
    return makeTorrent(content, path.section(QLatin1Char('/'), -1),
                       m_backend->url(QStringLiteral("/announce")).toString());
}

// The v1 hash covers the info dictionary and not the tracker address, so the same content and name
// give the same 40 hex digits with any announce URL. Data that does not parse gives an empty
// array.
QByteArray DemoEngine::infoHashOf(const QByteArray &torrent)
{
    lt::error_code ec;
    const lt::torrent_info info(lt::span<const char>(torrent.constData(), torrent.size()), ec, lt::from_span);
    if (ec)
        return QByteArray();
    const lt::sha1_hash hash = info.info_hashes().v1;
    return QByteArray(hash.data(), int(hash.size())).toHex();
}

// Each step reads what the one before it leaves in the temporary folder, hence the wait steps
// after the download and the extraction.
QByteArray DemoEngine::patchDocument() const
{
    return QByteArrayLiteral("<actions>\n"
                             "  <action type=\"download\" size=\"65536\"\n"
                             "          link=\"$cdn_url/builds/42/eu/patch_57_58.7z\" to=\"$temp_path/patch_57_58.7z\"/>\n"
                             "  <action type=\"wait\"/>\n"
                             "  <action type=\"extract\" file=\"$temp_path/patch_57_58.7z\" to=\"$temp_path/patch_58\"/>\n"
                             "  <action type=\"wait\"/>\n"
                             "  <action type=\"patch\" binaries=\"$game_path\" patch=\"$temp_path/patch_58\" "
                             "build_number=\"58\" size=\"1048576\"/>\n"
                             "</actions>\n");
}

QByteArray DemoEngine::repairDocument() const
{
    const QMap<QString, QByteArray> files = files58();
    qint64 total = 0;
    for (const QByteArray &content : files)
        total += content.size();
    QByteArray document = "<actions>\n  <action type=\"extracted_size\" data_size=\"" + QByteArray::number(total) + "\"/>\n";
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QByteArray path = it.key().toUtf8();
        // The folder the torrent saves into: data/world.pak gives /data, and readme.txt gives
        // nothing, which leaves the game folder itself.
        const QByteArray folder = it.key().contains(QLatin1Char('/'))
            ? "/" + it.key().section(QLatin1Char('/'), 0, -2).toUtf8()
            : QByteArray();
        // Every file gets two sources, its torrent and a plain copy. The torrent goes to a folder,
        // as it brings its own file name, while alt_to names the whole file. The torrents and
        // files parts of the links must match what the route handler serves.
        document += "  <action type=\"torrent_download\" size=\"" + QByteArray::number(it.value().size())
            + "\" torrent_link=\"$cdn_url/builds/42/eu/58/torrents/" + path + ".torrent\" file=\"$temp_path/torrents/"
            + path + ".torrent\" to=\"$game_path" + folder + "\" alt_data_link=\"builds/42/eu/58/files/" + path
            + "\" alt_to=\"$game_path/" + path + "\"/>\n";
    }
    document += "  <action type=\"wait\"/>\n  <action type=\"version\" version=\"58\"/>\n</actions>\n";
    return document;
}

// The marker is written before the exit, so it appears for a failing code too. The caller has to
// pass the marker's path as the second argument.
QByteArray DemoEngine::installerScript(int exitCode)
{
    return "#!/bin/sh\n"
           "# Demo redistributable installer: writes its arguments to the marker file its second names.\n"
           "printf '%s\\n' \"$*\" > \"$2\"\n"
           "exit "
        + QByteArray::number(exitCode) + "\n";
}

void DemoEngine::_installUpdateRoutes()
{
    // Builds the files and the patch now, so that the first request does not have to wait for
    // them.
    update();
    DemoEngine *self = this;
    FakeBackend *backend = m_backend;
    const QString announce = backend->url(QStringLiteral("/announce")).toString();
    // Captures the address by value, since the handler runs after this function has returned.
    auto serve = [announce](const FakeRequest &request) {
        const QString prefix = QStringLiteral("/cdn") + kBuild58Path;
        const QString name = QUrl::fromPercentEncoding(request.path.toLatin1()).mid(prefix.size());
        const QMap<QString, QByteArray> files = files58();
        if (name.startsWith(QLatin1String("files/")) && files.contains(name.mid(6)))
            return FakeReply::ok(files.value(name.mid(6)), "application/octet-stream").versioned(State::firstPublished());
        if (name.startsWith(QLatin1String("torrents/")) && name.endsWith(QLatin1String(".torrent"))) {
            // Drops the 9 characters of the folder and the 8 of the extension:
            // torrents/data/new.pak.torrent has 29, and the 12 left are data/new.pak.
            const QString path = name.mid(9, name.size() - 9 - 8);
            if (files.contains(path))
                return FakeReply::ok(makeTorrent(files.value(path), path.section(QLatin1Char('/'), -1), announce),
                                     "application/x-bittorrent")
                    .versioned(State::firstPublished());
        }
        // Reached for a path build 58 does not have, such as the removed data/music.pak, and for
        // names outside the two folders.
        return FakeReply::withStatus(404, "no such file\n");
    };
    Q_UNUSED(self)
    backend->handle("GET", QStringLiteral("/cdn") + kBuild58Path + QLatin1Char('*'), serve);
    // This reply is put together once, here, while the handler above makes its replies for each
    // request.
    backend->expect("GET", QStringLiteral("/cdn") + kPatchPath,
                    FakeReply::ok(patchArchive(), "application/octet-stream").versioned(State::firstPublished()));
}

} // namespace ZivivodeTest
