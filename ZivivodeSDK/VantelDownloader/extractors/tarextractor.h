#pragma once

#include "vanteldownloader_export.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QIODevice;

namespace Vantel {

class Transactor;

// Unpacks a POSIX ustar stream. Regular files and folders are created, every other entry kind
// (links included) only has its header read. Entry names that are absolute or climb with ".."
// fail the extraction before anything of them is written; with a Transactor, every path must also
// be one of its confined paths.
class VANTELDOWNLOADER_EXPORT TarExtractor : public QObject
{
    Q_OBJECT

public:
    explicit TarExtractor(Transactor *transactor = nullptr, QObject *parent = nullptr);

    // `outDir` ends with a separator. False on a malformed stream or an unwritable entry.
    bool extract(QIODevice *source, const QString &outDir);

signals:
    // Bytes consumed so far, in whole 512-byte blocks.
    void progress(qint64 done);

private:
    bool _createDirectory(const QString &path) const;
    QIODevice *_createFile(const QString &path) const;

    QPointer<Transactor> m_transactor;
};

} // namespace Vantel
