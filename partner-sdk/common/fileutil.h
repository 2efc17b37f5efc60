#pragma once

#include <cstdint>
#include <string>

namespace PelkoZivivodeSDK {
namespace FileUtil {

// Creates `path` and its missing parents (mode 0755, or 0700 when `privateFolder`).
bool makePath(const std::string &path, bool privateFolder = false);

// Writes `data` to a temporary file beside `path`, flushes it and renames it over `path`.
// On failure `path` is left as it was and `error` says why.
bool writeAtomically(const std::string &path, const std::string &data, std::string *error = nullptr);

// The whole file; false when it cannot be read (ENOENT gives `missing`).
bool readFile(const std::string &path, std::string &data, bool *missing = nullptr);

std::string dirName(const std::string &path);
std::string baseName(const std::string &path);

// True for a single name that stays inside its folder: not empty, no "/", not "." or "..".
bool isPlainName(const std::string &name);

// Bytes free for an unprivileged user on the file system holding `path` (or its nearest existing
// parent); -1 when unknown.
int64_t freeSpace(const std::string &path);

// The folder of the file that holds this library (or the program it is linked into).
std::string moduleDir();

// The running program's own path (/proc/self/exe).
std::string executablePath();

} // namespace FileUtil
} // namespace PelkoZivivodeSDK
