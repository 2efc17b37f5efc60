// Part of every test program. CTest runs each test through isolated-run, which gives it a fresh
// HOME, XDG and runtime folders, TMPDIR and working folder. A test program started by hand (from
// the source tree, say) re-runs itself through the same script before anything else happens, so
// that whatever it writes lands in that temporary folder and is removed with it.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <limits.h>
#include <unistd.h>

namespace {

__attribute__((constructor)) void runIsolated(int argc, char **argv, char ** /*environment*/)
{
    // Qt WebEngine adds force_s3tc_enable to the environment when a browser starts, while other
    // threads may read the environment (libsecret's D-Bus lookup); adding a variable reallocates
    // it under them. Set before any thread exists, the browser's write only replaces it.
    setenv("force_s3tc_enable", "true", 0);
    if (std::getenv("ZIVIVODE_TEST_ROOT"))
        return;
    // What CTest sets for every test.
    setenv("ZIVIVODE_SOURCE_DIR", ISOLATED_SOURCE_DIR, 0);
    setenv("ZIVIVODE_BINARY_DIR", ISOLATED_BINARY_DIR, 0);

    // The script changes the working folder, so the program is named by its absolute path.
    char self[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) {
        std::fputs("cannot find the test program's own path\n", stderr);
        std::_Exit(1);
    }
    self[length] = '\0';

    std::vector<char *> arguments;
    arguments.push_back(const_cast<char *>(ISOLATED_RUN));
#ifdef ISOLATED_MODE
    arguments.push_back(const_cast<char *>(ISOLATED_MODE));
#endif
    arguments.push_back(self);
    for (int i = 1; i < argc; ++i)
        arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    ::execv(ISOLATED_RUN, arguments.data());
    std::perror("cannot run " ISOLATED_RUN);
    std::_Exit(1);
}

} // namespace
