#include "regions/systemregionscontroller.h"

#include "core/vapplication.h"
#include "settings/sdksettings.h"

#include <QRegularExpression>

SystemRegionsController::SystemRegionsController(QObject *parent)
    : QObject(parent)
{
    const QString region = regionOfLocaleName(systemLocaleName());
    qInfo().noquote() << "System region: " + region;
    VantelSDK::VApplication::instance().settingsManager()->setSystemRegion(region);
}

QString SystemRegionsController::systemLocaleName()
{
    for (const char *variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

QString SystemRegionsController::regionOfLocaleName(const QString &localeName)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z]{2,3}_([A-Za-z]{2})(?:[.@]|$)"));
    const QRegularExpressionMatch match = pattern.match(localeName);
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}
