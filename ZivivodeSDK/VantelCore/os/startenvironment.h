#pragma once

#include "vantelcore_export.h"

#include <QProcessEnvironment>

class QProcess;

namespace VantelSDK {

// The environment the user started the program with. The launcher tunes its own environment for
// itself (Qt's bearer engine, texture atlas, browser flags); the programs it starts (games, the
// desktop's helpers, its own helpers and updater) get the user's environment instead.
class VANTELCORE_EXPORT StartEnvironment
{
public:
    // Keeps the current environment; call first thing in main, before the program sets a
    // variable. Later calls keep the first record.
    static void record();
    static bool isRecorded();

    // The recorded environment; the current one when nothing was recorded.
    static QProcessEnvironment environment();

    // Gives `process` the recorded environment.
    static void applyTo(QProcess &process);

    // Forgets the record (tests).
    static void reset();
};

} // namespace VantelSDK
