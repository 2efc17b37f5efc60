/*
 * Replays an archive's items on a model of the output folder and refuses the archive when an item
 * or link could reach outside. add takes the items in archive order and finish then checks the
 * links that remain; the first refusal is kept and makes both return false from then on. The model
 * is filled on demand: node reads the disk for a path not yet known, and set records what an item
 * would leave there. Only removeReplaced changes the disk, by unlinking the entries that add has
 * noted.
 */
#include "archive/lib7z/extractioncheck.h"

#include "archive/lib7z/entrypath.h"

#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace Lib7z {
namespace {

// As many links as the kernel follows in one path walk.
constexpr int kMaxLinkDepth = 40;

// The same form as the result of EntryPath::relative, so both can be used as keys of m_nodes.
QString key(const QStringList &parts)
{
    return parts.join(QLatin1Char('/'));
}

// Absolute in either system's form: such a target never stays with the folder.
bool isAbsoluteTarget(const QString &target)
{
    // Matches "/x", "\x" and "C:x" alike.
    static const QRegularExpression absolute(QStringLiteral("^([/\\\\]|[A-Za-z]:)"));
    return absolute.match(target).hasMatch();
}

} // namespace

ExtractionCheck::ExtractionCheck(const QString &root)
    : m_root(root)
{
}

bool ExtractionCheck::refuse(const QString &problem)
{
    // Returns false so that callers can refuse and return in one statement.
    m_problem = problem;
    return false;
}

// Callers go down from the top one part at a time, so the parent is already in m_nodes when a
// deeper path is asked for. Without that, a path below a link would be looked up on disk through
// the link.
ExtractionCheck::Node ExtractionCheck::node(const QStringList &parts)
{
    const QString path = key(parts);
    if (parts.size() > 1) {
        // Below anything but a folder nothing can be reached; below a folder the extraction
        // made, only what it made.
        const auto parent = m_nodes.constFind(key(parts.mid(0, parts.size() - 1)));
        // An unknown path gives a default Node here, which is Missing, without a look at the disk.
        if (parent != m_nodes.cend() && (parent->kind != Kind::Directory || parent->fresh))
            return m_nodes.value(path);
    }
    const auto known = m_nodes.constFind(path);
    if (known != m_nodes.cend())
        return *known;

    Node found;
    // Marks what comes from the disk, in contrast to what the archive makes. Missing entries are
    // stored too, so each path is read from the disk at most once.
    found.fresh = false;
    const QByteArray onDisk = QFile::encodeName(m_root + QLatin1Char('/') + path);
    struct stat st;
    if (::lstat(onDisk.constData(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) {
            // st_size is the length of the target, but some file systems report 0, for which 4096
            // bytes are taken.
            QByteArray target(int(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
            // readlink writes no end mark, so the text is cut to the returned size. When it fails,
            // the target stays empty, and resolve refuses an empty target.
            const ssize_t size = ::readlink(onDisk.constData(), target.data(), size_t(target.size()));
            found.kind = Kind::Link;
            found.target = size > 0 ? QFile::decodeName(target.left(int(size))) : QString();
        } else {
            // Anything that is neither a link nor a folder counts as a file, devices and sockets
            // included.
            found.kind = S_ISDIR(st.st_mode) ? Kind::Directory : Kind::File;
        }
    }
    m_nodes.insert(path, found);
    return found;
}

void ExtractionCheck::set(const QStringList &parts, Kind kind, const QString &target)
{
    Node &entry = m_nodes[key(parts)];
    // A folder made where none was holds only what the archive puts in it.
    entry.fresh = kind == Kind::Directory ? (entry.kind != Kind::Directory || entry.fresh) : true;
    // Has to follow the line above, which still needs the old kind: a folder already on disk stays
    // not fresh, so its contents are still looked up, while a file turned into a folder becomes
    // fresh.
    entry.kind = kind;
    entry.target = target;
}

bool ExtractionCheck::resolve(QStringList *directory, const QString &target, int *depth)
{
    if (target.isEmpty() || isAbsoluteTarget(target) || target.contains(QChar(0)))
        return false;
    // "\" counts as a separator too: an extractor may turn it into one.
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    for (const QString &part : target.split(separators)) {
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        // For a link a/b/l, the target "../../x" goes from a/b to a, to the root and then to x,
        // which is inside; one more ".." finds the list empty and is refused.
        if (part == QLatin1String("..")) {
            if (directory->isEmpty())
                return false;
            directory->removeLast();
            continue;
        }
        QStringList next = *directory;
        next.append(part);
        const Node found = node(next);
        // A file or a missing name is a step like any other, so a link to nothing is accepted if
        // it stays inside. The depth counts every link followed in the whole walk and never goes
        // down, so a link that leads back to itself ends at the 41st step.
        if (found.kind == Kind::Link) {
            // Its target is read from the folder that holds it.
            if (++*depth > kMaxLinkDepth || !resolve(directory, found.target, depth))
                return false;
            continue;
        }
        *directory = next;
    }
    return true;
}

bool ExtractionCheck::linkResolvesInside(const QStringList &linkParts, const QString &target)
{
    // A relative target starts from the folder that holds the link, so the link's own name is
    // dropped.
    QStringList directory = linkParts.mid(0, linkParts.size() - 1);
    int depth = 0;
    return resolve(&directory, target, &depth);
}

bool ExtractionCheck::replaceLink(const QStringList &parts, const Node &current)
{
    // Nothing can be written through an entry that is no link.
    if (current.kind != Kind::Link)
        return true;
    if (!current.fresh) {
        // Already in the folder: the extractor removes it first.
        m_replacedLinks.append(key(parts));
        return true;
    }
    // One of the archive's: an extractor that wrote through it instead must still land inside.
    if (!linkResolvesInside(parts, current.target))
        return refuse(QStringLiteral("Unsafe link in archive: %1 -> %2").arg(key(parts), current.target));
    return true;
}

bool ExtractionCheck::add(const ArchiveItem &item)
{
    if (!m_problem.isEmpty())
        return false;
    QString relative;
    const bool isFolder = item.kind == ArchiveItem::Kind::Directory;
    if (!EntryPath::relative(item.path, &relative) || (relative.isEmpty() && !isFolder))
        return refuse(QStringLiteral("Unsafe path in archive: ") + item.path);
    if (relative.isEmpty())
        return true; // the folder itself

    const QStringList parts = relative.split(QLatin1Char('/'));
    QStringList prefix;
    // Visits the parents only: for "a/b/c.txt" these are "a" and "a/b".
    for (int i = 0; i + 1 < parts.size(); ++i) {
        prefix.append(parts.at(i));
        const Node folder = node(prefix);
        if (folder.kind == Kind::Link) {
            // Only a link from the disk is reported through folderLink; one that the archive made
            // itself is not.
            if (!folder.fresh)
                m_folderLink = key(prefix);
            return refuse(QStringLiteral("Unsafe path in archive: %1 (through the link %2)").arg(item.path, key(prefix)));
        }
        if (folder.kind == Kind::File && !folder.fresh)
            m_replacedFiles.append(key(prefix));
        // Archives may leave out items for parent folders, so the model gets them here, as
        // extraction would make them.
        if (folder.kind != Kind::Directory)
            set(prefix, Kind::Directory);
    }

    // A copy of the state before this item, taken after the loop has made the parents known.
    const Node current = node(parts);
    switch (item.kind) {
    case ArchiveItem::Kind::Directory:
        if (current.kind == Kind::Link) {
            if (!current.fresh)
                m_folderLink = relative;
            return refuse(QStringLiteral("Unsafe path in archive: %1 (a folder in place of a link)").arg(item.path));
        }
        if (current.kind == Kind::File && !current.fresh)
            m_replacedFiles.append(relative);
        set(parts, Kind::Directory);
        return true;
    case ArchiveItem::Kind::SymbolicLink:
        // Only the form of the target is checked here. Where it leads is left to finish, as later
        // items can still change the folders and links on its way.
        if (item.linkTarget.isEmpty() || isAbsoluteTarget(item.linkTarget) || item.linkTarget.contains(QChar(0))) {
            return refuse(QStringLiteral("Unsafe link in archive: %1 -> %2").arg(item.path, item.linkTarget));
        }
        // Items already placed below that folder would otherwise be reached through the link.
        if (current.kind == Kind::Directory) {
            return refuse(QStringLiteral("Unsafe link in archive: %1 -> %2 (in place of a folder)")
                              .arg(item.path, item.linkTarget));
        }
        if (!replaceLink(parts, current))
            return false;
        set(parts, Kind::Link, item.linkTarget);
        m_linkPaths.append(relative);
        return true;
    case ArchiveItem::Kind::HardLink: {
        QString target;
        bool regular = EntryPath::relative(item.linkTarget, &target) && !target.isEmpty();
        if (regular) {
            // The named file must be reached without a link on the way, and be no link itself.
            const QStringList targetParts = target.split(QLatin1Char('/'));
            QStringList walk;
            for (const QString &part : targetParts) {
                walk.append(part);
                const Node step = node(walk);
                // For "a/b.txt", "a" must be a folder and "a/b.txt" a file. A missing file fails
                // as well, so the target must be on disk already or come earlier in the archive.
                if (step.kind != (walk.size() < targetParts.size() ? Kind::Directory : Kind::File)) {
                    regular = false;
                    break;
                }
            }
        }
        if (!regular)
            return refuse(QStringLiteral("Unsafe link in archive: %1 -> %2").arg(item.path, item.linkTarget));
        break;
    }
    case ArchiveItem::Kind::File:
    // Files, special items and accepted hard links all continue below and are modelled as files.
    case ArchiveItem::Kind::Special:
        break;
    }

    if (!replaceLink(parts, current))
        return false;
    set(parts, Kind::File);
    return true;
}

bool ExtractionCheck::finish()
{
    if (!m_problem.isEmpty())
        return false;
    // A copy, so nodes that the walks below add to the model do not disturb it. A link that a
    // later item replaced is not in it and is passed over.
    const QHash<QString, QString> left = links();
    // Going through the list rather than the hash makes the refusal name the first bad link in
    // archive order.
    for (const QString &path : qAsConst(m_linkPaths)) {
        const auto link = left.constFind(path);
        if (link != left.cend() && !linkResolvesInside(path.split(QLatin1Char('/')), *link))
            return refuse(QStringLiteral("Unsafe link in archive: %1 -> %2").arg(path, *link));
    }
    return true;
}

// For use after finish has accepted the archive, since paths are noted as items come in, even if a
// later item is refused. It stops at the first failure, and what was removed before stays removed.
bool ExtractionCheck::removeReplaced(QString *problem) const
{
    for (const QString &path : m_replacedLinks + m_replacedFiles) {
        const QString full = m_root + QLatin1Char('/') + path;
        // unlink removes a link itself and not what it points to. A path that is already gone
        // counts as removed.
        if (::unlink(QFile::encodeName(full).constData()) != 0 && errno != ENOENT) {
            *problem = QStringLiteral("Can't remove %1 to put the archive's item in its place: %2")
                           .arg(full, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
    }
    return true;
}

QHash<QString, QString> ExtractionCheck::links() const
{
    QHash<QString, QString> result;
    for (const QString &path : m_linkPaths) {
        // A path listed twice gives one entry with the last target, because the model holds only
        // the latest state.
        const Node found = m_nodes.value(path);
        if (found.kind == Kind::Link)
            result.insert(path, found.target);
    }
    return result;
}

} // namespace Lib7z
