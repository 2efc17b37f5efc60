#pragma once

#include "registrystore.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace PelkoZivivodeSDK {

// One game's entry in the platform's tree.
struct GameEntry
{
    std::u16string appId;
    std::u16string gameName;
    std::u16string gamePath;
    std::u16string currentPosition;
};

// The tree the platform client and the games share: the client's InstallDir under the root key,
// and one key per game below "<root>\<channel>\<game id>". Stored through RegistryStore; the
// autostart value is an XDG autostart entry "<config>/autostart/PelkoSkyhall.desktop".
class PlatformRegistry
{
public:
    static constexpr const char *kRootKey = "HKEY_LOCAL_MACHINE";
    static constexpr const char16_t *kPlatformRoot = u"SOFTWARE\\Wow6432Node\\PelkoGame\\PelkoSkyhall";
    // A value needs its terminator within 2048 bytes of UTF-16.
    static constexpr std::size_t kValueBufferBytes = 2048;

    explicit PlatformRegistry(RegistryStore store = RegistryStore());

    // Both are set together; a null text changes nothing.
    void setRootAndChannel(const char16_t *root, const char16_t *channel);
    std::u16string root() const;
    std::u16string channel() const;

    // The value's text; empty when the key or value is absent or the value does not fit the buffer.
    std::u16string ReadRegistryString(const std::string &rootKey, const std::u16string &subKey,
                                      const std::u16string &valueName) const;
    bool RegisterGame(const GameEntry &entry);
    std::vector<GameEntry> ListGames();
    std::size_t gameCount() const;
    static std::vector<GameEntry> SortGamesByPosition(std::vector<GameEntry> games);
    std::string FindGamePath(int32_t gameId);
    bool SetGamePath(int32_t gameId, const char *path);
    bool RemoveGame(const std::u16string &gameIdText);
    bool AddToRun();
    bool RemoveFromRun();

    // The platform client's executable, empty when not published.
    std::u16string installDir() const;
    std::string autostartFile() const;

    RegistryStore &store() { return m_store; }

private:
    std::string keyPath(const std::u16string &subKey) const;
    std::string gameKey(const std::u16string &gameIdText) const;

    RegistryStore m_store;
    mutable std::mutex m_mutex; // guards root and channel
    std::u16string m_root;
    std::u16string m_channel;
};

} // namespace PelkoZivivodeSDK
