#pragma once

#include <cstddef>
#include <string>

namespace PelkoZivivodeSDK {

// Conversions between the interface's narrow texts (UTF-8 here) and its wide texts (UTF-16).
// Malformed input becomes U+FFFD; null gives "". A leading byte-order mark is dropped from the
// interface's texts; stored texts (registry names and values) keep every character.
namespace TextConv {

enum class ByteOrderMark { Drop, Keep };

std::u16string toUtf16(const char *utf8);
std::u16string toUtf16(const std::string &utf8, ByteOrderMark mark = ByteOrderMark::Drop);
std::string toUtf8(const char16_t *utf16);
std::string toUtf8(const std::u16string &utf16, ByteOrderMark mark = ByteOrderMark::Drop);

// Copies `text` into a fixed field of `size` bytes, cut to size - 1 bytes at a character
// boundary, zero-filled and always NUL-terminated.
void copyToField(char *field, std::size_t size, const std::string &text);

// The text of a fixed field: up to its first NUL, never past its end.
std::string fromField(const char *field, std::size_t size);

} // namespace TextConv
} // namespace PelkoZivivodeSDK
