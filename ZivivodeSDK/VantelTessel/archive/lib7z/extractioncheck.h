#pragma once

#include "vanteltessel_export.h"
#include "archive/lib7z/archiveitem.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace Lib7z {

// Decides, before anything is written, whether the items of an archive can be unpacked into a
// folder without reaching outside it. Items are fed in archive order and replayed on a model of
// the folder as extraction would change it (what already lies in the folder included):
// - no item path is absolute or has a ".." part, and only a folder may be the folder itself;
// - nothing is created through a link, and no folder takes the place of a link;
// - a link the archive made and a file then replaces, and every link left at the end, resolves
//   inside the folder,
//   following links (the archive's and those already on disk) in order, never climbing above
//   the folder; absolute link targets are refused;
// - a hard link names a regular file of the folder, reached without passing through a link.
// A file already in the folder where the archive has a folder (the build turned a file into a
// folder of the same name) is replaced by that folder, as a link in the archive's way is.
class VANTELTESSEL_EXPORT ExtractionCheck
{
public:
    // `root`: the folder the archive will be unpacked into.
    explicit ExtractionCheck(const QString &root);

    // The next item; false when it is refused (see problem()). Nothing is checked after a refusal.
    bool add(const ArchiveItem &item);
    // After the last item: checks the links as they stand at the end.
    bool finish();

    // Why the archive was refused, naming the item; empty while nothing was refused.
    QString problem() const { return m_problem; }
    // The link already in the folder (relative) that an item was refused for: the item would be
    // made through it, or a folder in its place. Empty when the refusal was another.
    QString folderLink() const { return m_folderLink; }
    // The symbolic links the archive leaves, relative path -> target.
    QHash<QString, QString> links() const;
    // Links already in the folder that items of the archive take the place of.
    QStringList replacedLinks() const { return m_replacedLinks; }
    // Files already in the folder that folders of the archive take the place of.
    QStringList replacedFiles() const { return m_replacedFiles; }
    // Removes those links and files, so that nothing is written through them and the folders can
    // be made; false, with `problem` naming the path, when one cannot be removed.
    bool removeReplaced(QString *problem) const;

private:
    enum class Kind { Missing, Directory, File, Link };
    struct Node
    {
        Kind kind = Kind::Missing;
        QString target; // links only
        bool fresh = true; // a folder the extraction makes: nothing of the disk lies below it
    };

    // What lies at `parts` now; `parts` must be reached without a link on the way.
    Node node(const QStringList &parts);
    void set(const QStringList &parts, Kind kind, const QString &target = QString());
    // Walks `target` from the folder `directory`, following links; false when a step leaves the
    // folder or links nest too deep. On success `directory` is where the walk ended.
    bool resolve(QStringList *directory, const QString &target, int *depth);
    bool linkResolvesInside(const QStringList &linkParts, const QString &target);
    // An item takes the place of `current`; false when that could lead outside.
    bool replaceLink(const QStringList &parts, const Node &current);
    bool refuse(const QString &problem);

    QString m_root;
    QHash<QString, Node> m_nodes; // relative path -> what extraction leaves there so far
    QStringList m_linkPaths;      // links the archive creates, in archive order
    QStringList m_replacedLinks;
    QStringList m_replacedFiles;
    QString m_problem;
    QString m_folderLink;
};

} // namespace Lib7z
