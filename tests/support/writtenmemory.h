#pragma once

#include <QString>

#include <cstddef>

namespace ZivivodeTest {

// Memory the calling thread has written whole, to show whether a start of a program copied the
// process: a copy (fork) leaves every page of the caller's write-protected, so that the caller's
// next write to each page faults; a start that lends its memory to the new process leaves none.
class WrittenMemory
{
public:
    explicit WrittenMemory(std::size_t size = 64 << 20);
    ~WrittenMemory();
    WrittenMemory(const WrittenMemory &) = delete;
    WrittenMemory &operator=(const WrittenMemory &) = delete;

    bool isValid() const { return m_memory != nullptr; }
    long pages() const { return m_pages; }
    // The calling thread's page faults while it writes each page of the memory again.
    long faultsRewriting();
    // The same after a copy of the process has been made and has ended: what a copy shows.
    long faultsAfterFork();
    // "<faults> faults on <pages> pages"
    QString describe(long faults) const;
    // Whether `faults` show a copy of the process.
    bool showsACopy(long faults) const { return faults >= m_pages / 2; }

private:
    void *m_memory = nullptr;
    std::size_t m_size;
    long m_pages = 0;
    char m_value = 1;
};

} // namespace ZivivodeTest
