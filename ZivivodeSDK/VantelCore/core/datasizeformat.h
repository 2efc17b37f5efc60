#pragma once

#include "vantelcore_export.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QtGlobal>

namespace VantelSDK {

// Byte counts as the interface shows them: in steps of 1024, with one decimal from kB on
// ("52.8 MB"), the number written as `locale` writes numbers ("52,8" in German) and the unit as the
// interface language abbreviates it (translated texts of this class).
class VANTELCORE_EXPORT DataSizeFormat
{
    Q_DECLARE_TR_FUNCTIONS(DataSizeFormat)

public:
    static QString format(qint64 bytes, const QLocale &locale);
};

} // namespace VantelSDK
