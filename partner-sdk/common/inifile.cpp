/*
 * Reads INI text into sections of raw key and value pairs, and offers two ways to use them. Plain
 * lookup compares names without case and strips one pair of quotes, leaving escapes alone. The
 * settings path decodes escapes into a flat map, and the reverse direction groups such a map into
 * sections and encodes it again. Parsing itself decodes nothing, so both readings start from the
 * same stored text. Escaping works on UTF-16 units, because the format writes characters as unit
 * numbers.
 */
#include "inifile.h"

#include "textconv.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <strings.h>

namespace PelkoZivivodeSDK {

namespace {

std::string trim(const std::string &s)
{
    std::size_t b = 0;
    std::size_t e = s.size();
    // The cast matters: isspace is undefined for negative values, which bytes above 0x7F have
    // where char is signed.
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return s.substr(b, e - b);
}

bool equalsNoCase(const std::string &a, const std::string &b)
{
    return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

const char kHex[] = "0123456789ABCDEF";

// Returns -1 for anything but a hex digit, so callers use it both as a test and as a conversion.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Names and values keep every character, a leading U+FEFF too.
constexpr TextConv::ByteOrderMark kKeep = TextConv::ByteOrderMark::Keep;

void appendHex(std::string &out, unsigned value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%x", value);
    out += buffer;
}

} // namespace

// Never fails: lines that are neither a header nor a key with "=" are dropped. A repeated header
// adds another section of the same name instead of merging.
IniFile IniFile::parse(const std::string &text)
{
    IniFile ini;
    ini.m_sections.push_back(Section()); // lines before the first header
    std::size_t pos = 0;
    // When the last line has no newline, end is the text size and pos becomes one more, which ends
    // the loop. Empty text still makes one pass, over an empty line.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        line = trim(line);
        // A byte order mark is removed only before the first header or entry; left in place, it
        // would keep "[" from being the first character of a header.
        if (ini.m_sections.size() == 1 && ini.m_sections[0].entries.empty() && line.compare(0, 3, "\xEF\xBB\xBF") == 0)
            line = line.substr(3);
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line[0] == '[') {
            // A header without "]" takes the rest of the line as its name.
            const std::size_t close = line.find(']');
            Section section;
            section.name = trim(line.substr(1, close == std::string::npos ? std::string::npos : close - 1));
            ini.m_sections.push_back(section);
            continue;
        }
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        // Splits at the first "=", so "a=b=c" gives key "a" and value "b=c". A literal "=" in a
        // settings key is written as %3D by escapeKey.
        ini.m_sections.back().entries.emplace_back(trim(line.substr(0, eq)), trim(line.substr(eq + 1)));
    }
    return ini;
}

// The first match in file order wins. When a section lacks the key, later sections of the same
// name are searched too.
std::string IniFile::lookup(const std::string &section, const std::string &key, const std::string &fallback) const
{
    for (const Section &s : m_sections) {
        if (!equalsNoCase(s.name, section))
            continue;
        for (const auto &entry : s.entries) {
            if (!equalsNoCase(entry.first, key))
                continue;
            std::string value = entry.second;
            // The size check keeps a lone quote character from being taken as both ends of a pair.
            if (value.size() >= 2 && ((value.front() == '"' && value.back() == '"') || (value.front() == '\'' && value.back() == '\'')))
                value = value.substr(1, value.size() - 2);
            return value;
        }
    }
    return fallback;
}

std::string IniFile::escapeKey(const std::string &key)
{
    // Keys are UTF-8 here; the format writes "/" as "\", keeps [A-Za-z0-9_.-] and writes the rest
    // as %XX (Latin-1) or %UXXXX (other UTF-16 units).
    const std::u16string wide = TextConv::toUtf16(key, kKeep);
    std::string out;
    // Works per UTF-16 unit, so a character beyond U+FFFF becomes two %U escapes. U+00E9 is
    // written %E9 and U+20AC is written %U20AC.
    for (char16_t ch : wide) {
        if (ch == '/') {
            out += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_'
                   || ch == '-' || ch == '.') {
            out += char(ch);
        } else if (ch <= 0xFF) {
            out += '%';
            out += kHex[ch / 16];
            out += kHex[ch % 16];
        } else {
            out += "%U";
            // Takes four bits at a time from the top, which always gives four digits, as
            // unescapeKey expects.
            for (int shift = 12; shift >= 0; shift -= 4)
                out += kHex[(ch >> shift) & 0xF];
        }
    }
    return out;
}

// Reverses escapeKey, and also accepts raw UTF-8 text between the escapes.
std::string IniFile::unescapeKey(const std::string &raw)
{
    std::u16string out;
    std::size_t i = 0;
    while (i < raw.size()) {
        const char c = raw[i];
        if (c == '\\') {
            out += u'/';
            ++i;
        } else if (c == '%') {
            // "%UXXXX" or "%XX"; any other "%", a last one too, stands for itself.
            if (i + 5 < raw.size() && raw[i + 1] == 'U' && hexValue(raw[i + 2]) >= 0 && hexValue(raw[i + 3]) >= 0
                && hexValue(raw[i + 4]) >= 0 && hexValue(raw[i + 5]) >= 0) {
                out += char16_t((hexValue(raw[i + 2]) << 12) | (hexValue(raw[i + 3]) << 8) | (hexValue(raw[i + 4]) << 4)
                                | hexValue(raw[i + 5]));
                i += 6;
            } else if (i + 2 < raw.size() && hexValue(raw[i + 1]) >= 0 && hexValue(raw[i + 2]) >= 0) {
                out += char16_t((hexValue(raw[i + 1]) << 4) | hexValue(raw[i + 2]));
                i += 3;
            } else {
                out += u'%';
                ++i;
            }
        } else {
            // A run of raw bytes: UTF-8 text.
            std::size_t j = i;
            // The whole run is converted at once, because a multi-byte character cut into single
            // bytes could not be decoded.
            while (j < raw.size() && raw[j] != '\\' && raw[j] != '%')
                ++j;
            out += TextConv::toUtf16(raw.substr(i, j - i), kKeep);
            i = j;
        }
    }
    return TextConv::toUtf8(out, kKeep);
}

std::string IniFile::escapeValue(const std::string &text)
{
    std::string value = text;
    // A leading "@" marks special values such as @ByteArray(...), so plain text beginning with it
    // gets a second one, which unescapeValue removes again.
    if (!value.empty() && value[0] == '@')
        value.insert(0, "@");
    const std::u16string wide = TextConv::toUtf16(value, kKeep);
    std::string out;
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    for (char16_t ch : wide) {
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        // A hex digit right after a numeric escape would be read as part of it. U+00E9 followed by
        // "a" is therefore written \xe9\x61, and the flag stays set so that a further digit is
        // escaped too. Units from 0x80 up are tested as 0, since cutting U+0141 to a char would
        // give "A".
        if (escapeNextIfDigit && hexValue(char(ch < 0x80 ? ch : 0)) >= 0) {
            out += "\\x";
            appendHex(out, ch);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
        // The reader takes up to three octal digits, so a "1" written directly after \0 would turn
        // the pair into the character 1.
        case 0: out += "\\0"; escapeNextIfDigit = true; break;
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\v': out += "\\v"; break;
        case '"':
        case '\\':
            out += '\\';
            out += char(ch);
            break;
        default:
            // Everything outside printable ASCII becomes a hex escape, so the written value is
            // pure ASCII.
            if (ch <= 0x1F || ch >= 0x7F) {
                out += "\\x";
                appendHex(out, ch);
                escapeNextIfDigit = true;
            } else {
                out += char(ch);
            }
        }
    }
    // Spaces at either end need quotes because parse trims the value; the quotes shield them.
    if (needsQuotes || (!out.empty() && (out.front() == ' ' || out.back() == ' ')))
        out = '"' + out + '"';
    return out;
}

std::string IniFile::unescapeValue(const std::string &raw)
{
    std::u16string out;
    std::string pending; // raw bytes, decoded as UTF-8 when a unit or the end follows
    // Raw bytes are collected and decoded together, so that multi-byte UTF-8 characters stay
    // whole.
    auto flush = [&] {
        out += TextConv::toUtf16(pending, kKeep);
        pending.clear();
    };
    // Flushes first, so that text before an escape lands ahead of the escaped unit.
    auto unit = [&](char32_t u) {
        flush();
        out += char16_t(u);
    };
    bool inQuotes = false;
    std::size_t i = 0;
    while (i < raw.size()) {
        const char c = raw[i++];
        // Unescaped quotes are dropped wherever they stand: a"b"c reads as abc.
        if (c == '"') {
            inQuotes = !inQuotes;
            continue;
        }
        if (c != '\\') {
            pending += c;
            continue;
        }
        // A backslash at the very end has nothing to escape and is dropped.
        if (i >= raw.size())
            break;
        const char e = raw[i++];
        switch (e) {
        case 'a': unit('\a'); break;
        case 'b': unit('\b'); break;
        case 'f': unit('\f'); break;
        case 'n': unit('\n'); break;
        case 'r': unit('\r'); break;
        case 't': unit('\t'); break;
        case 'v': unit('\v'); break;
        case 'x': {
            char32_t v = 0;
            // Takes as many hex digits as follow and keeps the low 16 bits: \x12345 yields 0x2345.
            while (i < raw.size() && hexValue(raw[i]) >= 0)
                v = ((v << 4) | char32_t(hexValue(raw[i++]))) & 0xFFFF;
            unit(v);
            break;
        }
        default:
            if (e >= '0' && e <= '7') {
                char32_t v = char32_t(e - '0');
                int digits = 1;
                // At most three octal digits, counting the one already read: \101 gives 65, the
                // letter A.
                while (i < raw.size() && raw[i] >= '0' && raw[i] <= '7' && digits < 3) {
                    v = (v << 3) | char32_t(raw[i++] - '0');
                    ++digits;
                }
                unit(v);
            } else {
                pending += e; // \" \\ \' \? and unknown escapes stand for the character itself
            }
        }
    }
    flush();
    std::string value = TextConv::toUtf8(out, kKeep);
    // Must be tested before the special forms, so that text written as "@@ByteArray(x)" comes back
    // as the literal "@ByteArray(x)".
    if (value.compare(0, 2, "@@") == 0)
        return value.substr(1);
    // The prefix is 11 characters and the closing bracket one more: "@ByteArray(abc)" has 15, so 3
    // are kept.
    if (value.compare(0, 11, "@ByteArray(") == 0 && value.back() == ')')
        return value.substr(11, value.size() - 12);
    if (value == "@Invalid()")
        return std::string();
    return value;
}

// Section [Official] with key 7\AppID becomes "Official/7/AppID". When a key occurs twice the
// later entry wins, unlike in lookup.
std::map<std::string, std::string> IniFile::toSettingsMap() const
{
    std::map<std::string, std::string> values;
    for (const Section &s : m_sections) {
        std::string prefix;
        if (!s.name.empty() && !equalsNoCase(s.name, "General")) {
            // [General] holds keys without a group, so a group really called General is stored as
            // [%General] and gets its prefix here.
            prefix = equalsNoCase(s.name, "%General") ? std::string("General") : unescapeKey(s.name);
            prefix += '/';
        }
        for (const auto &entry : s.entries)
            values[prefix + unescapeKey(entry.first)] = unescapeValue(entry.second);
    }
    return values;
}

std::string IniFile::fromSettingsMap(const std::map<std::string, std::string> &values)
{
    // Grouped like QSettings writes them: the first key part names the section.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> sections;
    for (const auto &kv : values) {
        // Only the first slash separates the section: "Official/7/AppID" goes to [Official] as
        // "7/AppID", and escapeKey writes the remaining slash as a backslash.
        const std::size_t slash = kv.first.find('/');
        const std::string section = slash == std::string::npos ? std::string() : kv.first.substr(0, slash);
        const std::string key = slash == std::string::npos ? kv.first : kv.first.substr(slash + 1);
        sections[section].emplace_back(key, kv.second);
    }
    std::string out;
    auto writeSection = [&](const std::string &header, const std::vector<std::pair<std::string, std::string>> &entries) {
        if (!out.empty())
            out += '\n';
        out += '[' + header + "]\n";
        for (const auto &e : entries)
            out += escapeKey(e.first) + '=' + escapeValue(e.second) + '\n';
    };
    // Keys without a group have the empty section name and are written first, under [General]. The
    // rest follow in the map's sorted order, so equal maps give equal text.
    auto general = sections.find(std::string());
    if (general != sections.end())
        writeSection("General", general->second);
    for (const auto &s : sections) {
        if (s.first.empty())
            continue;
        writeSection(s.first == "General" ? std::string("%General") : escapeKey(s.first), s.second);
    }
    return out;
}

} // namespace PelkoZivivodeSDK
