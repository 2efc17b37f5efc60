/*
 * Keeps the play time per game in an enciphered store that is opened in the constructor under the
 * file name storeName() derives from the user's name. Reads come from the store object, and a
 * write is followed by a sync to disk.
 */
#include "games/usersettings.h"

#include "crypto/cryptosettings.h"

#include <QCryptographicHash>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcUserSettings, "UserSettings")

const QString UserSettings::DefaultName = QStringLiteral("UserSettings");

namespace {

QString inGameTimeKey(qint64 gameId)
{
    return QStringLiteral("in_game_time_%1").arg(gameId);
}

} // namespace

UserSettings::UserSettings(const QString &name)
    : m_name(name.isEmpty() ? DefaultName : name)
    , m_settings(std::make_unique<VantelSDK::CryptoSettings>(storeName(name)))
{
}

UserSettings::~UserSettings() = default;

QString UserSettings::storeName(const QString &name)
{
    if (name.isEmpty())
        return DefaultName;
    const bool plain = !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QChar(0)) && name != QLatin1String(".") && name != QLatin1String("..");
    if (plain)
        return name;
    // The same name gives the same digest, so the store is found again at the next run: "42" stays
    // "42", while "a/b" becomes "user-" and 64 hex digits.
    return QStringLiteral("user-")
        + QString::fromLatin1(QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex());
}

qint64 UserSettings::inGameTime(qint64 gameId) const
{
    return m_settings->value(inGameTimeKey(gameId), 0).toLongLong();
}

void UserSettings::setInGameTime(qint64 gameId, qint64 msecs)
{
    m_settings->setValue(inGameTimeKey(gameId), msecs);
    m_settings->sync();
    // status() is known only after sync(), which does the writing.
    if (m_settings->status() != QSettings::NoError)
        qCWarning(lcUserSettings) << "Play time of game" << gameId << "could not be written to disk";
}
