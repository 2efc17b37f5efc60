#include "writtenmemory.h"

#include <cstring>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ZivivodeTest {

namespace {

// One byte written in each page, without a sanitizer's instrumentation: its shadow memory is not
// written, so that the faults counted are those of the memory itself.
#if defined(__clang__)
__attribute__((disable_sanitizer_instrumentation))
#else
__attribute__((no_sanitize("address", "thread")))
#endif
void writeEachPage(volatile char *memory, std::size_t size, std::size_t page, char value)
{
    for (std::size_t offset = 0; offset < size; offset += page)
        memory[offset] = value;
}

} // namespace

WrittenMemory::WrittenMemory(std::size_t size)
    : m_size(size)
{
    void *memory = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return;
    // One fault a page, not one a huge page.
    if (::madvise(memory, size, MADV_NOHUGEPAGE) != 0) {
        ::munmap(memory, size);
        return;
    }
    m_memory = memory;
    m_pages = long(size / std::size_t(::sysconf(_SC_PAGESIZE)));
    std::memset(m_memory, m_value, m_size);
}

WrittenMemory::~WrittenMemory()
{
    if (m_memory)
        ::munmap(m_memory, m_size);
}

long WrittenMemory::faultsRewriting()
{
    rusage before{};
    rusage after{};
    ::getrusage(RUSAGE_THREAD, &before);
    writeEachPage(static_cast<char *>(m_memory), m_size, m_size / std::size_t(m_pages), ++m_value);
    ::getrusage(RUSAGE_THREAD, &after);
    return after.ru_minflt - before.ru_minflt;
}

long WrittenMemory::faultsAfterFork()
{
    const pid_t copy = ::fork();
    if (copy == 0)
        ::_exit(0);
    if (copy < 0)
        return -1;
    while (::waitpid(copy, nullptr, 0) < 0 && errno == EINTR) {
    }
    return faultsRewriting();
}

QString WrittenMemory::describe(long faults) const
{
    return QStringLiteral("%1 faults on %2 pages").arg(faults).arg(m_pages);
}

} // namespace ZivivodeTest
