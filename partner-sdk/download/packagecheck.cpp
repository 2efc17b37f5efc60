/*
 * Fetches a small configuration file from a server folder, takes the package name and MD5 from it,
 * then downloads the package and compares its digest. CheckPackage() drives the sequence and uses
 * DownloadFile() for both transfers, the configuration in memory mode and the package in file
 * mode. Each DownloadFile() call has its own InetManager and blocks until its transfer ends.
 */
#include "packagecheck.h"

#include "common/curlsupport.h"
#include "common/fileutil.h"
#include "common/inifile.h"
#include "common/sdklog.h"
#include "inetdownload.h"
#include "inetmanager.h"
#include "md5.h"

#include <cstdio>
#include <strings.h>
#include <unistd.h>

namespace PelkoZivivodeSDK {

namespace {
constexpr const char *kArea = "package";
}

PackageCheck::PackageCheck(SdkSettings settings)
    : m_settings(std::move(settings))
{
}

bool PackageCheck::DownloadFile(const std::string &address, const std::string &localPath, int port, bool fileMode)
{
    InetManager manager(m_settings.caFile);
    if (!manager.open())
        return false;
    InetDownload *task = manager.createTask();
    if (!task)
        return false;
    const std::string tmp = localPath + ".tmp";
    task->setAddress(InetManager::normalizeUrl(address));
    task->setPort(port);
    task->setTargetFile(fileMode ? tmp : std::string());
    task->setResume(fileMode);
    bool ok = false;
    // The end is waited for only when the thread started. A failed transfer can leave the ".tmp"
    // file, from which a later call continues.
    if (task->start() && task->waitForEnd() == InetDownload::Finish) {
        if (fileMode) {
            // Both names are in the same folder, so the rename replaces an older file in one step
            // and `localPath` never shows a partial download.
            ok = std::rename(tmp.c_str(), localPath.c_str()) == 0;
            if (!ok)
                SdkLog::write(kArea, "cannot move " + tmp + " to " + localPath);
        } else {
            ok = task->saveBuffer(localPath);
        }
    }
    task->stop();
    manager.deleteTask(task);
    manager.close();
    return ok;
}

bool PackageCheck::CheckPackage(const std::string &folder, const char *base)
{
    std::string server = base && *base ? std::string(base) : m_settings.packageBase;
    if (!server.empty() && server.back() != '/')
        server += '/';
    const std::string dir = folder.empty() || folder.back() == '/' ? folder : folder + '/';
    if (!dir.empty() && !FileUtil::makePath(dir)) {
        SdkLog::write(kArea, "cannot create " + dir);
        return false;
    }

    const std::string configPath = dir + kConfigName;
    if (!DownloadFile(server + kConfigName, configPath, 80, false)) {
        SdkLog::write(kArea, std::string("no ") + kConfigName + ": the package cannot be checked");
        return false;
    }
    // The file is needed only for this parse and is removed at once. If reading fails, the text
    // holds no MD5 and the check ends below.
    std::string text;
    FileUtil::readFile(configPath, text);
    ::unlink(configPath.c_str());
    const IniFile config = IniFile::parse(text);

    std::string package = config.lookup("Main", "PkgName", std::string());
    if (package.empty())
        package = kDefaultPackage;
    // The name comes from the server and is appended to the local folder, so it must not lead
    // elsewhere.
    if (!FileUtil::isPlainName(package)) {
        SdkLog::write(kArea, "refused package name \"" + package + "\": not a plain file name");
        return false;
    }
    // Text after the first 32 characters is dropped; a shorter value is refused before the package
    // is downloaded.
    const std::string expected = config.lookup("Main", "MD5", std::string()).substr(0, 32);
    if (expected.size() != 32) {
        SdkLog::write(kArea, std::string(kConfigName) + " names no MD5 for " + package);
        return false;
    }

    const std::string packagePath = dir + package;
    // Only the address carries the escaped name; the local file keeps the plain one.
    if (!DownloadFile(server + CurlSupport::escape(package), packagePath, 80, true))
        return false;
    const std::string actual = Md5::ofFile(packagePath);
    // ofFile() gives lower-case digits while the configuration may use capitals, so case is
    // ignored. An unreadable package counts as a mismatch.
    if (actual.empty() || strcasecmp(actual.c_str(), expected.c_str()) != 0) {
        SdkLog::write(kArea, package + " does not match its MD5; deleted");
        ::unlink(packagePath.c_str());
        return false;
    }
    return true;
}

} // namespace PelkoZivivodeSDK
