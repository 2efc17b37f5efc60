#pragma once

#include "vanteltessel_export.h"
#include "archive/lib7z/lockholder.h"

#include <QList>
#include <QString>

// Progress and decisions of an in-process extraction. Every call is made on the thread that runs
// the extraction.
class VANTELTESSEL_EXPORT ProgressCB
{
public:
    virtual ~ProgressCB();

    // false stops the extraction.
    virtual bool onProgress(qint64 total, qint64 completed) = 0;
    // An existing file held by other processes could not be opened, read or written.
    // true: a wait was granted, try again; false: give up.
    virtual bool onFileLocked(const QString &path, const QList<Lib7z::LockHolder> &holders) = 0;
    // A write failed for lack of space. true: try again; false: give up.
    virtual bool onNoDiskSpace(const QString &path) = 0;
    // Why the extraction is about to fail, naming the item or path (called before it gives up).
    virtual void onProblem(const QString &text);
    // The extraction fails for lack of memory while it writes `path`; by default a problem that
    // says so.
    virtual void onOutOfMemory(const QString &path);
};
