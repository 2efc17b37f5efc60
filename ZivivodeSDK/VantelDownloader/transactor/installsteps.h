#pragma once

#include "vanteldownloader_export.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QtGlobal>

namespace Vantel {

// The install steps each build of a game asks for, and which of them have completed. Kept in the
// game folder as ".install_steps.json", rewritten atomically by save():
//
//   {"builds": {"<build>": [{"program": "<path relative to the game folder>",
//                            "arguments": "<command line>",
//                            "completed": "<SHA-256 hex of the program as it ran; empty while not>"}]}}
//
// A step has run for a build when it completed for that build, or when the same program with the
// same arguments and the same content completed for any build of the game. A transaction that
// brings no install steps of its own (a repair, an update retried in full) runs those of its build
// that have not run; the others stay skipped.
//
// A file that is no regular file, larger than MaxFileSize or not such a document counts as empty
// (a warning says why). Not thread-safe: the engine thread alone uses it.
class VANTELDOWNLOADER_EXPORT InstallSteps
{
public:
    static constexpr const char *FileName = ".install_steps.json";
    static constexpr qint64 MaxFileSize = 1024 * 1024;

    struct Step
    {
        QString program; // relative to the game folder
        QString arguments;

        bool operator==(const Step &other) const
        {
            return program == other.program && arguments == other.arguments;
        }
    };

    // Reads the file of `gameFolder` (none without a folder).
    explicit InstallSteps(const QString &gameFolder);

    // `build` asks for `steps`, in this order; what had completed of them stays so.
    void setSteps(int build, const QList<Step> &steps);
    // The steps of `build` that have not completed for it.
    QList<Step> notCompleted(int build) const;
    // Whether `step` with the content `digest` completed for any build.
    bool hasRun(const Step &step, const QByteArray &digest) const;
    // `step` completed for `build` with the program's content `digest` (noted for the build even
    // when its document did not list it).
    void setCompleted(int build, const Step &step, const QByteArray &digest);

    // Writes the file when something changed since it was read or saved; false when that failed.
    bool save();

    // SHA-256 of a file in lower-case hex; empty when it cannot be read.
    static QByteArray digestOf(const QString &path);

private:
    struct Entry
    {
        Step step;
        QByteArray completed;

        bool operator==(const Entry &other) const { return step == other.step && completed == other.completed; }
    };

    void load();

    QString m_fileName;
    QMap<int, QList<Entry>> m_builds;
    bool m_dirty = false;
};

} // namespace Vantel
