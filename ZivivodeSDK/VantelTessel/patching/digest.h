#pragma once

#include <QByteArray>

#include <cstddef>
#include <memory>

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

} // namespace Vantel
