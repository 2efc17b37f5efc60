// refuse-folder-locks program [arguments]: runs the program on a computer whose file systems refuse
// every folder lock (folderlockfilter.h), e.g. `refuse-folder-locks scripts/run` to drive the
// launcher with a game library as on NFS without its lock service.

#include "folderlockfilter.h"

#include <cstdio>

#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s program [arguments]\n", argv[0]);
        return 2;
    }
    if (!ZivivodeTest::refuseFolderLocks()) {
        std::perror("seccomp");
        return 1;
    }
    ::execvp(argv[1], argv + 1);
    std::perror(argv[1]);
    return 127;
}
