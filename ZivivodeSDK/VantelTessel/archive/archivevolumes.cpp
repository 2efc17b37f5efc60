#include "archive/archivevolumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

#include <sys/stat.h>

namespace Vantel {

bool ArchiveVolumes::collect(const QString &archive, QStringList *volumes, QString *error, bool *refused)
{
    if (refused)
        *refused = false;
    static const QRegularExpression splitName(QStringLiteral("\\.[^./]+\\.([0-9]+)$"));
    const QRegularExpressionMatch match = splitName.match(archive);
    volumes->clear();
    if (!match.hasMatch()) {
        volumes->append(archive);
        return true;
    }

    const QFileInfo info(archive);
    const int width = match.captured(1).size();
    const QString base = info.absoluteFilePath().left(info.absoluteFilePath().size() - width - 1);
    const QString baseName = QFileInfo(base).fileName();
    const QRegularExpression volumeName(QStringLiteral("^") + QRegularExpression::escape(baseName)
                                        + QStringLiteral("\\.([0-9]+)$"));

    QMap<qulonglong, QString> numbered;
    // Every kind of entry, so that a link or a folder named like a volume is seen and refused
    // rather than taken for a gap.
    const QFileInfoList files = QDir(info.absolutePath())
                                    .entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo &file : files) {
        const QRegularExpressionMatch m = volumeName.match(file.fileName());
        if (!m.hasMatch())
            continue;
        struct stat st;
        if (::lstat(QFile::encodeName(file.absoluteFilePath()).constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
            if (error)
                *error = QStringLiteral("Volume is not a regular file: ") + file.absoluteFilePath();
            if (refused)
                *refused = true;
            volumes->clear();
            return false;
        }
        numbered.insert(m.captured(1).toULongLong(), file.absoluteFilePath());
    }

    qulonglong expected = 1;
    for (auto it = numbered.cbegin(); it != numbered.cend(); ++it, ++expected) {
        if (it.key() != expected)
            break;
        volumes->append(it.value());
    }
    if (numbered.isEmpty() || qulonglong(volumes->size()) != qulonglong(numbered.size())) {
        if (error)
            *error = QStringLiteral("Missing volume: ") + base + QLatin1Char('.')
                + QString::number(expected).rightJustified(width, QLatin1Char('0'));
        volumes->clear();
        return false;
    }
    return true;
}

} // namespace Vantel
