#pragma once

#include "vantelcore_export.h"

#include <QtGlobal>

#include <cstddef>

// CRC-32 (reflected polynomial 0xEDB88320) behind VUtils::crc32_1byte, with zlib's conventions:
// crc is a previous result, 0 to begin. Exported for the tests and the benchmark.
namespace VantelSDK::Crc32 {

enum class Engine {
    Zlib,        // zlib's tables
    Folding,     // carry-less multiplication on 128-bit registers, 64 bytes a step
    WideFolding, // the same on 512-bit registers (VPCLMULQDQ with AVX-512), 256 bytes a step
};

// The fastest engine this processor supports.
VANTELCORE_EXPORT quint32 compute(quint32 crc, const uchar *data, size_t len);

// One engine; only when available(engine). The folding engines leave the bytes that do not fill
// their blocks to the next smaller engine.
VANTELCORE_EXPORT quint32 computeWith(Engine engine, quint32 crc, const uchar *data, size_t len);
VANTELCORE_EXPORT bool available(Engine engine);
// The engine compute() uses, as a short text.
VANTELCORE_EXPORT const char *engineName();

} // namespace VantelSDK::Crc32
