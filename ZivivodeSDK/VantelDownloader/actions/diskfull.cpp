/*
 * Recognises a full disk from an errno value and words the message for the player. The message
 * names the disk, the file and, when it is known, the space the given kind of work needs.
 */
#include "actions/diskfull.h"

#include "core/datasizeformat.h"
#include "os/vutils.h"

#include <QDir>
#include <QLocale>
#include <QStorageInfo>

#include <cerrno>

namespace Vantel {

bool DiskFull::isNoSpace(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

QString DiskFull::message(Work work, const QString &file, qint64 needed)
{
    // The file may not exist yet, so the disk is looked up through the nearest directory that
    // does.
    const QString disk = QStorageInfo(VantelSDK::VUtils::getFirstExistingDir(file)).rootPath();
    const QString shownDisk = VantelSDK::VUtils::isolatedPath(QDir::toNativeSeparators(disk));
    const QString shownFile = VantelSDK::VUtils::isolatedPath(QDir::toNativeSeparators(file));
    if (needed <= 0) {
        // This text is looked up in the translation context of ExtractAction, not in that of this
        // class; under another context its existing translations would not be found.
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
    // The three values go in with one call, so a "%3" inside a path is left as it is and not
    // replaced by the size.
    return text.arg(shownDisk, shownFile, VantelSDK::DataSizeFormat::format(needed, QLocale()));
}

} // namespace Vantel
