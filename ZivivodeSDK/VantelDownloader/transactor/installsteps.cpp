/*
 * Keeps a list of program runs per build in a JSON file, each entry with a keyed digest over its
 * content, position, folder and save number. Construction reads the file through load(), which
 * recomputes each digest, sets aside the entries that do not match and, when something was dropped
 * or has to change form, writes the file again at once. The other mutators only change the lists
 * in memory and raise m_dirty, so their changes reach the disk at the next save(). save() and
 * load() must build the same message in mac() and take the number from storedGeneration(). The key
 * and those numbers lie in one settings store, which all objects of the process use under
 * storeMutex().
 */
#include "transactor/installsteps.h"

#include "crypto/cryptosettings.h"
#include "os/ownfolder.h"
#include "patching/fileops.h"
#include "patching/signaturescontroller.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMessageAuthenticationCode>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vantel {

Q_LOGGING_CATEGORY(lcInstallSteps, "InstallSteps")

namespace {

// These names are the file's format, shared by load() and save(): renaming one would hide the
// values of files already written.
const QString kBuilds = QStringLiteral("builds");
const QString kProgram = QStringLiteral("program");
const QString kArguments = QStringLiteral("arguments");
const QString kCompleted = QStringLiteral("completed");
const QString kMac = QStringLiteral("mac");
const QString kUnconfirmed = QStringLiteral("unconfirmed");
// The label opens the message, so a digest made in one form cannot match in the other, whatever
// follows it.
const QByteArray kMacLabel = QByteArrayLiteral("install-step/2");
// Entries of the previous form bound neither the folder nor a generation.
const QByteArray kLegacyMacLabel = QByteArrayLiteral("install-step/1");
// The prefix keeps the folders' numbers apart from KeyName, which lies in the same store.
const QString kGenerations = QStringLiteral("generations/");
// Dropped entries named one by one in the log; the rest are counted.
constexpr int kNamedDrops = 20;

void appendNumber(QByteArray &message, quint32 number)
{
    // Shifting gives big-endian bytes on every host: 258 becomes 00 00 01 02.
    const char bytes[4] = {char(number >> 24), char(number >> 16), char(number >> 8), char(number)};
    message.append(bytes, 4);
}

void appendNumber64(QByteArray &message, quint64 number)
{
    appendNumber(message, quint32(number >> 32));
    appendNumber(message, quint32(number & 0xffffffffu));
}

void appendText(QByteArray &message, const QString &text)
{
    // The length goes first so that neighbouring texts cannot trade characters: "ab" then "c" and
    // "a" then "bc" give different messages. "ab" alone becomes 00 00 00 02 00 61 00 62.
    appendNumber(message, quint32(text.size()));
    for (const QChar c : text) {
        const ushort unit = c.unicode();
        message.append(char(unit >> 8));
        message.append(char(unit & 0xff));
    }
}

// Compares without returning early, so the time taken tells nothing of where they differ.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    // Only a difference in length is told early, and the digests mac() makes all have 64 hex
    // digits.
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (int i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return difference == 0;
}

QString latin1(const QByteArray &bytes)
{
    // The whole array: QString::fromLatin1(QByteArray) would stop at a zero byte.
    return QString::fromLatin1(bytes.constData(), bytes.size());
}

// The launcher's settings that hold the key and the folders' generations, used by one thread at a
// time.
QMutex &storeMutex()
{
    // Not recursive: a function that holds the lock must not call another that takes it, such as
    // storedGeneration() from launcherKey().
    static QMutex mutex;
    return mutex;
}

// Generations that could not be stored, for this run (as a key that could not be stored).
QHash<QString, quint64> &runOnlyGenerations()
{
    // To be touched only with storeMutex() held; the keys are those of generationName().
    static QHash<QString, quint64> generations;
    return generations;
}

QString generationName(const QString &folder)
{
    // The hash turns a path of any length, with its slashes, into 64 hex digits that fit a
    // settings name.
    return kGenerations
        + QString::fromLatin1(QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace

// Without a folder the key is not asked for, so no key is made and stored for an object that
// writes nothing.
InstallSteps::InstallSteps(const QString &gameFolder, int folderFd)
    : InstallSteps(gameFolder, gameFolder.isEmpty() ? QByteArray() : launcherKey(), folderFd)
{
}

InstallSteps::InstallSteps(const QString &gameFolder, const QByteArray &key, int folderFd)
    : m_folderFd(folderFd)
    , m_key(key)
{
    // m_fileName stays empty, which save() takes as nothing to write: the steps then live in
    // memory only.
    if (gameFolder.isEmpty())
        return;
    // Must be set before load(), since the path goes into each digest and into the generation's
    // name. "/games/a/../b/" and "/games/b" count as one folder, but links are not resolved, so a
    // path through a link counts as another.
    m_folder = QDir::cleanPath(QDir(gameFolder).absolutePath());
    m_fileName = QDir(m_folder).filePath(QLatin1String(FileName));
    load();
}

// Fixed-width numbers and length-prefixed texts make the message unambiguous. Its order and widths
// are part of the format: changing either makes existing digests mismatch, so it needs a new
// label. With `legacy`, `generation` is ignored.
QByteArray InstallSteps::mac(quint64 generation, int build, int index, const Entry &entry, bool legacy) const
{
    QByteArray message = legacy ? kLegacyMacLabel : kMacLabel;
    if (!legacy) {
        appendText(message, m_folder);
        appendNumber64(message, generation);
    }
    appendNumber(message, quint32(build));
    appendNumber(message, quint32(index));
    appendText(message, entry.step.program);
    appendText(message, entry.step.arguments);
    appendText(message, entry.completed);
    return QMessageAuthenticationCode::hash(message, m_key, QCryptographicHash::Sha256).toHex();
}

void InstallSteps::load()
{
    // Never through a link, and never waiting on a pipe or device put in its place.
    constexpr int flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const int fd = m_folderFd >= 0 ? ::openat(m_folderFd, FileName, flags)
                                   : ::open(QFile::encodeName(m_fileName).constData(), flags);
    // A missing file is the normal start and stays silent. Other failures, such as ELOOP for a
    // link, go on to the warning below.
    if (fd < 0 && errno == ENOENT)
        return;
    struct stat st {};
    // The open descriptor is examined, not the path, so what is checked here is the very file read
    // below.
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > MaxFileSize) {
        if (fd >= 0)
            ::close(fd);
        qCWarning(lcInstallSteps) << "Not read: no regular file of at most" << MaxFileSize << "bytes:" << m_fileName;
        return;
    }
    QFile file;
    QJsonParseError error;
    // The read is bounded as well, because the file may have grown since fstat().
    const QJsonDocument document = file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)
        ? QJsonDocument::fromJson(file.read(MaxFileSize), &error)
        : QJsonDocument();
    // The descriptor passes to `file` only when open() succeeded; otherwise it has to be closed
    // here.
    if (!file.isOpen())
        ::close(fd);
    // Also reached when open() failed, which leaves the document null. m_dirty stays false, so the
    // file is left as it is until a later change is saved.
    if (!document.isObject()) {
        qCWarning(lcInstallSteps) << "Not read: no install steps document:" << m_fileName;
        return;
    }
    // An entry without a digest in a file of an earlier version, which wrote none, is reported
    // with the others of that file; in a file of this version it is one more forged entry.
    struct Dropped
    {
        int build;
        Step step;
    };
    QList<Dropped> forged;
    QList<Dropped> withoutDigest;
    bool digests = false;
    int trusted = 0;
    const quint64 generation = storedGeneration();
    // toInt(-1) gives -1 for a number that is not whole or does not fit an int: 7 is kept, 2.5 and
    // -3 are skipped.
    for (const QJsonValue &value : document.object().value(kUnconfirmed).toArray()) {
        if (value.isDouble() && value.toInt(-1) >= 0)
            m_unconfirmed.insert(value.toInt());
    }
    const QJsonObject builds = document.object().value(kBuilds).toObject();
    for (auto it = builds.constBegin(); it != builds.constEnd(); ++it) {
        bool isNumber = false;
        const int build = it.key().toInt(&isNumber);
        if (!isNumber || build < 0)
            continue;
        const QJsonArray values = it.value().toArray();
        // `index` counts the dropped entries too, because the digest was made with the position in
        // the file. If entry 1 of three is dropped, entry 2 is still checked as 2, then moves up
        // and gets a digest for position 1 when the file is written again.
        for (int index = 0; index < values.size(); ++index) {
            const QJsonObject object = values.at(index).toObject();
            const Entry entry{{object.value(kProgram).toString(), object.value(kArguments).toString()},
                              object.value(kCompleted).toString()};
            const QJsonValue given = object.value(kMac);
            if (given.isUndefined()) {
                withoutDigest.append({build, entry.step});
                continue;
            }
            digests = true;
            // A "mac" that is no string gives an empty text here, which differs in length from any
            // digest, so the entry counts as forged.
            const QByteArray text = given.toString().toLatin1();
            bool legacy = false;
            if (!sameBytes(text, mac(generation, build, index, entry))) {
                // The previous form is taken only until the folder's first save in this one.
                legacy = generation == 0 && sameBytes(text, mac(0, build, index, entry, true));
                if (!legacy) {
                    forged.append({build, entry.step});
                    continue;
                }
                m_dirty = true;
            }
            ++trusted;
            // An entry without a program is not kept, yet it was counted above: its match shows
            // that the key fits this file.
            if (!entry.step.program.isEmpty())
                m_builds[build].append(entry);
        }
    }
    // A single entry with a "mac", matching or not, shows that the file's writer made digests.
    if (digests)
        forged += withoutDigest;
    else if (!withoutDigest.isEmpty())
        qCWarning(lcInstallSteps) << "Dropped" << withoutDigest.size()
                                  << "install steps without a digest, as earlier versions wrote them:" << m_fileName;
    // Keeps a file full of bad entries from flooding the log: of 50, 20 are named and the line
    // below counts the other 30.
    for (int i = 0; i < forged.size() && i < kNamedDrops; ++i) {
        qCWarning(lcInstallSteps) << "Dropped an install step of build" << forged.at(i).build
                                  << "that the launcher did not write (its digest does not match):"
                                  << forged.at(i).step.program << forged.at(i).step.arguments;
    }
    if (forged.size() > kNamedDrops)
        qCWarning(lcInstallSteps) << "Dropped" << forged.size() - kNamedDrops
                                  << "more install steps whose digest does not match";
    // One matching entry is enough to pass this by: then only the dropped entries are lost and no
    // build becomes unconfirmed.
    if (trusted == 0 && (!forged.isEmpty() || !withoutDigest.isEmpty())) {
        // Nothing tells which of the steps these builds asked for have run.
        QSet<int> named;
        for (const Dropped &dropped : forged + withoutDigest)
            named.insert(dropped.build);
        // A QSet has no fixed order; sorting makes the message the same for the same builds.
        QList<int> sorted = named.values();
        std::sort(sorted.begin(), sorted.end());
        QStringList shown;
        for (int build : sorted)
            shown << QString::number(build);
        qCWarning(lcInstallSteps).noquote() << "No install step of" << m_fileName
                                            << "can be confirmed (the launcher's key or its record of the folder "
                                               "changed); which steps of build(s)"
                                            << shown.join(QStringLiteral(", ")) << "have run is unknown";
        m_unconfirmed += named;
    }
    // If the save below fails, m_dirty stays set and the next save() tries again.
    if (!forged.isEmpty() || !withoutDigest.isEmpty())
        m_dirty = true;
    // Written again at once: each dropped entry is reported once, and entries of the previous
    // form take this one.
    if (m_dirty)
        save();
}

// Replaces the build's whole list: a step no longer named goes, and its completed digest with it.
void InstallSteps::setSteps(int build, const QList<Step> &steps)
{
    if (build < 0)
        return;
    const QList<Entry> old = m_builds.value(build);
    QList<Entry> entries;
    for (const Step &step : steps) {
        Entry entry{step, QString()};
        for (const Entry &known : old) {
            if (known.step == step)
                entry.completed = known.completed;
        }
        entries.append(entry);
    }
    // A document named the build's steps again; those of earlier builds are never run again.
    for (auto it = m_unconfirmed.begin(); it != m_unconfirmed.end();) {
        // With 3, 5 and 8 unconfirmed, naming the steps of build 5 leaves only 8. erase() already
        // returns the next element, so only the other branch advances.
        if (*it <= build) {
            it = m_unconfirmed.erase(it);
            m_dirty = true;
        } else {
            ++it;
        }
    }
    QList<Entry> &stored = m_builds[build];
    // Naming the same steps again leaves m_dirty alone, which spares a write and a new generation.
    if (stored == entries)
        return;
    stored = entries;
    m_dirty = true;
}

QList<InstallSteps::Step> InstallSteps::notCompleted(int build) const
{
    QList<Step> steps;
    // value() gives an empty list for an unknown build and adds nothing to the map. Only this
    // build's own marks count here; hasRun() looks across all builds.
    for (const Entry &entry : m_builds.value(build)) {
        if (entry.completed.isEmpty())
            steps.append(entry.step);
    }
    return steps;
}

bool InstallSteps::hasRun(const Step &step, const QByteArray &digest) const
{
    // An entry that has not completed holds an empty text, so an empty digest would match it and
    // report the step as run.
    if (digest.isEmpty())
        return false;
    const QString completed = latin1(digest);
    for (const QList<Entry> &entries : m_builds) {
        for (const Entry &entry : entries) {
            if (entry.step == step && entry.completed == completed)
                return true;
        }
    }
    return false;
}

void InstallSteps::setCompleted(int build, const Step &step, const QByteArray &digest)
{
    // An empty digest would mark the step as not completed, the opposite of what is being noted.
    if (build < 0 || digest.isEmpty())
        return;
    const QString completed = latin1(digest);
    QList<Entry> &entries = m_builds[build];
    for (Entry &entry : entries) {
        if (entry.step == step) {
            // Noting the same content again is no change and causes no write.
            if (entry.completed != completed) {
                entry.completed = completed;
                m_dirty = true;
            }
            return;
        }
    }
    entries.append({step, completed});
    m_dirty = true;
}

void InstallSteps::dropNotCompleted(int build, const Step &step)
{
    // find() rather than operator[], which would add an empty list for an unknown build.
    auto found = m_builds.find(build);
    if (found == m_builds.end())
        return;
    // A completed entry of the same step stays, since hasRun() relies on it. Later entries move
    // up, which is harmless because save() computes each digest anew from the current position.
    const auto kept = std::remove_if(found->begin(), found->end(), [&step](const Entry &entry) {
        return entry.step == step && entry.completed.isEmpty();
    });
    if (kept == found->end())
        return;
    found->erase(kept, found->end());
    m_dirty = true;
}

bool InstallSteps::save()
{
    if (!m_dirty || m_fileName.isEmpty())
        return true;
    // Only computed here and stored after the write. With 4 stored, the entries are signed with 5;
    // if the write fails, 4 still stands and the file on disk still matches.
    const quint64 generation = storedGeneration() + 1;
    QJsonObject builds;
    for (auto it = m_builds.cbegin(); it != m_builds.cend(); ++it) {
        QJsonArray steps;
        const QList<Entry> &entries = it.value();
        for (int index = 0; index < entries.size(); ++index) {
            const Entry &entry = entries.at(index);
            steps.append(QJsonObject{{kProgram, entry.step.program},
                                     {kArguments, entry.step.arguments},
                                     {kCompleted, entry.completed},
                                     {kMac, QString::fromLatin1(mac(generation, it.key(), index, entry))}});
        }
        builds.insert(QString::number(it.key()), steps);
    }
    QJsonObject document{{kBuilds, builds}};
    if (!m_unconfirmed.isEmpty()) {
        // Sorted so that the same set gives the same text, whatever order the QSet has.
        QList<int> sorted = m_unconfirmed.values();
        std::sort(sorted.begin(), sorted.end());
        QJsonArray unconfirmed;
        for (int build : sorted)
            unconfirmed.append(build);
        document.insert(kUnconfirmed, unconfirmed);
    }
    const QByteArray data = QJsonDocument(document).toJson(QJsonDocument::Compact);
    QString error;
    const bool written = m_folderFd >= 0 ? VantelSDK::OwnFolder::writeFileAt(m_folderFd, FileName, data, &error)
                                         : FileOps::writeFile(m_fileName, data, &error);
    // m_dirty stays set, so a later call tries again.
    if (!written) {
        qCWarning(lcInstallSteps) << "Can't write" << m_fileName << error;
        return false;
    }
    // The file is the folder's newest: the one it replaced is refused from now on.
    if (!storeGeneration(generation)) {
        qCWarning(lcInstallSteps) << "The generation of" << m_fileName
                                  << "cannot be kept; its install steps will not be trusted by later runs";
    }
    m_dirty = false;
    return true;
}

QByteArray InstallSteps::digestOf(const QString &path)
{
    // An empty checksum stays empty through toHex(), and hasRun() and setCompleted() both turn an
    // empty digest away.
    return SignaturesController::calculateCheckSum(path, QCryptographicHash::Sha256).toHex();
}

quint64 InstallSteps::storedGeneration() const
{
    QMutexLocker lock(&storeMutex());
    const QString name = generationName(m_folder);
    const auto runOnly = runOnlyGenerations().constFind(name);
    if (runOnly != runOnlyGenerations().constEnd())
        return *runOnly;
    const VantelSDK::CryptoSettings store{QString::fromLatin1(KeyStore)};
    // A name that is absent or holds no number gives 0, which load() takes as a folder without a
    // save in the present form.
    return store.value(name).toULongLong();
}

bool InstallSteps::storeGeneration(quint64 generation) const
{
    QMutexLocker lock(&storeMutex());
    const QString name = generationName(m_folder);
    VantelSDK::CryptoSettings store{QString::fromLatin1(KeyStore)};
    store.setValue(name, QString::number(generation));
    // QSettings writes lazily; without sync() the status below would not yet tell whether the
    // number could be written.
    store.sync();
    if (store.status() != QSettings::AccessError)
        return true;
    runOnlyGenerations().insert(name, generation);
    return false;
}

QByteArray InstallSteps::launcherKey()
{
    // Engine threads of several games may ask at once. The settings are read at each ask, so that
    // a key lost meanwhile (the settings removed) is noticed by the next transaction.
    QMutexLocker lock(&storeMutex());
    static QByteArray runOnly; // made when it could not be stored
    VantelSDK::CryptoSettings store{QString::fromLatin1(KeyStore)};
    const QString name = QLatin1String(KeyName);
    // fromBase64() skips characters it does not know instead of failing, so the size check below
    // is what finds a damaged value.
    const QByteArray stored = QByteArray::fromBase64(store.value(name).toString().toLatin1());
    if (stored.size() == KeySize)
        return stored;
    // Without this, each call would make another key, and one object could not confirm what
    // another wrote in the same run.
    if (!runOnly.isEmpty())
        return runOnly;
    // A store that holds no key at all is the ordinary first run and gives no warning.
    if (store.contains(name))
        qCWarning(lcInstallSteps) << "The install steps key in" << store.fileName() << "is unusable; a new one is made";
    QByteArray made(KeySize, Qt::Uninitialized);
    // Fills 32 / 4 = 8 words. KeySize must stay a multiple of 4, or the last bytes would remain
    // uninitialized.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(made.data()), KeySize / int(sizeof(quint32)));
    store.setValue(name, QString::fromLatin1(made.toBase64()));
    store.sync();
    if (store.status() == QSettings::AccessError) {
        qCWarning(lcInstallSteps) << "The install steps key cannot be stored in" << store.fileName()
                                  << "; the install steps noted in this run will not be trusted by later runs";
        runOnly = made;
    }
    return made;
}

} // namespace Vantel
