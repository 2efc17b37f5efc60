/*
 * Turns registry-style key paths into INI files and reads, changes and deletes values in them. An
 * operation on a key first asks locate() for a file and a group, and gives up when the location is
 * not valid. Reads load the whole file into a sorted map without taking the lock and look values
 * up as "group/name". Changes hand a callback to update(), which locks, loads, applies the
 * callback and writes the result back. The object holds only the root folder, so nothing is cached
 * between calls.
 */
#include "registrystore.h"

#include "common/fileutil.h"
#include "common/inifile.h"
#include "common/lockfile.h"
#include "common/sdklog.h"

#include <cstdlib>
#include <strings.h>

namespace PelkoZivivodeSDK {

namespace {

// Empty segments are dropped, so leading, trailing and doubled backslashes do not matter: "\A\\B\"
// gives "A" and "B".
std::vector<std::string> splitPath(const std::string &path)
{
    std::vector<std::string> parts;
    std::string current;
    for (char c : path) {
        if (c == '\\') {
            if (!current.empty())
                parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        parts.push_back(current);
    return parts;
}

bool is(const std::string &a, const char *b)
{
    return strcasecmp(a.c_str(), b) == 0;
}

// An empty group means the product's own key, whose values sit at the top level without a leading
// slash.
std::string fullKey(const std::string &group, const std::string &name)
{
    return group.empty() ? name : group + '/' + name;
}

} // namespace

RegistryStore::RegistryStore(std::string root)
    : m_root(std::move(root))
{
}

std::string RegistryStore::defaultRoot()
{
    // A variable that is set but empty counts as unset, here and for HOME below.
    if (const char *r = std::getenv("ZIVIVODE_REGISTRY_ROOT"); r && *r)
        return r;
    // A relative XDG_CONFIG_HOME is ignored, since the root would then depend on the working
    // directory.
    if (const char *x = std::getenv("XDG_CONFIG_HOME"); x && *x == '/')
        return x;
    const char *home = std::getenv("HOME");
    return std::string(home && *home ? home : "/tmp") + "/.config";
}

// Skips the optional prefixes without regard to case, then takes vendor, product and group as
// spelled. "HKLM\Software\V\P\A\B" gives "<root>/V/P.conf" with the group "A/B". The hive is
// dropped, so HKLM and HKCU paths share one file. On failure `file` and `group` may already be
// filled in, so callers must test `valid` first.
RegistryStore::Location RegistryStore::locate(const std::string &keyPath) const
{
    Location location;
    std::vector<std::string> parts = splitPath(keyPath);
    std::size_t i = 0;
    if (i < parts.size()
        && (is(parts[i], "HKEY_LOCAL_MACHINE") || is(parts[i], "HKEY_CURRENT_USER") || is(parts[i], "HKLM")
            || is(parts[i], "HKCU")))
        ++i;
    if (i < parts.size() && is(parts[i], "Software"))
        ++i;
    if (i < parts.size() && is(parts[i], "Wow6432Node"))
        ++i;
    if (i >= parts.size() || !FileUtil::isPlainName(parts[i]))
        return location;
    const std::string vendor = parts[i++];
    if (i >= parts.size()) {
        location.file = m_root + '/' + vendor + ".conf";
        location.valid = true;
        return location;
    }
    const std::string product = parts[i++];
    if (!FileUtil::isPlainName(product))
        return location;
    location.file = m_root + '/' + vendor + '/' + product + ".conf";
    for (; i < parts.size(); ++i) {
        // The slash separates levels inside the file, so a segment holding one would be mistaken
        // for two nested keys.
        if (parts[i].find('/') != std::string::npos)
            return location;
        location.group = fullKey(location.group, parts[i]);
    }
    location.valid = true;
    return location;
}

std::map<std::string, std::string> RegistryStore::load(const std::string &file) const
{
    // An unreadable file gives an empty map, which callers cannot tell from a file without values.
    std::string text;
    if (!FileUtil::readFile(file, text))
        return {};
    return IniFile::parse(text).toSettingsMap();
}

// The read-modify-write cycle behind each change. `change` edits the loaded map and returns false
// to leave the file unwritten, which is reported as a failure.
bool RegistryStore::update(const std::string &file,
                           const std::function<bool(std::map<std::string, std::string> &)> &change, std::string *error)
{
    // The lock file lies in the same folder as the INI file, so the folder has to exist before
    // locking.
    if (!FileUtil::makePath(FileUtil::dirName(file))) {
        if (error)
            *error = "cannot create the folder of " + file;
        return false;
    }
    LockFile lock(file + ".lock");
    if (!lock.lock()) {
        if (error)
            *error = "cannot lock " + file;
        return false;
    }
    // Load only once the lock is held; a map read earlier could overwrite what another process has
    // just stored.
    std::map<std::string, std::string> values = load(file);
    if (!change(values)) {
        if (error)
            *error = "nothing to change";
        return false;
    }
    return FileUtil::writeAtomically(file, IniFile::fromSettingsMap(values), error);
}

std::string RegistryStore::read(const std::string &keyPath, const std::string &valueName, bool *found) const
{
    if (found)
        *found = false;
    const Location location = locate(keyPath);
    // A name with a slash would reach into a sub-key: "A/v" read from the key itself is the value
    // "v" of its sub-key "A".
    if (!location.valid || valueName.find('/') != std::string::npos)
        return std::string();
    const auto values = load(location.file);
    const auto it = values.find(fullKey(location.group, valueName));
    if (it == values.end())
        return std::string();
    if (found)
        *found = true;
    return it->second;
}

bool RegistryStore::write(const std::string &keyPath, const std::vector<std::pair<std::string, std::string>> &values,
                          std::string *error)
{
    const Location location = locate(keyPath);
    if (!location.valid) {
        if (error)
            *error = "no file for the key " + keyPath;
        return false;
    }
    // All names are checked before the file is touched, so one bad name means that none of the
    // values is stored.
    for (const auto &v : values) {
        if (v.first.empty() || v.first.find('/') != std::string::npos) {
            if (error)
                *error = "bad value name \"" + v.first + '"';
            return false;
        }
    }
    return update(location.file, [&](std::map<std::string, std::string> &all) {
        // If a name occurs twice in `values`, the later entry wins.
        for (const auto &v : values)
            all[fullKey(location.group, v.first)] = v.second;
        return true;
    }, error);
}

bool RegistryStore::removeValue(const std::string &keyPath, const std::string &valueName)
{
    const Location location = locate(keyPath);
    if (!location.valid || valueName.find('/') != std::string::npos)
        return false;
    return update(location.file, [&](std::map<std::string, std::string> &all) {
        // Erasing nothing returns false, so removing an absent value fails without rewriting the
        // file.
        return all.erase(fullKey(location.group, valueName)) > 0;
    }, nullptr);
}

std::vector<std::string> RegistryStore::subKeys(const std::string &keyPath) const
{
    std::vector<std::string> names;
    const Location location = locate(keyPath);
    if (!location.valid)
        return names;
    // The trailing slash keeps siblings apart: the prefix "Sub/" does not match "Sub2/x".
    const std::string prefix = location.group.empty() ? std::string() : location.group + '/';
    for (const auto &kv : load(location.file)) {
        if (kv.first.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::size_t slash = kv.first.find('/', prefix.size());
        if (slash == std::string::npos)
            continue; // a value of the key itself
        const std::string name = kv.first.substr(prefix.size(), slash - prefix.size());
        // Comparing with the last name is enough to drop duplicates, because the map is sorted and
        // keys sharing a prefix are adjacent. "A/x", "A/y" and "B/z" give "A" and "B".
        if (names.empty() || names.back() != name)
            names.push_back(name);
    }
    return names;
}

// A key exists only through values stored in it or below it. With an empty group the prefix is
// empty too, so any value in the file counts.
bool RegistryStore::keyExists(const std::string &keyPath) const
{
    const Location location = locate(keyPath);
    if (!location.valid)
        return false;
    const std::string prefix = location.group.empty() ? std::string() : location.group + '/';
    for (const auto &kv : load(location.file)) {
        if (kv.first.compare(0, prefix.size(), prefix) == 0)
            return true;
    }
    return false;
}

bool RegistryStore::removeKey(const std::string &keyPath)
{
    const Location location = locate(keyPath);
    // An empty group stands for the whole file, which this method does not clear.
    if (!location.valid || location.group.empty())
        return false;
    // With no sub-keys left, the prefix match below can hit only the key's own values.
    if (!subKeys(keyPath).empty())
        return false;
    const std::string prefix = location.group + '/';
    return update(location.file, [&](std::map<std::string, std::string> &all) {
        bool removed = false;
        for (auto it = all.begin(); it != all.end();) {
            if (it->first.compare(0, prefix.size(), prefix) == 0) {
                // erase() returns the next element; incrementing the erased iterator would be
                // invalid.
                it = all.erase(it);
                removed = true;
            } else {
                ++it;
            }
        }
        return removed;
    }, nullptr);
}

} // namespace PelkoZivivodeSDK
