#pragma once

#include "demoengine.h"

#include <QDateTime>
#include <QMutex>
#include <QString>

namespace ZivivodeTest {

// The switches of a DemoEngine, shared with the routes it installs (which may outlive it).
struct DemoEngine::State
{
    // When the CDN's files were published (their Last-Modified).
    static QDateTime firstPublished() { return QDateTime(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC); }

    QMutex mutex;
    Answer answer = Answer::Normal;
    int redirects = 0;
    int delayMs = 0;
    qint64 cdnRate = 0;
    qint64 stallAt = -1;
    bool updatePublished = false;
    int installerExit = -1;
    int voiceInstallerExit = 0;
    bool latestInstallDocument = false;
    // A switch that changes a file of the CDN publishes it anew, an hour later.
    QDateTime installerPublished = firstPublished();
    QDateTime voiceInstallerPublished = firstPublished();
    QString extractor;
};

} // namespace ZivivodeTest
