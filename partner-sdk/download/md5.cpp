/*
 * Computes MD5 digests of memory and of files through OpenSSL and returns them as hexadecimal
 * text. Both ways end in hex(), and an empty string stands for failure, so callers must test for
 * it before comparing.
 */
#include "md5.h"

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <openssl/evp.h>
#include <unistd.h>

namespace PelkoZivivodeSDK {
namespace Md5 {

namespace {

std::string hex(const unsigned char *digest, unsigned length)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned i = 0; i < length; ++i) {
        // High half first, and zeros are kept: 0x0F gives "0f", so 16 bytes always make 32 digits.
        out += digits[digest[i] >> 4];
        out += digits[digest[i] & 0xF];
    }
    return out;
}

} // namespace

std::string ofData(const void *data, std::size_t size)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (EVP_Digest(data, size, digest, &length, EVP_md5(), nullptr) != 1)
        return std::string();
    return hex(digest, length);
}

std::string ofFile(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::string();
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    bool ok = context && EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) == 1;
    char buffer[64 * 1024];
    // The file is read in pieces of 64 KiB, so its size does not matter for memory. A read of 0
    // bytes is the normal end and keeps `ok`; an error clears it, so a partly read file yields no
    // digest.
    while (ok) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ok = false;
        if (n <= 0)
            break;
        ok = EVP_DigestUpdate(context.get(), buffer, std::size_t(n)) == 1;
    }
    ::close(fd);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (!ok || EVP_DigestFinal_ex(context.get(), digest, &length) != 1)
        return std::string();
    return hex(digest, length);
}

} // namespace Md5
} // namespace PelkoZivivodeSDK
