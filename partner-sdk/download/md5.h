#pragma once

#include <cstddef>
#include <string>

namespace PelkoZivivodeSDK {

// MD5 digests (RFC 1321) as 32 lower-case hexadecimal digits, through OpenSSL's digest functions.
namespace Md5 {

std::string ofData(const void *data, std::size_t size);
inline std::string ofText(const std::string &text) { return ofData(text.data(), text.size()); }
// Empty when the file cannot be read.
std::string ofFile(const std::string &path);

} // namespace Md5
} // namespace PelkoZivivodeSDK
