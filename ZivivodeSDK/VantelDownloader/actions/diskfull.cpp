#include "actions/diskfull.h"

#include "os/vutils.h"

#include <QDir>
#include <QLocale>
#include <QStorageInfo>

#include <cerrno>
#include <cmath>

namespace Vantel {

bool DiskFull::isNoSpace(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

QString DiskFull::message(Work work, const QString &file, qint64 needed)
{
    const QString disk = QStorageInfo(VantelSDK::VUtils::getFirstExistingDir(file)).rootPath();
    const QString shownDisk = VantelSDK::VUtils::isolatedPath(QDir::toNativeSeparators(disk));
    const QString shownFile = VantelSDK::VUtils::isolatedPath(QDir::toNativeSeparators(file));
    if (needed <= 0) {
        return QCoreApplication::translate("Vantel::ExtractAction",
                                           "The disk mounted at %1 is full: the file %2 could not be written. Free "
                                           "some space on that disk.")
            .arg(shownDisk, shownFile);
    }
    QString text;
    switch (work) {
    case Work::Download:
        text = tr("The disk mounted at %1 is full: the file %2 could not be written. The download needs %3 of free "
                  "space on that disk. Free some space on that disk.");
        break;
    case Work::Unpack:
        text = tr("The disk mounted at %1 is full: the file %2 could not be written. The unpack needs %3 of free "
                  "space on that disk. Free some space on that disk.");
        break;
    case Work::Update:
        text = tr("The disk mounted at %1 is full: the file %2 could not be written. The update needs %3 of free "
                  "space on that disk. Free some space on that disk.");
        break;
    }
    return text.arg(shownDisk, shownFile, sizeText(needed));
}

QString DiskFull::sizeText(qint64 bytes)
{
    // The launcher's own format and unit texts.
    const QLocale locale;
    const quint64 magnitude = bytes < 0 ? 0 - quint64(bytes) : quint64(bytes);
    int power = 0;
    for (quint64 rest = magnitude >> 10; rest != 0 && power < 6; rest >>= 10)
        ++power;
    const QString number = power == 0 ? locale.toString(bytes)
                                      : locale.toString(double(bytes) / std::pow(1024.0, power), 'f', 1);
    switch (power) {
    case 0:
        return QCoreApplication::translate("DataSizeFormat", "%1 bytes").arg(number);
    case 1:
        return QCoreApplication::translate("DataSizeFormat", "%1 kB").arg(number);
    case 2:
        return QCoreApplication::translate("DataSizeFormat", "%1 MB").arg(number);
    case 3:
        return QCoreApplication::translate("DataSizeFormat", "%1 GB").arg(number);
    case 4:
        return QCoreApplication::translate("DataSizeFormat", "%1 TB").arg(number);
    case 5:
        return QCoreApplication::translate("DataSizeFormat", "%1 PB").arg(number);
    default:
        return QCoreApplication::translate("DataSizeFormat", "%1 EB").arg(number);
    }
}

} // namespace Vantel
