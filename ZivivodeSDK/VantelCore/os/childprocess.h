#pragma once

#include "vantelcore_export.h"

#include <QProcess>

namespace VantelSDK {

// A QProcess whose program gets only its standard input, output and error from the launcher: the
// launcher's other descriptors (sockets and files that libraries open without close-on-exec, such
// as the torrent session's and the browser's) are closed when the program is executed, so that no
// installer or game holds them, or the launcher's ports after the launcher has ended. Its signals
// are as StartSignals has them: at their defaults and unblocked, but those the launcher was started
// with ignored. Every program the launcher starts goes through this class, detached ones included,
// but the console runs whose output is read, which SpawnedProcess starts.
class VANTELCORE_EXPORT ChildProcess : public QProcess
{
public:
    explicit ChildProcess(QObject *parent = nullptr);

    // Starts the program in a session of its own, which outlives this object and the launcher;
    // the program, arguments, working folder, environment and the standard files set on this
    // object are used, and standard streams without a file are the launcher's. False with
    // errorString() when it could not be executed. The new processes borrow the launcher's memory
    // until the program executes, instead of a copy of it that would cost after its size. Hides
    // QProcess::startDetached(), which would hand the program every descriptor without close-on-exec.
    bool startDetached(qint64 *pid = nullptr);

    // As QProcess's, and remembered for startDetached().
    void setStandardInputFile(const QString &fileName);
    void setStandardOutputFile(const QString &fileName, OpenMode mode = Truncate);
    void setStandardErrorFile(const QString &fileName, OpenMode mode = Truncate);

    // Marks every descriptor above standard error close-on-exec. Only async-signal-safe calls: for
    // a child between fork (or clone) and exec.
    static void markDescriptorsCloseOnExec() noexcept;
    // The same by the listing of /proc/self/fd, for kernels without close_range(CLOSE_RANGE_CLOEXEC).
    static void markListedDescriptorsCloseOnExec() noexcept;

protected:
    void setupChildProcess() override;

private:
    struct Redirect
    {
        QString fileName;
        bool append = false;
    };
    Redirect m_redirects[3];
};

} // namespace VantelSDK
