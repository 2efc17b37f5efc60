#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace PelkoZivivodeSDK {

// Pixels as the window system hands them over: rows from top to bottom, `stride` bytes apart,
// 24 or 32 bits per pixel in blue, green, red (, unused) order.
struct PixelImage
{
    int32_t width = 0;
    int32_t height = 0;
    int32_t bitsPerPixel = 32;
    std::size_t stride = 0;
    std::vector<uint8_t> pixels;
};

// A Windows bitmap file (14-byte file header, 40-byte information header, rows from bottom to top,
// each padded to a multiple of four bytes). Empty for an image it cannot describe.
std::string encodeBmp(const PixelImage &image);

} // namespace PelkoZivivodeSDK
