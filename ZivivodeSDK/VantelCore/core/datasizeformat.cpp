#include "core/datasizeformat.h"

#include <cmath>

namespace VantelSDK {

QString DataSizeFormat::format(qint64 bytes, const QLocale &locale)
{
    // The power of 1024 below the count: log2 / 10, from the highest bit set.
    const quint64 magnitude = bytes < 0 ? 0 - quint64(bytes) : quint64(bytes);
    int power = 0;
    for (quint64 rest = magnitude >> 10; rest != 0 && power < 6; rest >>= 10)
        ++power;
    const QString number = power == 0 ? locale.toString(bytes)
                                      : locale.toString(double(bytes) / std::pow(1024.0, power), 'f', 1);
    switch (power) {
    case 0:
        return tr("%1 bytes").arg(number);
    case 1:
        return tr("%1 kB").arg(number);
    case 2:
        return tr("%1 MB").arg(number);
    case 3:
        return tr("%1 GB").arg(number);
    case 4:
        return tr("%1 TB").arg(number);
    case 5:
        return tr("%1 PB").arg(number);
    default:
        return tr("%1 EB").arg(number);
    }
}

} // namespace VantelSDK
