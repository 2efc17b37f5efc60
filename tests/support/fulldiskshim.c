/* A library preloaded into a program (LD_PRELOAD) under which every write to a file of one name
 * fails with ENOSPC, as on a full disk: ZIVIVODE_FULL_DISK_AT names the file by its last path
 * component. The program itself runs unchanged otherwise; used for the 7-Zip console program,
 * whose writes no seam of the launcher reaches. */

#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

/* Descriptors from this number up are not tracked, and writes to them go through. */
#define MAX_FDS 4096

/* One flag per descriptor: set when a file is opened, read by the writing functions, cleared on
   close. */
static char failing[MAX_FDS];

/* Compares the whole last component: with "a.txt" in the variable, "/tmp/a.txt" matches and
   "/tmp/ba.txt" does not. Nothing matches while the variable is unset or empty. */
static int matches(const char *path)
{
    const char *name = getenv("ZIVIVODE_FULL_DISK_AT");
    if (!name || !*name || !path)
        return 0;
    const char *last = strrchr(path, '/');
    return strcmp(last ? last + 1 : path, name) == 0;
}

/* Stores 0 as well as 1, so a reused number does not inherit the flag of an earlier file. A failed
   open's -1 passes through. */
static int noted(int fd, const char *path)
{
    if (fd >= 0 && fd < MAX_FDS)
        failing[fd] = (char)matches(path);
    return fd;
}

/* Sets errno itself, so callers just return -1. */
static int full(int fd)
{
    if (fd >= 0 && fd < MAX_FDS && failing[fd]) {
        errno = ENOSPC;
        return 1;
    }
    return 0;
}

typedef int (*OpenFn)(const char *, int, ...);
typedef int (*OpenAtFn)(int, const char *, int, ...);
typedef int (*CreatFn)(const char *, mode_t);
typedef int (*CloseFn)(int);
typedef ssize_t (*WriteFn)(int, const void *, size_t);
typedef ssize_t (*PwriteFn)(int, const void *, size_t, off_t);
typedef ssize_t (*WritevFn)(int, const struct iovec *, int);
typedef int (*TruncateFn)(int, off_t);

/* RTLD_NEXT finds the definition after this library's; a plain lookup could return the wrapper and
   recurse. Each function keeps its own pointer, looked up on its first call. */
#define REAL(name, type) static type real = 0; if (!real) real = (type)dlsym(RTLD_NEXT, name)

static mode_t modeOf(int flags, va_list args)
{
    return (flags & (O_CREAT | O_TMPFILE)) ? (mode_t)va_arg(args, int) : 0;
}

int open(const char *path, int flags, ...)
{
    REAL("open", OpenFn);
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    /* Opening a matching file succeeds; the failure comes with the first write. */
    return noted(real(path, flags, mode), path);
}

/* A symbol of its own, which programs built for large files call, so it needs its own wrapper. */
int open64(const char *path, int flags, ...)
{
    REAL("open64", OpenFn);
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    return noted(real(path, flags, mode), path);
}

/* `dirfd` plays no part in the match, since only the last component of the path counts. */
int openat(int dirfd, const char *path, int flags, ...)
{
    REAL("openat", OpenAtFn);
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    return noted(real(dirfd, path, flags, mode), path);
}

int openat64(int dirfd, const char *path, int flags, ...)
{
    REAL("openat64", OpenAtFn);
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    return noted(real(dirfd, path, flags, mode), path);
}

int creat(const char *path, mode_t mode)
{
    REAL("creat", CreatFn);
    return noted(real(path, mode), path);
}

int creat64(const char *path, mode_t mode)
{
    REAL("creat64", CreatFn);
    return noted(real(path, mode), path);
}

int close(int fd)
{
    REAL("close", CloseFn);
    /* Cleared before the real close: afterwards another thread could be given the same number, and
       its new flag would be lost. */
    if (fd >= 0 && fd < MAX_FDS)
        failing[fd] = 0;
    return real(fd);
}

ssize_t write(int fd, const void *data, size_t size)
{
    REAL("write", WriteFn);
    /* Fails whole: no part of the data reaches the file. */
    return full(fd) ? -1 : real(fd, data, size);
}

ssize_t pwrite(int fd, const void *data, size_t size, off_t offset)
{
    REAL("pwrite", PwriteFn);
    return full(fd) ? -1 : real(fd, data, size, offset);
}

ssize_t pwrite64(int fd, const void *data, size_t size, off_t offset)
{
    REAL("pwrite64", PwriteFn);
    return full(fd) ? -1 : real(fd, data, size, offset);
}

ssize_t writev(int fd, const struct iovec *vectors, int count)
{
    REAL("writev", WritevFn);
    return full(fd) ? -1 : real(fd, vectors, count);
}

int ftruncate(int fd, off_t length)
{
    REAL("ftruncate", TruncateFn);
    /* Growing a file takes space; shrinking it never fails for want of it. */
    if (length > 0 && full(fd))
        return -1;
    return real(fd, length);
}
