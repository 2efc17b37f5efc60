/*
 * Builds a bitmap file in memory from top-down pixel rows. encodeBmp() checks the image's
 * description against its buffer, writes the headers through the little-endian helpers, then
 * appends the rows in reverse order with their padding. An empty string is the only sign of
 * failure.
 */
#include "bmpimage.h"

#include <cstring>

namespace PelkoZivivodeSDK {

namespace {

void put16(std::string &out, uint16_t v)
{
    out += char(v & 0xFF);
    out += char(v >> 8);
}

void put32(std::string &out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out += char((v >> (8 * i)) & 0xFF);
}

} // namespace

std::string encodeBmp(const PixelImage &image)
{
    if (image.width <= 0 || image.height <= 0 || (image.bitsPerPixel != 24 && image.bitsPerPixel != 32))
        return std::string();
    const std::size_t pixelBytes = std::size_t(image.bitsPerPixel / 8);
    const std::size_t used = std::size_t(image.width) * pixelBytes;
    // The last row needs only its used bytes, not a full stride: 10 rows of 15 bytes at stride 16
    // need 9 * 16 + 15 = 159 bytes.
    if (image.stride < used || image.pixels.size() < image.stride * std::size_t(image.height - 1) + used)
        return std::string();
    // Rounds up to a multiple of four: 5 pixels of 3 bytes use 15 bytes and take 16 in the file.
    const std::size_t rowBytes = (used + 3) & ~std::size_t(3);
    const uint64_t imageSize = uint64_t(rowBytes) * uint64_t(image.height);
    // The header stores the file size in 32 bits, so a larger image is refused before memory is
    // reserved.
    if (imageSize + 54 > 0xFFFFFFFFull)
        return std::string();

    std::string out;
    out.reserve(std::size_t(imageSize) + 54);
    out += "BM";
    put32(out, uint32_t(imageSize + 54));
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, uint32_t(image.width));
    put32(out, uint32_t(image.height)); // positive: rows from bottom to top
    put16(out, 1);
    put16(out, uint16_t(image.bitsPerPixel));
    put32(out, 0);
    put32(out, uint32_t(imageSize));
    for (int i = 0; i < 4; ++i)
        put32(out, 0);
    const std::string padding(rowBytes - used, '\0');
    for (int32_t y = image.height - 1; y >= 0; --y) {
        out.append(reinterpret_cast<const char *>(image.pixels.data()) + std::size_t(y) * image.stride, used);
        out += padding;
    }
    return out;
}

} // namespace PelkoZivivodeSDK
