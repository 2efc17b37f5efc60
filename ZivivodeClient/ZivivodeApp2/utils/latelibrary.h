#pragma once

#include "zivivodeapp_export.h"

#include <QMutex>
#include <QString>

// A library of the launcher's own that nothing links, beside libZivivodeApp.so, opened on first
// use (from any thread) and never closed. Its entry point, an extern "C" function without
// arguments, returns the library's one interface object.
class ZIVIVODEAPP_EXPORT LateLibrary
{
public:
    // `fileName` such as "libZivivodeEngine.so"; `what` names it in the log ("engine library").
    LateLibrary(const char *fileName, const char *entryPoint, const char *what);

    // The entry point's object, the library opened now unless it is open; null when it cannot be
    // opened (errorString() says why), and then no further attempt is made.
    void *object();
    bool isOpen();
    QString errorString();
    QString path() const;

private:
    const char *m_fileName;
    const char *m_entryPoint;
    const char *m_what;
    QMutex m_mutex;
    void *m_object = nullptr;
    QString m_failure;
};
