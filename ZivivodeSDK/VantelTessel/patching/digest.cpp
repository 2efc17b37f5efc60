#include "patching/digest.h"

#include <openssl/evp.h>

#include <cstring>

namespace Vantel {

namespace {

struct MdDeleter
{
    void operator()(EVP_MD *md) const { EVP_MD_free(md); }
};
using Md = std::unique_ptr<EVP_MD, MdDeleter>;

} // namespace

void Digest::ContextDeleter::operator()(evp_md_ctx_st *context) const
{
    EVP_MD_CTX_free(context);
}

Digest::Digest(const char *algorithm)
    : m_context(EVP_MD_CTX_new())
{
    // One fetch per process for SHA-512: fetching is far slower than hashing a small file.
    static const Md sha512(EVP_MD_fetch(nullptr, "SHA512", nullptr));
    Md other;
    const EVP_MD *md = sha512.get();
    if (std::strcmp(algorithm, "SHA512") != 0 || !md) {
        other.reset(EVP_MD_fetch(nullptr, algorithm, nullptr));
        md = other.get();
    }
    m_valid = md && m_context && EVP_DigestInit_ex(m_context.get(), md, nullptr) == 1;
}

Digest::~Digest() = default;

void Digest::update(const void *data, size_t size)
{
    if (m_valid && size > 0)
        m_valid = EVP_DigestUpdate(m_context.get(), data, size) == 1;
}

QByteArray Digest::result()
{
    if (!m_valid)
        return QByteArray();
    QByteArray digest(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned int length = 0;
    m_valid = EVP_DigestFinal_ex(m_context.get(), reinterpret_cast<unsigned char *>(digest.data()), &length) == 1;
    if (!m_valid)
        return QByteArray();
    digest.resize(int(length));
    return digest;
}

namespace {

// Pieces that may wait for the hashing thread before update() waits in turn.
constexpr size_t kMaxPending = 8;

} // namespace

BackgroundDigest::BackgroundDigest(const char *algorithm)
    : m_digest(algorithm)
    , m_thread([this] { run(); })
{
}

BackgroundDigest::~BackgroundDigest()
{
    stop();
}

void BackgroundDigest::stop()
{
    // The thread hashes what is still queued, then ends.
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_done = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void BackgroundDigest::update(const void *data, size_t size)
{
    if (size == 0)
        return;
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_pending.size() < kMaxPending; });
    std::vector<char> piece;
    if (!m_spare.empty()) {
        piece = std::move(m_spare.back());
        m_spare.pop_back();
    }
    piece.assign(static_cast<const char *>(data), static_cast<const char *>(data) + size);
    m_pending.push_back(std::move(piece));
    lock.unlock();
    m_changed.notify_all();
}

void BackgroundDigest::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_done || !m_pending.empty(); });
        if (m_pending.empty())
            return;
        std::vector<char> piece = std::move(m_pending.front());
        m_pending.pop_front();
        lock.unlock();
        m_changed.notify_all();
        m_digest.update(piece.data(), piece.size());
        lock.lock();
        m_spare.push_back(std::move(piece));
    }
}

QByteArray BackgroundDigest::result()
{
    stop();
    return m_digest.result();
}

} // namespace Vantel
