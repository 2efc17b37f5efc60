/*
 * Converts between UTF-8 and UTF-16 one code point at a time, and moves texts in and out of
 * fixed-size char fields. toUtf16() feeds decodeUtf8() into appendUtf16(), while toUtf8() joins
 * surrogate pairs itself and passes the result to appendUtf8(). Malformed input never stops a
 * conversion: each bad piece becomes U+FFFD and decoding goes on after it.
 */
#include "textconv.h"

#include <algorithm>
#include <cstring>

namespace PelkoZivivodeSDK {
namespace TextConv {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void appendUtf16(std::u16string &out, char32_t cp)
{
    // Code points above 0xFFFF need a surrogate pair: U+1F600 leaves 0xF600, whose upper bits give
    // 0xD83D and lower ten bits 0xDE00.
    if (cp >= 0x10000) {
        cp -= 0x10000;
        out.push_back(char16_t(0xD800 + (cp >> 10)));
        out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(char16_t(cp));
    }
}

// Expects a valid code point, as its caller replaces lone surrogates first. U+20AC takes the
// three-byte branch and becomes E2 82 AC.
void appendUtf8(std::string &out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(char(cp));
    } else if (cp < 0x800) {
        out.push_back(char(0xC0 | (cp >> 6)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(char(0xE0 | (cp >> 12)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (cp >> 18)));
        out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    }
}

// Decodes one UTF-8 sequence at `s[i]`, advancing `i`; malformed input yields U+FFFD.
char32_t decodeUtf8(const unsigned char *s, std::size_t n, std::size_t &i)
{
    const unsigned char c = s[i++];
    if (c < 0x80)
        return c;
    int extra = 0;
    char32_t cp = 0;
    // The smallest value that needs this length; anything below it is an overlong form, such as C0
    // 80 for 0.
    char32_t min = 0;
    if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
        min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
        min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
        min = 0x10000;
    } else {
        return kReplacement;
    }
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so it starts the next sequence: E2 41 gives U+FFFD
        // and then "A".
        if (i >= n || (s[i] & 0xC0) != 0x80)
            return kReplacement;
        cp = (cp << 6) | (s[i++] & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return kReplacement;
    return cp;
}

} // namespace

std::u16string toUtf16(const std::string &utf8, ByteOrderMark mark)
{
    std::u16string out;
    // Enough for any input, since no sequence yields more UTF-16 units than it has bytes.
    out.reserve(utf8.size());
    const auto *s = reinterpret_cast<const unsigned char *>(utf8.data());
    std::size_t i = 0;
    while (i < utf8.size())
        appendUtf16(out, decodeUtf8(s, utf8.size(), i));
    if (mark == ByteOrderMark::Drop && !out.empty() && out.front() == 0xFEFF)
        out.erase(0, 1);
    return out;
}

std::u16string toUtf16(const char *utf8)
{
    return utf8 ? toUtf16(std::string(utf8)) : std::u16string();
}

std::string toUtf8(const std::u16string &utf16, ByteOrderMark mark)
{
    std::string out;
    out.reserve(utf16.size());
    const std::size_t start = (mark == ByteOrderMark::Drop && !utf16.empty() && utf16.front() == 0xFEFF) ? 1 : 0;
    for (std::size_t i = start; i < utf16.size(); ++i) {
        char32_t cp = utf16[i];
        // The bound on i + 1 keeps a high surrogate at the very end from reading past the text; it
        // falls to the next branch as unpaired.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            // Reverses appendUtf16(): D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = kReplacement;
        }
        appendUtf8(out, cp);
    }
    return out;
}

std::string toUtf8(const char16_t *utf16)
{
    return utf16 ? toUtf8(std::u16string(utf16)) : std::string();
}

void copyToField(char *field, std::size_t size, const std::string &text)
{
    if (size == 0)
        return;
    std::memset(field, 0, size);
    std::size_t n = std::min(text.size(), size - 1);
    // Do not leave half of a multi-byte character at the end.
    if (n < text.size()) {
        // Tests the first byte cut off, not the last one kept. "ab" plus a three-byte character in
        // a field of 5 starts at n = 4 and steps back to 2, leaving "ab".
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
            --n;
    }
    std::memcpy(field, text.data(), n);
}

std::string fromField(const char *field, std::size_t size)
{
    // A field filled to its last byte has no NUL, and then its whole size is the text.
    const void *end = std::memchr(field, 0, size);
    return std::string(field, end ? static_cast<const char *>(end) - field : size);
}

} // namespace TextConv
} // namespace PelkoZivivodeSDK
