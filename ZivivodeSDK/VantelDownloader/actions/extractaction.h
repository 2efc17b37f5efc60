#pragma once

#include "actions/action.h"

#include "archive/lib7z/archiveitem.h"

#include <QPair>
#include <QStringList>
#include <QVector>

namespace Vantel {

class ArchiveController;

// Unpacks an archive through the archive controller, keeping the engine thread in the
// controller's local event loop meanwhile. Archive and target folder must lie in the game, game
// temp or engine temp folder; both are reached through the folders the transaction holds. An
// archive (or volume) that a download of the transaction finished is unpacked only while it is
// still that very file (same device and inode). stop() cancels a running extraction.
//
// The archive is listed before anything is unpacked: an archive that cannot be listed fails the
// step, since its files could not be recorded as the ones the launcher installed. An unpack that
// fails takes away again what it added to the target folder (files and folders that were not
// there before); files it replaced stay as they are. Nor is anything unpacked when an item would
// land in the launcher's journal folder, be made through a link already in the target folder, or
// be a folder in such a link's place: the step fails with RefusedType before it writes, and only
// then, in a transaction that brings the whole game, is the game folder marked as needing a repair
// (Transactor::gameFolderChanges).
class VANTELDOWNLOADER_EXPORT ExtractAction : public Action
{
    Q_OBJECT

public:
    // The error type of an archive refused before anything of it was unpacked, for what the
    // target folder holds (a link the player can move back).
    static constexpr const char *RefusedType = "ExtractRefused";
    // The same for what the archive itself holds: another try of the same build cannot help.
    static constexpr const char *BuildRefusedType = "ExtractBuildRefused";

    ExtractAction(Transactor *transactor, const QString &type, const QString &archive, const QString &targetFolder,
                  const QString &stages);

    bool isSync() const override;
    void run() override;
    void pause() override;
    void resume() override;
    void stop() override;

    // Why an archive named `archiveName` holding `items` is refused for what `targetFolder` already
    // holds (a link in an item's way, or in an item's place where the item is a folder), as the
    // step says it; empty when it is not. `problem` gets the check's own words (for the log),
    // `folderLink` the link of the folder the refusal is for (empty when it is for another cause).
    static QString refusalAgainstFolder(const QString &targetFolder, const QVector<Lib7z::ArchiveItem> &items,
                                        const QString &archiveName, QString *problem = nullptr,
                                        QString *folderLink = nullptr);

    // The name of the first volume of a split archive: "x.7z" gives "x-1.7z", "x.7z.001" gives
    // "x-1.7z.001"; empty when the name holds no ".7z".
    static QString firstVolumeName(const QString &archive);

    // How many extraction steps run in the same stretch between two wait steps, this one
    // included: they share the declared extracted size between them. Set by the Transactor.
    void setConcurrentExtractions(int count) { m_concurrentExtractions = count; }

private:
    void _onExtractSuccess();
    void _onExtractError(const QStringList &errors);
    void _fail(const QString &message, const QString &errorType = QString());
    // Whether the archive and each of its volumes that a download of the transaction finished is
    // still that very file; false (and the step failed) when one is not.
    bool _checkDownloaded(const QString &archive);
    // Lists the archive; false (and the step failed) when it cannot be listed or is refused.
    bool _list(const QString &archive);
    // Checks the listed items against what the target folder holds; false (and the step failed)
    // when one would be made through a link there or take such a link's place.
    bool _checkAgainstFolder(const QString &archive, const QVector<Lib7z::ArchiveItem> &items);
    // (done, total) of this step when `percent` of its archive is unpacked.
    QPair<qint64, qint64> _progressAt(double percent) const;
    // Notes which of the listed paths, and of the folders above them, are not there yet.
    void _noteNewPaths();
    void _removeWhatItWrote();

    QString m_archiveAttribute; // as the document gives it
    QString m_archive;
    QString m_extracted; // the archive (or first volume) being unpacked
    QString m_targetFolder;
    QString m_stages;
    QString m_refusedReason;
    ArchiveController *m_controller;
    bool m_running = false;
    int m_concurrentExtractions = 0; // 0: every extraction step of the transaction

    // The listing of the archive being unpacked.
    QStringList m_files;   // items that are no folders, as paths in the target folder
    QStringList m_folders; // folder items, likewise
    qint64 m_unpackedSize = 0;
    // What the unpack adds to its disk: each file's size beyond that of the file it replaces.
    qint64 m_spaceNeeded = 0;
    // Listed paths, and folders above them up to the target folder (included), that did not exist
    // before the unpack.
    QStringList m_newFiles;
    QStringList m_newFolders;
};

} // namespace Vantel
