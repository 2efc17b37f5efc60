// updatechild: runs an actions document through a Transactor of the game folders, as the engine
// thread does, agreeing to its install steps, and kills itself with SIGKILL at the stage named:
//
//   updatechild <document file> <base folder> <game folder> <temp folder> <stage> [whole]
//
// "whole": the document brings the whole game (a repair, a full download).
//
//   download    while the first file downloads
//   unpack      while an archive is unpacked
//   patch       the patch's backup is written, the patch not started
//   patching    the patch has started
//   removed:<path>  the patch has removed <path> (relative to the game folder)
//   copied:<path>   the patch has copied <path> beside its place, not yet put it there
//   permission  at the permission window before the install steps
//   installing  after the first install step
//   version     after the last install step, before the version stamp
//   stamped     after the version stamp, before the transaction ends
//   final       after the last version stamp (none is left to run), before the transaction ends
//   record-rename  the install record of the stamped game is on the disk, about to take its name
//   recorded    the succeeded transaction's record is in the journal folder, its mark or journal
//               still there
//   unmarked    the mark and the journal are gone, the record not yet in place
//
// Exits 0 after a success, 1 after an error (the message on standard error), when not killed.
// UPDATECHILD_SETTINGS_OF names the program whose settings (the install steps' key with them) it
// takes, as a launcher that is started again does.

#include "enginetestutils.h"
#include "os/faultpoints.h"
#include "os/updatejournal.h"
#include "testutils.h"
#include "transactor/transactor.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>

#include <csignal>

#include <unistd.h>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QString settingsOf = qEnvironmentVariable("UPDATECHILD_SETTINGS_OF");
    if (!settingsOf.isEmpty())
        QCoreApplication::setApplicationName(settingsOf);
    const QStringList args = application.arguments();
    if (args.size() != 6 && !(args.size() == 7 && args.at(6) == QLatin1String("whole"))) {
        QTextStream(stderr) << "usage: updatechild <document> <base> <game> <temp> <stage> [whole]\n";
        return 2;
    }
    EngineTest::configure(64 * 1024, ZivivodeTest::EventTimeout, 3);
    EngineTest::setBaseFolder(args.at(2));
    const QString game = args.at(3);
    const QString stage = args.at(5);
    const auto dieAt = [&stage](const char *here) {
        if (stage == QLatin1String(here))
            ::kill(::getpid(), SIGKILL);
    };

    Vantel::Transactor transactor;
    transactor.setGamePath(game);
    transactor.setGameTempPath(args.at(4));
    transactor.setBringsWholeGame(args.size() == 7);
    // Every hook runs on the Transactor's thread, in the middle of its work.
    QObject::connect(&transactor, &Vantel::Transactor::progress, &transactor, [&](qint64 done) {
        const QString phase = transactor.getPhase();
        if (phase == QLatin1String("Downloading Files") && done > 0)
            dieAt("download");
        else if (phase == QLatin1String("Applying patch"))
            dieAt("patching");
        else if (phase == QLatin1String("Unpacking") && done > 0)
            dieAt("unpack");
    }, Qt::DirectConnection);
    // The patch's rules run on worker threads: the engine thread looks for their work meanwhile.
    QTimer removals;
    if (stage.startsWith(QLatin1String("removed:"))) {
        const QString removed = game + QLatin1Char('/') + stage.mid(8);
        QObject::connect(&removals, &QTimer::timeout, &transactor, [&transactor, removed] {
            if (transactor.getPhase() == QLatin1String("Applying patch") && !QFileInfo::exists(removed))
                ::kill(::getpid(), SIGKILL);
        });
        removals.start(1);
    }
    // The end of a succeeded transaction, at the seams of its steps.
    VantelSDK::FaultPoints::setHoldHandler([&](const QString &point, const QString &subject) {
        if (point == QLatin1String(VantelSDK::HoldPoint::CopyPlace)) {
            if (stage.startsWith(QLatin1String("copied:")) && subject.endsWith(QLatin1Char('/') + stage.mid(7)))
                ::kill(::getpid(), SIGKILL);
        } else if (point == QLatin1String(VantelSDK::HoldPoint::OwnFileRename)) {
            const bool record = subject == QLatin1String(".install_record.json")
                || subject == QLatin1String(VantelSDK::UpdateJournal::ConcludingRecordName);
            if (record && ZivivodeTest::readFile(game + QStringLiteral("/.version"))
                    == "&game=" + QByteArray::number(transactor.stampedBuild()))
                dieAt("record-rename");
        } else if (point == QLatin1String(VantelSDK::HoldPoint::TransactionConclude)) {
            dieAt("recorded");
        } else if (point == QLatin1String(VantelSDK::HoldPoint::TransactionConcluded)) {
            dieAt("unmarked");
        }
    });
    QObject::connect(&transactor, &Vantel::Transactor::appliedPatchCountChanged, &transactor,
                     [&] { dieAt("patch"); }, Qt::DirectConnection);
    QObject::connect(&transactor, &Vantel::Transactor::installActionsStarted, &transactor, [&] {
        dieAt("permission");
        QMetaObject::invokeMethod(&transactor, &Vantel::Transactor::resume, Qt::QueuedConnection);
    }, Qt::DirectConnection);
    int installs = 0;
    int installed = 0;
    QObject::connect(&transactor, &Vantel::Transactor::installActionsFinished, &transactor, [&] {
        if (++installed == 1)
            dieAt("installing");
        if (installed == installs)
            dieAt("version");
    }, Qt::DirectConnection);
    QObject::connect(&transactor, &Vantel::Transactor::totalProgress, &transactor, [&] {
        if (ZivivodeTest::readFile(game + QStringLiteral("/.version")) == "&game=61") {
            dieAt("stamped");
            if (!transactor.queuedActionTypes().contains(QStringLiteral("version")))
                dieAt("final");
        }
    }, Qt::DirectConnection);
    QObject::connect(&transactor, &Vantel::Transactor::success, &application, [] { QCoreApplication::exit(0); });
    QObject::connect(&transactor, &Vantel::Transactor::error, &application, [](const QString &message) {
        QTextStream(stderr) << message << '\n';
        QCoreApplication::exit(1);
    });
    if (!transactor.addActions(ZivivodeTest::readFile(args.at(1))))
        return 1;
    installs = transactor.queuedActionTypes().count(QStringLiteral("install"));
    transactor.start();
    return application.exec();
}
