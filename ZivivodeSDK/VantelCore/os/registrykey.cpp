/*
 * Maps registry-style key paths to INI files and reads, writes or removes single values in them.
 * The constructor does all the path work once and leaves a file, a group and a validity flag,
 * which the value calls check before they touch the disk. Each of those calls opens its own
 * settings object, so no open file is shared between them. Writes are synced before returning,
 * which lets their result tell whether the file was really written.
 */
#include "registrykey.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSettings>
#include <QStringList>

namespace VantelSDK {

Q_LOGGING_CATEGORY(lcRegistry, "VantelSDK.Core.RegistryKey")

namespace {

bool isPlainName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

bool isWord(const QString &part, const char *word)
{
    return part.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

QString settingsKey(const QString &group, const QString &name)
{
    // Group "Sub/Key" and name "Path" give "Sub/Key/Path"; an empty group gives just "Path",
    // without a leading slash.
    return group.isEmpty() ? name : group + QLatin1Char('/') + name;
}

} // namespace

RegistryKey::RegistryKey(const QString &keyPath, const QString &root)
{
    // Doubled, leading and trailing backslashes vanish here, so they never produce empty names.
    const QStringList parts = keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    int i = 0;
    // The prefixes are optional and dropped, so the same key under HKCU and HKLM ends in the same
    // file. "HKLM\Software\Acme\Tool\A\B" leaves Acme as vendor, Tool as product and "A/B" as
    // group.
    if (i < parts.size()
        && (isWord(parts.at(i), "HKEY_CURRENT_USER") || isWord(parts.at(i), "HKEY_LOCAL_MACHINE")
            || isWord(parts.at(i), "HKCU") || isWord(parts.at(i), "HKLM")))
        ++i;
    if (i < parts.size() && isWord(parts.at(i), "Software"))
        ++i;
    if (i < parts.size() && isWord(parts.at(i), "Wow6432Node"))
        ++i;
    // Returning early leaves the key invalid, as m_valid is set only once the file is known.
    if (i >= parts.size() || !isPlainName(parts.at(i)))
        return;
    const QString base = root.isEmpty() ? defaultRoot() : root;
    const QString vendor = parts.at(i++);
    if (i >= parts.size()) {
        m_file = base + QLatin1Char('/') + vendor + QStringLiteral(".conf");
        m_valid = true;
        return;
    }
    const QString product = parts.at(i++);
    if (!isPlainName(product))
        return;
    for (; i < parts.size(); ++i) {
        // "/" separates groups inside the file, so a subkey "A/B" would be mistaken for B below A.
        if (parts.at(i).contains(QLatin1Char('/')))
            return;
        m_group = settingsKey(m_group, parts.at(i));
    }
    m_file = base + QLatin1Char('/') + vendor + QLatin1Char('/') + product + QStringLiteral(".conf");
    m_valid = true;
}

QString RegistryKey::defaultRoot()
{
    const QString root = qEnvironmentVariable("ZIVIVODE_REGISTRY_ROOT");
    if (!root.isEmpty())
        return root;
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative folder is ignored, since it would depend on the current directory.
    if (config.startsWith(QLatin1Char('/')))
        return config;
    return QDir::homePath() + QStringLiteral("/.config");
}

bool RegistryKey::isValueName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

QString RegistryKey::value(const QString &name, bool *found) const
{
    // Set first, so that every early return reports the value as missing.
    if (found)
        *found = false;
    if (!m_valid || !isValueName(name) || !QFileInfo::exists(m_file))
        return QString();
    const QSettings settings(m_file, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        qCWarning(lcRegistry).noquote() << "Cannot read" << m_file;
        return QString();
    }
    // A missing key gives an invalid variant, while a stored empty text gives a valid one; `found`
    // rests on this difference.
    const QVariant stored = settings.value(settingsKey(m_group, name));
    if (!stored.isValid())
        return QString();
    if (found)
        *found = true;
    // An unquoted text with commas reads back as a list.
    if (stored.type() == QVariant::StringList)
        return stored.toStringList().join(QLatin1Char(','));
    return stored.toString();
}

bool RegistryKey::setValue(const QString &name, const QString &value)
{
    if (!m_valid || !isValueName(name)) {
        qCWarning(lcRegistry).noquote() << "No registry file for the value" << name;
        return false;
    }
    if (!QDir().mkpath(QFileInfo(m_file).absolutePath())) {
        qCWarning(lcRegistry).noquote() << "Cannot create the folder of" << m_file;
        return false;
    }
    QSettings settings(m_file, QSettings::IniFormat);
    settings.setValue(settingsKey(m_group, name), value);
    // setValue() changes only memory; syncing writes now, so that the status below covers the
    // write as well.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        qCWarning(lcRegistry).noquote() << "Cannot write" << m_file;
        return false;
    }
    return true;
}

bool RegistryKey::removeValue(const QString &name)
{
    if (!m_valid || !isValueName(name))
        return false;
    if (!QFileInfo::exists(m_file))
        return true;
    QSettings settings(m_file, QSettings::IniFormat);
    const QString key = settingsKey(m_group, name);
    // Nothing to remove counts as success, but only if the file could be read: a failed read also
    // shows no key.
    if (!settings.contains(key))
        return settings.status() == QSettings::NoError;
    settings.remove(key);
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        qCWarning(lcRegistry).noquote() << "Cannot write" << m_file;
        return false;
    }
    return true;
}

} // namespace VantelSDK
