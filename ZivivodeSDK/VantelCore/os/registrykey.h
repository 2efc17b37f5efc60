#pragma once

#include "vantelcore_export.h"

#include <QString>

namespace VantelSDK {

// One key of the per-user registry. Registry keys live in INI files under the user's config folder:
//
//   [HKEY_CURRENT_USER\ | HKCU\ | HKEY_LOCAL_MACHINE\ | HKLM\] [Software\ [Wow6432Node\]] Vendor\Product\Sub\Key
//     -> file  <root>/Vendor/Product.conf    (a path of only "Vendor": <root>/Vendor.conf)
//     -> keys  "Sub/Key/<value name>"        (values of Vendor\Product itself: top-level keys, [General])
//
// <root> is $ZIVIVODE_REGISTRY_ROOT, else $XDG_CONFIG_HOME, else ~/.config. The files are in Qt's
// settings INI format, written atomically under "<file>.lock"; the partner SDK maps its registry
// tree the same way. Vendor and product are single names: a path whose vendor or product is empty,
// "." or "..", or holds "/", names no file, so nothing outside the root is ever read or written.
// Value names are single names too (no "/" or "\").
class VANTELCORE_EXPORT RegistryKey
{
public:
    // An empty `root` means defaultRoot().
    explicit RegistryKey(const QString &keyPath, const QString &root = QString());

    static QString defaultRoot();

    // Whether the path names a file; an invalid key reads nothing and writes fail.
    bool isValid() const { return m_valid; }
    QString filePath() const { return m_file; }
    // The key prefix inside the file: "" or "Sub/Key".
    QString group() const { return m_group; }

    // The value `name` as text; `found` tells an empty value from a missing one.
    QString value(const QString &name, bool *found = nullptr) const;
    // Writes one value, creating the folder and the file when needed; false (logged) on failure.
    bool setValue(const QString &name, const QString &value);
    // Removes one value; false when it cannot be written (a missing value is removed already).
    bool removeValue(const QString &name);

private:
    static bool isValueName(const QString &name);

    bool m_valid = false;
    QString m_file;
    QString m_group;
};

} // namespace VantelSDK
