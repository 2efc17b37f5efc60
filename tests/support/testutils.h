#pragma once

#include <QByteArray>
#include <QString>

class QProcess;

// Small helpers shared by the tests. Every test runs with its own HOME, XDG folders and working
// folder (tests/support/isolated-run), so plain relative paths and QStandardPaths are safe to use.
namespace ZivivodeTest {

// The source tree's root, for test data files.
QString sourcePath(const QString &relative = QString());

// Writes `data` to `path`, creating missing folders; fails the calling test on error.
bool writeFile(const QString &path, const QByteArray &data);

// The whole file, or an empty array when it cannot be read.
QByteArray readFile(const QString &path);

// The bytes of a partial download that its checksum chain ("<partial>.cs": block size, total size,
// then a CRC-32 per whole block) vouches for: what a pause or a stop keeps of it.
qint64 verifiedDownloadSize(const QString &partial);

// A Steam client's library under `home` as the client leaves it, with application `appId`
// installed in steamapps/common/<installDir> and `executable` there (relative to it); false when a
// file cannot be written.
bool writeSteamLibrary(const QString &home, const QString &appId, const QString &installDir, const QString &executable);

// Starts `daemon` as a private session bus ("dbus-daemon --nofork") listening in the temporary
// folder and returns its address, or an empty string when it did not start.
QString startBusDaemon(QProcess &daemon);

} // namespace ZivivodeTest
