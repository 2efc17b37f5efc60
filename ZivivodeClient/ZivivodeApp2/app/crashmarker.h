#pragma once

#include "zivivodeapp_export.h"

#include <QString>

// The launcher's crash marker: a file that exists while a launcher runs and is removed when it
// ends under control, so that a marker found at start means the run that left it crashed.
//
// The marker names the process that owns it (its id and start time). A start that finds the
// marker of a launcher that is still running (a second start) leaves it alone and owns none; a
// start that finds the marker of a process that is gone reports the crash once and takes a marker
// of its own. Every controlled way out of the process (returning from main or exit()) removes the
// marker this process owns; a crash leaves it.
class ZIVIVODEAPP_EXPORT CrashMarker
{
public:
    // The marker of the launcher project: "<application data>/Crash/crash_<id>", in the data folder
    // of the application's name (set it first). The folder is created when missing.
    static QString markerPath(const QString &launcherProjectId);

    explicit CrashMarker(const QString &path);
    // A marker still owned stays: only a controlled end removes it.
    ~CrashMarker();
    CrashMarker(const CrashMarker &) = delete;
    CrashMarker &operator=(const CrashMarker &) = delete;

    // Looks at the marker and takes it. True when the marker of a crashed run was found (and
    // replaced by this run's in one rename).
    bool check();

    // Removes the marker when this process owns it.
    void release();

    bool isOwned() const { return m_owned; }
    QString path() const { return m_path; }

    // "<pid> <start time>" of the calling process.
    static QByteArray ownerRecord();
    // Whether `record` names a process that is still running.
    static bool isLiveOwner(const QByteArray &record);

private:
    QString m_path;
    bool m_owned = false;
};
