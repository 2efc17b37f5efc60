#pragma once

#include "common/sdksettings.h"

#include <string>

namespace PelkoZivivodeSDK {

// The platform's setup package, fetched with its configuration "pelko_config.ini" ([Main] PkgName
// and MD5) into a local folder and accepted only when its MD5 matches the configuration's.
class PackageCheck
{
public:
    static constexpr const char *kConfigName = "pelko_config.ini";
    static constexpr const char *kDefaultPackage = "PelkoSkyhall_Setup.exe";

    // The default server folder and the TLS settings come from the SDK's settings.
    explicit PackageCheck(SdkSettings settings = SdkSettings::load());

    // True when the configuration and the package were downloaded and the digests match. The
    // package name must be a plain file name; a package that does not match is deleted.
    // `base`: the server folder ("http://host/Pelko/test/"); null: the configured one.
    bool CheckPackage(const std::string &folder, const char *base);

    // One download to `localPath`: in file mode through "<localPath>.tmp", continued from its size,
    // and renamed into place when complete; in memory mode written once complete.
    bool DownloadFile(const std::string &address, const std::string &localPath, int port, bool fileMode);

private:
    SdkSettings m_settings;
};

} // namespace PelkoZivivodeSDK
