/*
 * Converts loosely typed configuration values into a game type, a store link and a flat list of
 * buyable variants, and stores checked relative game paths in the SDK settings. The first three
 * keep no state of their own. The path function passes an entry through a check of its text and
 * then of the links it resolves to before it touches the settings, so a refused entry leaves them
 * as they were.
 */
#include "games/gameentry.h"

#include "utils/zivivodeutils.h"

#include "core/vapplication.h"
#include "settings/sdksettings.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>

Q_DECLARE_LOGGING_CATEGORY(lcGamesModel)

namespace GameEntry {

namespace {

const QLatin1String AutoRedeemMarker("action_open_key_auto_redeem");

// The nearest existing folder at or above `path`, resolved; empty when none exists.
QString canonicalExistingAncestor(QString path)
{
    // The game folder may not be there yet, and canonicalFilePath() gives nothing for a missing
    // path. With just /opt/app present, /opt/app/games/x is shortened to /opt/app/games and then
    // to /opt/app, which is resolved and returned.
    while (!path.isEmpty()) {
        const QFileInfo info(path);
        if (info.exists())
            return info.canonicalFilePath();
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0)
            return QString();
        path.truncate(slash);
    }
    return QString();
}

// Why a configured relative game path cannot be used; empty when it can.
QString refusal(const QString &path, const QString &root)
{
    // Tested on every platform, because QDir::isAbsolutePath() takes "C:/x" for a relative path on
    // Unix.
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (path.trimmed().isEmpty())
        return QStringLiteral("it is empty");
    if (path.contains(QChar(0)))
        return QStringLiteral("it holds a NUL character");
    if (QDir::isAbsolutePath(path) || path.startsWith(QLatin1Char('\\')) || drive.match(path).hasMatch())
        return QStringLiteral("it is absolute");
    // Both separators split the path, so "a\..\b" is caught even where a backslash is an ordinary
    // character. Whole steps are compared, so a folder named "a..b" passes.
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    if (path.split(separators).contains(QLatin1String("..")))
        return QStringLiteral("it climbs with \"..\"");
    // Cleaning drops "." steps and doubled slashes. The path "." becomes the root itself, which
    // lacks the trailing slash tested next and is refused.
    const QString joined = QDir::cleanPath(root + QLatin1Char('/') + path);
    if (!joined.startsWith(root + QLatin1Char('/')))
        return QStringLiteral("it is not inside the program folder");
    // A link on the way must not lead elsewhere.
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    if (!canonicalRoot.isEmpty()) {
        const QString reached = canonicalExistingAncestor(joined);
        // Reaching the root itself is fine: nothing of the path exists yet. If /opt/app/games is a
        // link to /data, the path games/x reaches /data and is refused.
        if (!reached.isEmpty() && reached != canonicalRoot && !reached.startsWith(canonicalRoot + QLatin1Char('/')))
            return QStringLiteral("it leads outside the program folder");
    }
    return QString();
}

} // namespace

Vantel::GameTypeWrapper::Type parseGameType(const QString &type)
{
    return type.toLower() == QLatin1String("web") ? Vantel::GameTypeWrapper::Web : Vantel::GameTypeWrapper::PC;
}

QString storeLink(const QString &text, bool *autoKeyRedeem)
{
    const int marker = text.indexOf(AutoRedeemMarker);
    *autoKeyRedeem = marker >= 0;
    if (marker < 0)
        return ZivivodeUtils::addHttpPrefix(text);
    // The colon after the marker is optional: "action_open_key_auto_redeem:42" and
    // "action_open_key_auto_redeem42" both give "42".
    int itemStart = marker + AutoRedeemMarker.size();
    if (itemStart < text.size() && text.at(itemStart) == QLatin1Char(':'))
        ++itemStart;
    return text.mid(itemStart);
}

QVariantList buyablePackages(const QVariantList &packages)
{
    QVariantList result;
    for (const QVariant &packageValue : packages) {
        const QVariantMap package = packageValue.toMap();
        const QString currency = package.value(QStringLiteral("default_currency")).toString();
        const QVariantList variants = package.value(QStringLiteral("drm")).toList();
        // A package with two matching variants yields two entries with the same sku.
        for (const QVariant &variantValue : variants) {
            const QVariantMap variant = variantValue.toMap();
            if (variant.value(QStringLiteral("name")).toString() != QLatin1String("DRM Free")
                || !variant.value(QStringLiteral("enabled")).toBool())
                continue;
            result.append(QVariantMap{
                {QStringLiteral("sku"), package.value(QStringLiteral("sku")).toString()},
                {QStringLiteral("item_id"), package.value(QStringLiteral("id")).toInt()},
                {QStringLiteral("price"), variant.value(QStringLiteral("prices")).toMap().value(currency).toString()},
                {QStringLiteral("currency"), currency},
            });
        }
    }
    return result;
}

int applyRelativeGamePaths(const QVariantList &entries, const QString &executable, const QString &programFolder)
{
    VantelSDK::SDKSettings *settings = VantelSDK::VApplication::instance().settingsManager();
    const QString root = QDir::cleanPath(programFolder);
    int refused = 0;
    for (const QVariant &value : entries) {
        const QVariantMap entry = value.toMap();
        const QString id = entry.value(QStringLiteral("id")).toString();
        QString regionCode = entry.value(QStringLiteral("region_code")).toString();
        if (regionCode == QLatin1String("default"))
            regionCode.clear();
        const QString path = entry.value(QStringLiteral("path")).toString();
        const QString reason = refusal(path, root);
        if (!reason.isEmpty()) {
            qCWarning(lcGamesModel).noquote()
                << QStringLiteral("Relative game path \"%1\" of game %2 refused: %3").arg(path, id, reason);
            ++refused;
            continue;
        }

        // Cleaning turns "games//x/" into "games/x", so the comparison with the stored path and
        // the search for the last slash below work on one spelling.
        const QString gamePath = root + QLatin1Char('/') + QDir::cleanPath(path);
        const qint64 gameId = id.toLongLong();
        // An unchanged path also keeps the stored temp path and installed flag, so a state
        // recorded since then is not overwritten.
        if (settings->gamePath(gameId, regionCode) == gamePath)
            continue;
        settings->setGamePath(gameId, regionCode, gamePath);
        // For /opt/app/games/x the temp path is /opt/app/games/update/.
        settings->setGameTempPath(gameId, regionCode,
                                  gamePath.left(gamePath.lastIndexOf(QLatin1Char('/'))) + QStringLiteral("/update/"));
        settings->setGameInstalled(gameId, regionCode, QFileInfo::exists(gamePath + QLatin1Char('/') + executable));
    }
    return refused;
}

} // namespace GameEntry
