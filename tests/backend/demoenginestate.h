#pragma once

#include "demoengine.h"

#include <QMutex>
#include <QString>

namespace ZivivodeTest {

// The switches of a DemoEngine, shared with the routes it installs (which may outlive it).
struct DemoEngine::State
{
    QMutex mutex;
    Answer answer = Answer::Normal;
    int redirects = 0;
    int delayMs = 0;
    qint64 cdnRate = 0;
    qint64 stallAt = -1;
    bool updatePublished = false;
    int installerExit = -1;
    int voiceInstallerExit = 0;
    QString extractor;
};

} // namespace ZivivodeTest
