/*
 * Keeps the game entries and the autostart file that the platform client and the games share. Root
 * and channel, guarded by the mutex, select the branch in which games are listed, counted, written
 * and removed, so they must be set before those calls. Finding a game and changing its path both
 * go through ListGames, which checks the game files on disk and may delete entries on the way.
 * Text is UTF-16 in the interface and UTF-8 in the store.
 */
#include "platformregistry.h"

#include "common/fileutil.h"
#include "common/sdklog.h"
#include "common/textconv.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace PelkoZivivodeSDK {

namespace {

constexpr const char *kArea = "registry";
constexpr std::size_t kRootMaxChars = 255;
constexpr std::size_t kChannelMaxChars = 63;

// The integer the C runtime reads from text: blanks, an optional sign, digits; anything else is 0.
long long leadingInteger(const std::u16string &text)
{
    const std::string narrow = TextConv::toUtf8(text);
    // strtoll sets errno only on failure, so an older ERANGE would otherwise be mistaken for its
    // own.
    errno = 0;
    const long long value = std::strtoll(narrow.c_str(), nullptr, 10);
    if (errno == ERANGE)
        return value; // clamped to the range of long long
    // "9999999999" fits long long and is cut to INT_MAX here, while a number of thirty digits has
    // already returned as the long long limit and so sorts after it.
    return std::clamp<long long>(value, INT_MIN, INT_MAX);
}

// A game file is definitely gone only when its folder is there and the file is not; an absent
// folder may be a drive that is not mounted, an unreadable one a matter of rights.
bool definitelyMissing(const std::string &path)
{
    // A relative path would be looked up from the current folder, so its absence proves nothing
    // about the game.
    if (path.empty() || path[0] != '/')
        return false;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        return false;
    // Only ENOENT says that the name is not there. Other errors, such as a refused search
    // permission, leave the question open, and the entry must then survive.
    if (errno != ENOENT)
        return false;
    struct stat dir {};
    // With /games/a present and /games/a/run gone the result is true; with /games/a gone as well
    // it is false.
    return ::stat(FileUtil::dirName(path).c_str(), &dir) == 0 && S_ISDIR(dir.st_mode);
}

bool readable(const std::string &path)
{
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), R_OK) == 0;
}

// An Exec= value: the program in double quotes with the desktop-entry escapes.
std::string desktopExec(const std::string &program)
{
    std::string out = "\"";
    for (char c : program) {
        if (c == '\\') {
            out += "\\\\\\\\"; // four: the string escape, then the quoting escape
            continue;
        }
        // Two backslashes are written before the character: reading the file's string leaves one,
        // and reading the quoted argument uses that one up. A dollar sign in a path thus reaches
        // the program unchanged.
        if (c == '"' || c == '`' || c == '$')
            out += "\\\\";
        // A single percent sign starts a field code in Exec, so a literal one is doubled.
        if (c == '%') {
            out += "%%";
            continue;
        }
        // A line break would end the Exec line and turn the rest of the path into a line of its
        // own, so it is dropped.
        if (c == '\n' || c == '\r')
            continue;
        out += c;
    }
    return out + '"';
}

} // namespace

PlatformRegistry::PlatformRegistry(RegistryStore store)
    : m_store(std::move(store))
{
}

void PlatformRegistry::setRootAndChannel(const char16_t *root, const char16_t *channel)
{
    if (!root || !channel)
        return;
    // Both texts change under one lock. The readers root() and channel() take the same mutex,
    // which is not recursive, so neither may be called while it is held.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_root = std::u16string(root).substr(0, kRootMaxChars);
    m_channel = std::u16string(channel).substr(0, kChannelMaxChars);
}

std::u16string PlatformRegistry::root() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_root;
}

std::u16string PlatformRegistry::channel() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_channel;
}

std::string PlatformRegistry::keyPath(const std::u16string &subKey) const
{
    return std::string(kRootKey) + '\\' + TextConv::toUtf8(subKey);
}

std::string PlatformRegistry::gameKey(const std::u16string &gameIdText) const
{
    // With root "A", channel "7" and id "42" the key is HKEY_LOCAL_MACHINE\A\7\42.
    return keyPath(root() + u"\\" + channel() + u"\\" + gameIdText);
}

std::u16string PlatformRegistry::ReadRegistryString(const std::string &rootKey, const std::u16string &subKey,
                                                    const std::u16string &valueName) const
{
    const std::string key = rootKey + '\\' + TextConv::toUtf8(subKey);
    const std::u16string value = TextConv::toUtf16(m_store.read(key, TextConv::toUtf8(valueName)));
    // The terminator counts too: 1023 characters need exactly 2048 bytes and pass, while 1024 need
    // 2050 and are read as empty, not cut.
    if ((value.size() + 1) * sizeof(char16_t) > kValueBufferBytes) {
        SdkLog::write(kArea, "value " + TextConv::toUtf8(valueName) + " of " + key + " is longer than "
                                 + std::to_string(kValueBufferBytes / 2 - 1) + " characters; read as empty");
        return std::u16string();
    }
    return value;
}

std::u16string PlatformRegistry::installDir() const
{
    return ReadRegistryString(kRootKey, kPlatformRoot, u"InstallDir");
}

bool PlatformRegistry::RegisterGame(const GameEntry &entry)
{
    std::string error;
    // Serves new and changed entries alike. CurrentPosition is not among the values written, and
    // GameStatus is "1" each time.
    const bool ok = m_store.write(gameKey(entry.appId),
                                  {{"AppID", TextConv::toUtf8(entry.appId)},
                                   {"GameName", TextConv::toUtf8(entry.gameName)},
                                   {"GamePath", TextConv::toUtf8(entry.gamePath)},
                                   {"GameStatus", "1"}},
                                  &error);
    if (!ok)
        SdkLog::write(kArea, "cannot register game " + TextConv::toUtf8(entry.appId) + ": " + error);
    return ok;
}

// Listing can change the store. A readable game file puts the entry in the list, a file known to
// be gone removes the entry, and an unclear case leaves it stored but unlisted.
std::vector<GameEntry> PlatformRegistry::ListGames()
{
    std::vector<GameEntry> games;
    const std::string channelKey = keyPath(root() + u"\\" + channel());
    for (const std::string &name : m_store.subKeys(channelKey)) {
        const std::string key = channelKey + '\\' + name;
        GameEntry entry;
        entry.appId = TextConv::toUtf16(m_store.read(key, "AppID"));
        entry.gameName = TextConv::toUtf16(m_store.read(key, "GameName"));
        entry.gamePath = TextConv::toUtf16(m_store.read(key, "GamePath"));
        entry.currentPosition = TextConv::toUtf16(m_store.read(key, "CurrentPosition"));
        const std::string path = TextConv::toUtf8(entry.gamePath);
        if (readable(path)) {
            games.push_back(entry);
            continue;
        }
        if (definitelyMissing(path)) {
            SdkLog::write(kArea, "game " + name + ": " + path + " is gone; its entry is removed");
            // The key's own name stands in when no AppID is stored, so that the path does not end
            // at the channel.
            m_store.removeKey(gameKey(entry.appId.empty() ? TextConv::toUtf16(name) : entry.appId));
        } else {
            SdkLog::write(kArea, "game " + name + ": " + (path.empty() ? std::string("no path") : path)
                                     + " cannot be read now; left out of the list, entry kept");
        }
    }
    return games;
}

std::size_t PlatformRegistry::gameCount() const
{
    // Counts keys without looking at the files, so the number can be higher than the length of
    // ListGames().
    return m_store.subKeys(keyPath(root() + u"\\" + channel())).size();
}

std::vector<GameEntry> PlatformRegistry::SortGamesByPosition(std::vector<GameEntry> games)
{
    // Positions compare as numbers, so "9" comes before "10". Empty or non-numeric text counts as
    // 0, and equal positions keep their incoming order.
    std::stable_sort(games.begin(), games.end(), [](const GameEntry &a, const GameEntry &b) {
        return leadingInteger(a.currentPosition) < leadingInteger(b.currentPosition);
    });
    return games;
}

std::string PlatformRegistry::FindGamePath(int32_t gameId)
{
    // Ids are compared as text, so a stored "007" does not match game 7.
    const std::u16string id = TextConv::toUtf16(std::to_string(gameId));
    for (const GameEntry &entry : ListGames()) {
        if (entry.appId == id)
            return TextConv::toUtf8(entry.gamePath);
    }
    return std::string();
}

bool PlatformRegistry::SetGamePath(int32_t gameId, const char *path)
{
    if (!path)
        return false;
    const std::u16string id = TextConv::toUtf16(std::to_string(gameId));
    // The entry is a copy, changed and then written back whole. A game whose current file cannot
    // be read is not in the list, so its path cannot be changed here and the result is false.
    for (GameEntry entry : ListGames()) {
        if (entry.appId != id)
            continue;
        entry.gamePath = TextConv::toUtf16(path);
        return RegisterGame(entry);
    }
    return false;
}

bool PlatformRegistry::RemoveGame(const std::u16string &gameIdText)
{
    // An empty id would build a path that names the channel and no game.
    if (gameIdText.empty())
        return false;
    return m_store.removeKey(gameKey(gameIdText));
}

std::string PlatformRegistry::autostartFile() const
{
    return m_store.root() + "/autostart/PelkoSkyhall.desktop";
}

bool PlatformRegistry::AddToRun()
{
    const std::string program = TextConv::toUtf8(installDir());
    if (program.empty())
        return false;
    const std::string entry = "[Desktop Entry]\nType=Application\nName=PelkoSkyhall\nExec=" + desktopExec(program)
        + "\nX-GNOME-Autostart-enabled=true\n";
    std::string error;
    const std::string file = autostartFile();
    // The folder has to exist before the file can be written, so it is created first, and the
    // write is skipped if that fails.
    if (!FileUtil::makePath(FileUtil::dirName(file)) || !FileUtil::writeAtomically(file, entry, &error)) {
        SdkLog::write(kArea, "cannot write " + file + ": " + error);
        return false;
    }
    return true;
}

bool PlatformRegistry::RemoveFromRun()
{
    // Also false when there is no such file, so a second removal in a row reports false.
    return ::unlink(autostartFile().c_str()) == 0;
}

} // namespace PelkoZivivodeSDK
