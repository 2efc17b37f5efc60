#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace PelkoZivivodeSDK {

// INI text as sections of "key=value" lines, in file order. Two readings of the same text:
// - plain lookups in the Windows manner (`lookup`): section and key matched without regard to
//   case, the value trimmed and one pair of surrounding quotes removed;
// - the settings reading (`toSettingsMap`/`fromSettingsMap`): one flat map of keys such as
//   "Official/7/AppID", with the escapes of the Qt settings INI format, so that this file and one
//   written by QSettings(IniFormat) read the same on both sides.
class IniFile
{
public:
    struct Section
    {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries; // raw key, raw value
    };

    static IniFile parse(const std::string &text);

    // The value of `key` in `section`, or `fallback` when either is absent.
    std::string lookup(const std::string &section, const std::string &key, const std::string &fallback) const;

    const std::vector<Section> &sections() const { return m_sections; }

    // Flat settings map: keys with "/" between groups; top-level keys stand in [General].
    std::map<std::string, std::string> toSettingsMap() const;
    static std::string fromSettingsMap(const std::map<std::string, std::string> &values);

    // The settings format's escapes, exposed for tests.
    static std::string escapeKey(const std::string &key);
    static std::string unescapeKey(const std::string &raw);
    static std::string escapeValue(const std::string &value);
    static std::string unescapeValue(const std::string &raw);

private:
    std::vector<Section> m_sections;
};

} // namespace PelkoZivivodeSDK
