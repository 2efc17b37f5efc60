/*
 * Wraps POSIX file calls for creating folders, replacing and reading files, taking paths apart and
 * finding the program's own location. Failures come back as return values, not exceptions. The
 * path helpers work on text alone, and the free space and module folder lookups build on them.
 */
#include "fileutil.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace PelkoZivivodeSDK {
namespace FileUtil {

bool makePath(const std::string &path, bool privateFolder)
{
    if (path.empty())
        return false;
    const mode_t mode = privateFolder ? 0700 : 0755;
    std::string partial;
    std::size_t pos = 0;
    while (pos != std::string::npos) {
        // Searching from pos + 1 skips a leading slash: "/a/b" yields "/a" and then "/a/b", where
        // find returns npos and ends the loop.
        pos = path.find('/', pos + 1);
        partial = path.substr(0, pos);
        if (partial.empty())
            continue;
        // An existing entry is accepted here whatever its kind; the stat at the end rejects a path
        // that is not a folder.
        if (::mkdir(partial.c_str(), mode) != 0 && errno != EEXIST)
            return false;
    }
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool writeAtomically(const std::string &path, const std::string &data, std::string *error)
{
    auto fail = [&](const char *what) {
        if (error)
            *error = std::string(what) + ": " + std::strerror(errno);
        return false;
    };
    // The temporary file sits beside the target because rename cannot cross file systems. mkstemp
    // writes the chosen name back into tmpl.
    std::string tmpl = path + ".XXXXXX";
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0)
        return fail("cannot create a temporary file");
    ::fchmod(fd, 0644);
    std::size_t written = 0;
    // write may take only part of the data, so the loop goes on from the count already written.
    while (written < data.size()) {
        const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // close and unlink may change errno, which fail still needs for its message.
            const int saved = errno;
            ::close(fd);
            ::unlink(tmpl.c_str());
            errno = saved;
            return fail("cannot write");
        }
        written += std::size_t(n);
    }
    // The data is flushed before the rename, so the final name does not come to stand for contents
    // that were never written out.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const int saved = errno;
        ::unlink(tmpl.c_str());
        errno = saved;
        return fail("cannot flush");
    }
    // rename swaps the file in one step: a reader opening the path gets the old file or the new
    // one, never a mixture.
    if (::rename(tmpl.c_str(), path.c_str()) != 0) {
        const int saved = errno;
        ::unlink(tmpl.c_str());
        errno = saved;
        return fail("cannot replace");
    }
    return true;
}

// Clears data first; after a read error it may still hold the part read so far, so callers must
// check the result.
bool readFile(const std::string &path, std::string &data, bool *missing)
{
    data.clear();
    if (missing)
        *missing = false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (missing)
            *missing = errno == ENOENT;
        return false;
    }
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        data.append(buffer, std::size_t(n));
    }
    ::close(fd);
    return true;
}

// "a/b" gives "a", "/x" gives "/", and a name without a slash gives ".".
std::string dirName(const std::string &path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string baseName(const std::string &path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool isPlainName(const std::string &name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos
        && name.find('\0') == std::string::npos;
}

int64_t freeSpace(const std::string &path)
{
    std::string probe = path.empty() ? std::string(".") : path;
    // Climbs to the parent while the path does not exist. dirName returns "/" and "." unchanged,
    // which ends the climb when nothing is left above.
    for (int i = 0; i < 64; ++i) {
        struct statvfs vfs {};
        if (::statvfs(probe.c_str(), &vfs) == 0)
            return int64_t(vfs.f_bavail) * int64_t(vfs.f_frsize);
        if (errno != ENOENT && errno != ENOTDIR)
            return -1;
        const std::string parent = dirName(probe);
        if (parent == probe)
            return -1;
        probe = parent;
    }
    return -1;
}

std::string moduleDir()
{
    Dl_info info {};
    // Asks the loader which file contains this very function, which is the shared library when the
    // code is built into one.
    if (::dladdr(reinterpret_cast<void *>(&moduleDir), &info) == 0 || !info.dli_fname)
        return dirName(executablePath());
    char resolved[PATH_MAX];
    if (::realpath(info.dli_fname, resolved))
        return dirName(resolved);
    return dirName(info.dli_fname);
}

std::string executablePath()
{
    char buffer[PATH_MAX];
    // readlink adds no terminating zero, so the string is built from the returned length.
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return std::string();
    return std::string(buffer, std::size_t(n));
}

} // namespace FileUtil
} // namespace PelkoZivivodeSDK
