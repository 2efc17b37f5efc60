#pragma once

#include "vanteldownloader_export.h"

#include <QMutex>
#include <QSettings>
#include <QString>

namespace Vantel {

// The engine's own persistent values ("port", "p2p") and its folders. The engine's base folder
// holds "serverAnswer.xml", the temporary folder "tmp/" and the targets of server paths that
// begin with "/": it is the program's folder when that is writable, else the per-user data folder.
// Every operation may be called from any thread.
class VANTELDOWNLOADER_EXPORT Settings : public QSettings
{
    Q_OBJECT

public:
    Settings(const QString &organization, const QString &application, QObject *parent = nullptr);

    // The BitTorrent listen port, 6881 when none is stored.
    int port() const;
    // Stores the listen port (0 lets the system choose a free one).
    void setPort(int port);
    // Stores the engine's copy of the peer-to-peer switch when it changes, and announces every
    // call with p2pChange(): the launcher's own switch, which the engine reads, may differ.
    void setP2pEnabled(bool enabled);

    // The base folder, ending in exactly one "/".
    QString applicationFolder() const;
    // applicationFolder() + "tmp/", created when missing.
    QString tempFolder() const;

    // Uses `folder` as the base folder from now on; an empty text restores the default.
    void setApplicationFolder(const QString &folder);

signals:
    void p2pChange();

private:
    mutable QMutex m_mutex;
    QString m_applicationFolder;
};

// The process-wide engine settings.
VANTELDOWNLOADER_EXPORT extern Settings engineSettings;

} // namespace Vantel
