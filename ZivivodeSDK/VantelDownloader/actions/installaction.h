#pragma once

#include "actions/action.h"
#include "transactor/installrecord.h"

#include <QPointer>

namespace VantelSDK {
class VAppRunner;
} // namespace VantelSDK

namespace Vantel {

// Runs an installer of a redistributable, elevated through the program runner. Only a regular
// file that the game's install record holds (a file the engine wrote into the game folders, in
// this transaction or an earlier one, not rewritten or replaced since) is run, with its arguments
// as a list (no shell); a refusal names the program and why (outside the game folders, missing,
// changed, or never the launcher's), and only a refused program of the game folder, which a
// repair restores, is reported as installStepRefused. Exit codes 0, 3010, 1641 and 1638 count as
// success; any other code, and a program that cannot be started (the system's reason is given),
// fail the step unless the configuration says to go on. The program is checked and started as the
// file open below its folder, that folder reached through the folders the transaction holds
// without following a link: started through that folder's descriptor, or, when administrator
// rights are asked (which takes a path), from a copy in a private folder of the user's, checked
// against the program's digest and removed once the installer has ended. A program of the game folder that ran to
// success is noted with its content for the transaction's build (InstallSteps).
//
// A step planned from an earlier document of the build (setOnlyWhenNotRun) whose program is not
// in the game once the transaction's files are in place (refused by the game folders, missing, or
// never the launcher's) can never run: it is dropped from the build's steps and succeeds.
class VANTELDOWNLOADER_EXPORT InstallAction : public Action
{
    Q_OBJECT

public:
    InstallAction(Transactor *transactor, const QString &type, const QString &program, const QString &arguments);
    ~InstallAction() override;

    bool isSync() const override;
    void run() override;
    void stop() override;

    static bool isSuccessCode(int exitCode);
    // The player's message for a program the launcher refused to run and why: the path isolated,
    // so that a right-to-left sentence keeps it whole and the colon and the reason after it.
    static QString refusalText(const QString &program, const QString &why);

    // The program (a confined path, empty when refused) and its command line.
    QString program() const { return m_program; }
    QString arguments() const { return m_arguments; }
    // The step succeeds without running when the same program, with the same arguments and
    // content, has run before for any build of the game, or when its program is not in the game.
    void setOnlyWhenNotRun(bool onlyWhenNotRun) { m_onlyWhenNotRun = onlyWhenNotRun; }
    // Whether run() would start the program as the game folders are now: false when it would
    // refuse or drop the step, which then needs no one's consent.
    bool startsProgram();

private:
    // The record's verdict on the program as it is now (Unknown for a refused path, or anything but
    // a regular file).
    InstallRecord::Verdict _verdict();
    void _stop();
    // Opens the program below its folder (kept open in m_programFolderFd) and checks that it is the
    // file the record vouches for; its descriptor, or -1 with `why` set.
    int _openProgram(QString *why);
    // Copies the open `program` into a private folder of the user's and checks the copy's digest;
    // false with `why` set.
    bool _privateCopy(int program, QString *path, QString *why);
    // Closes the program's folder and removes the private copy.
    void _release();
    void _onFinished(int exitCode);
    void _fail(const QString &message, const QString &event);
    // The program as the log names it, and as the player's messages do (isolated).
    QString _shownName() const;
    QString _shownPath() const;

    QString m_programAttribute;
    QString m_program;
    QString m_arguments;
    QString m_refusedReason;
    QByteArray m_digest; // the program's content as it is started
    bool m_onlyWhenNotRun = false;
    QPointer<VantelSDK::VAppRunner> m_runner;
    int m_programFolderFd = -1;
    QString m_privateFolder;
};

} // namespace Vantel
