#pragma once

#include "zivivodeapp_export.h"

#include <QObject>
#include <QString>

// Finds, once at construction, the country of the user's regional settings and hands it to the
// settings store as the system region: a lower-case two-letter country code, empty when the
// settings name none. The country is the territory written in the locale name that the system
// locale is read from (LC_ALL, else LC_NUMERIC, else LANG); it is never guessed from the language.
class ZIVIVODEAPP_EXPORT SystemRegionsController : public QObject
{
    Q_OBJECT

public:
    explicit SystemRegionsController(QObject *parent = nullptr);

    // The locale name of the environment: the first non-empty of LC_ALL, LC_NUMERIC and LANG.
    static QString systemLocaleName();
    // The territory of a locale name "language[_TERRITORY][.codeset][@modifier]" in lower case;
    // empty when it names none ("C", "POSIX", "en") or not two letters.
    static QString regionOfLocaleName(const QString &localeName);
};
