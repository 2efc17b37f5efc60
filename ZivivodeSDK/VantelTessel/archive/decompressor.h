#pragma once

#include "vanteltessel_export.h"
#include "archive/consolelisting.h"
#include "archive/consoleoutputparser.h"
#include "archive/consolerun.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>

namespace Vantel {

class ProgressImpDecompress;

// One extraction: runs its stages in turn, "wrapper" (in process, on a worker thread) and
// "process" (the 7-Zip console program), until one succeeds or none is left. Ends with exactly
// one `finished` or `error`.
//
// The console program resolves every folder of its output by name, so below a held folder (an
// output folder reached through a descriptor of this process, VantelSDK::HeldFolder) it writes
// into a fresh folder of its own (".zivivode-unpack-…", reached through its descriptor), from
// which the unpacked entries are moved into place below the output folder's descriptor without
// following a link. A link, or anything but a folder, found where the output folder had a folder
// an entry needs fails the stage with ArchiveController::LinkInWayMarker and that folder's path in
// the error list; nothing goes through it.
class VANTELTESSEL_EXPORT Decompressor : public QObject
{
    Q_OBJECT

public:
    explicit Decompressor(QObject *parent = nullptr);
    // Stops a stage that is still running; its later reports are never delivered.
    ~Decompressor() override;

    void extract(const QString &archive, const QString &outDir, const QString &stages);
    void runNextStage();
    void startProcessStage();

    // The console program is stopped and its stage failed when it writes nothing for this long.
    void setInactivityTimeout(int milliseconds);

signals:
    void started();
    void finished();
    void error(QStringList error);
    void progress(double percents);

private:
    // The console stage: the listing, the link targets the listing does not show (only when
    // there are such links), then the extraction, which starts only once every item has passed
    // our own check.
    enum class ConsolePhase { None, Listing, LinkTargets, Extracting };

    void startWrapperStage();
    void startConsole(const QStringList &arguments, ConsolePhase phase, bool dataOnStandardOutput = false);
    void onConsoleOutput(const QByteArray &bytes);
    void onConsoleEnded(int exitCode, bool crashed);
    void onListingEnded();
    void checkAndExtract();
    void startExtraction();
    // A console error that reports a full disk ends the extraction the way the in-process stage's
    // full disk does: the error list starts with ArchiveController::GaveUpMarker, the file it
    // could not write and ArchiveController::NoDiskSpaceText.
    void consoleFailed(const QString &message);
    static bool isNoSpaceError(const QString &consoleError);
    // The file the program was writing when it failed, under the output folder; the output
    // folder itself when no file is short.
    QString unfinishedFile() const;
    bool verifyLinks(QString *message) const;
    // The console program writes into a fresh folder of its own below the output folder, reached
    // through its descriptor; once it has succeeded, its entries are moved into the output folder
    // below that folder's descriptor, name by name without following a link. False, with the
    // stage failed, when the folder cannot be made or an entry cannot be moved.
    bool prepareStaging();
    bool moveStaged();
    void removeStaging();
    // Where the console program's items are: the staging folder, or the output folder itself.
    QString unpackedFolder() const;
    void succeed();
    void fail(const QStringList &errors);

    ConsoleRun m_process;
    QStringList m_consoleArguments;
    QString m_consoleProgram;
    QString m_outputFolder;
    QString m_archive;
    QString m_destination;
    QStringList m_errors;
    QStringList m_stageQueue;
    bool m_consoleSuccess = false;
    QPointer<ProgressImpDecompress> m_worker;

    ConsolePhase m_phase = ConsolePhase::None;
    ConsoleOutputParser m_parser;
    ConsoleListing m_listing;
    QStringList m_linkNames;
    QByteArray m_linkData;
    QHash<QString, QString> m_plannedLinks;
    QStringList m_linkSwitches; // to try in turn, for programs that lack the newer ones
    bool m_linkSwitchRefused = false;
    int m_lastProgress = -1;
    bool m_ended = false;
    int m_destinationFd = -1;
    int m_stagingFd = -1;
    QByteArray m_stagingName;
};

} // namespace Vantel
