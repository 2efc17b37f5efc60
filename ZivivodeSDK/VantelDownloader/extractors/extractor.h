#pragma once

#include "vanteldownloader_export.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace Vantel {

class Transactor;

// One extraction job of the ExtractorManager: picks the unpacker by archive type and unpacks the
// archive into the destination folder on the calling thread.
class VANTELDOWNLOADER_EXPORT Extractor : public QObject
{
    Q_OBJECT

public:
    // Archive types (only the numbers are used).
    enum Type { Zip = 0, TarGz = 1, Bz2 = 2, Tar = 3, TarBz2 = 4, SevenZip = 5 };

    Extractor(Transactor *transactor, int type, const QString &fileName, const QString &destination,
              QObject *parent = nullptr);

    // Runs the job; ends with success() or error().
    void start();
    bool hasFailed() const { return m_failed; }

signals:
    void onExtractProgress(qint64 done);
    void success();
    void error(QString desc);

private:
    bool _extractTar(QString *errorText);
    bool _extract7z(QString *errorText);
    void _restoreOldLauncher();

    QPointer<Transactor> m_transactor;
    int m_type;
    QString m_fileName;
    QString m_destination;
    bool m_failed = false;
};

} // namespace Vantel
