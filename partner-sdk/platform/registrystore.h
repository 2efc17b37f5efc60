#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace PelkoZivivodeSDK {

// Registry keys as per-user INI files (the same mapping as the launcher's own registry values):
//
//   [HKEY_LOCAL_MACHINE\ | HKEY_CURRENT_USER\ | HKLM\ | HKCU\] [Software\ [Wow6432Node\]] Vendor\Product\Sub\Key
//     -> file  <root>/Vendor/Product.conf    (a path of only "Vendor": <root>/Vendor.conf)
//     -> keys  "Sub/Key/<value name>"        (values of Vendor\Product itself: top-level keys)
//
// <root> is $ZIVIVODE_REGISTRY_ROOT, else $XDG_CONFIG_HOME, else ~/.config. The file is in the Qt
// settings INI format (QSettings(file, QSettings::IniFormat) reads the same keys), written
// atomically under a QLockFile-compatible "<file>.lock". Vendor and product are single names: a
// path whose vendor or product is empty, ".", ".." or holds "/" maps to nothing and fails.
class RegistryStore
{
public:
    explicit RegistryStore(std::string root = defaultRoot());

    static std::string defaultRoot();
    const std::string &root() const { return m_root; }

    struct Location
    {
        bool valid = false;
        std::string file;   // the INI file
        std::string group;  // key prefix inside it, "" or "Sub/Key"
    };
    Location locate(const std::string &keyPath) const;

    // A value of the key; `found` tells an empty value from an absent one.
    std::string read(const std::string &keyPath, const std::string &valueName, bool *found = nullptr) const;
    // Writes several values of one key in one atomic file update.
    bool write(const std::string &keyPath, const std::vector<std::pair<std::string, std::string>> &values,
               std::string *error = nullptr);
    bool removeValue(const std::string &keyPath, const std::string &valueName);

    // Names of the key's direct sub-keys, sorted.
    std::vector<std::string> subKeys(const std::string &keyPath) const;
    bool keyExists(const std::string &keyPath) const;
    // Deletes the key's values; refused (false) while the key has sub-keys or does not exist.
    bool removeKey(const std::string &keyPath);

private:
    std::map<std::string, std::string> load(const std::string &file) const;
    bool update(const std::string &file, const std::function<bool(std::map<std::string, std::string> &)> &change,
                std::string *error);

    std::string m_root;
};

} // namespace PelkoZivivodeSDK
