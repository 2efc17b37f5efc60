#pragma once

#include <QByteArray>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct evp_md_ctx_st;

namespace Vantel {

// A message digest of OpenSSL's, fed piece by piece ("SHA512", "SHA256", ...).
class Digest
{
public:
    explicit Digest(const char *algorithm);
    ~Digest();

    Digest(const Digest &) = delete;
    Digest &operator=(const Digest &) = delete;

    // False when the algorithm is unknown or a step failed.
    bool isValid() const { return m_valid; }
    void update(const void *data, size_t size);
    // The raw digest; empty when a step failed. Ends the digest.
    QByteArray result();

private:
    struct ContextDeleter
    {
        void operator()(evp_md_ctx_st *context) const;
    };
    std::unique_ptr<evp_md_ctx_st, ContextDeleter> m_context;
    bool m_valid = false;
};

// A Digest fed on a thread of its own, so that hashing a large file overlaps writing it: update()
// hands over a copy of the data and returns at once unless several pieces are still waiting.
class BackgroundDigest
{
public:
    explicit BackgroundDigest(const char *algorithm);
    // Waits for the thread.
    ~BackgroundDigest();

    BackgroundDigest(const BackgroundDigest &) = delete;
    BackgroundDigest &operator=(const BackgroundDigest &) = delete;

    void update(const void *data, size_t size);
    // Waits for every piece handed over; empty when a step failed. Ends the digest.
    QByteArray result();

private:
    void run();
    void stop();

    Digest m_digest;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::vector<char>> m_pending;
    std::vector<std::vector<char>> m_spare;
    bool m_done = false;
    std::thread m_thread;
};

} // namespace Vantel
