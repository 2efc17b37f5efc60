#include "crc32.h"

#include <zlib.h>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ZIVIVODE_CRC_FOLDING 1
#endif

namespace VantelSDK::Crc32 {

namespace {

#ifdef ZIVIVODE_CRC_FOLDING

// Folding constants: a 128-bit lane moves D bits ahead when its low half is multiplied by
// x^(D+32) mod P and its high half by x^(D-32) mod P (bit-reflected, shifted left by one), and
// the products are added to the lane D bits further on.
#define ZIVIVODE_FOLD(high, low) _mm_set_epi64x(static_cast<long long>(high), static_cast<long long>(low))

__attribute__((target("pclmul,sse2"))) inline __m128i fold(__m128i x, __m128i data, __m128i k)
{
    const __m128i lo = _mm_clmulepi64_si128(x, k, 0x00);
    const __m128i hi = _mm_clmulepi64_si128(x, k, 0x11);
    return _mm_xor_si128(_mm_xor_si128(lo, hi), data);
}

__attribute__((target("pclmul,sse2"))) inline __m128i load128(const uchar *p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
}

// Folds the whole 16-byte blocks left into x1, then reduces its 128 bits to the 32-bit CRC with
// a Barrett reduction. len is a multiple of 16.
__attribute__((target("pclmul,sse2"))) quint32 reduce(__m128i x1, const uchar *p, size_t len)
{
    const __m128i k128 = ZIVIVODE_FOLD(0x0ccaa009eULL, 0x1751997d0ULL);
    const __m128i k5 = _mm_set_epi64x(0, 0x163cd6124LL); // x^64 mod P
    // Reflected P and floor(x^64 / P).
    const __m128i poly = _mm_set_epi64x(0x1F7011641LL, 0x1DB710641LL);
    const __m128i mask32 = _mm_set_epi32(0, 0, 0, -1);

    while (len >= 16) {
        x1 = fold(x1, load128(p), k128);
        p += 16;
        len -= 16;
    }
    // 128 -> 64 bits.
    __m128i t = _mm_clmulepi64_si128(x1, k128, 0x10);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), t);
    // 64 -> 32 bits.
    t = _mm_clmulepi64_si128(_mm_and_si128(x1, mask32), k5, 0x00);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 4), t);
    // Barrett reduction.
    t = _mm_clmulepi64_si128(_mm_and_si128(x1, mask32), poly, 0x10);
    t = _mm_clmulepi64_si128(_mm_and_si128(t, mask32), poly, 0x00);
    x1 = _mm_xor_si128(x1, t);
    return static_cast<quint32>(_mm_cvtsi128_si32(_mm_srli_si128(x1, 4)));
}

// Four 128-bit lanes, 64 bytes a step. len is at least 64 and a multiple of 16.
__attribute__((target("pclmul,sse2"))) quint32 foldBlocks(quint32 state, const uchar *p, size_t len)
{
    const __m128i k512 = ZIVIVODE_FOLD(0x1c6e41596ULL, 0x154442bd4ULL);
    const __m128i k128 = ZIVIVODE_FOLD(0x0ccaa009eULL, 0x1751997d0ULL);

    __m128i x1 = _mm_xor_si128(load128(p), _mm_cvtsi32_si128(static_cast<int>(state)));
    __m128i x2 = load128(p + 16);
    __m128i x3 = load128(p + 32);
    __m128i x4 = load128(p + 48);
    p += 64;
    len -= 64;

    while (len >= 64) {
        x1 = fold(x1, load128(p), k512);
        x2 = fold(x2, load128(p + 16), k512);
        x3 = fold(x3, load128(p + 32), k512);
        x4 = fold(x4, load128(p + 48), k512);
        p += 64;
        len -= 64;
    }

    x1 = fold(x1, x2, k128);
    x1 = fold(x1, x3, k128);
    x1 = fold(x1, x4, k128);
    return reduce(x1, p, len);
}

#define ZIVIVODE_WIDE_TARGET __attribute__((target("avx512f,avx512vl,vpclmulqdq,pclmul,sse2")))

ZIVIVODE_WIDE_TARGET inline __m512i fold512(__m512i x, __m512i data, __m512i k)
{
    // Both products and the data added in one three-way exclusive or.
    return _mm512_ternarylogic_epi64(_mm512_clmulepi64_epi128(x, k, 0x00), _mm512_clmulepi64_epi128(x, k, 0x11), data,
                                     0x96);
}

ZIVIVODE_WIDE_TARGET inline __m512i load512(const uchar *p)
{
    return _mm512_loadu_si512(p);
}

// Four 512-bit registers of four lanes each, 256 bytes a step. len is at least 256 and a
// multiple of 16.
ZIVIVODE_WIDE_TARGET quint32 foldBlocksWide(quint32 state, const uchar *p, size_t len)
{
    const __m512i k2048 = _mm512_set_epi64(0x1322d1430LL, 0x11542778aLL, 0x1322d1430LL, 0x11542778aLL,
                                           0x1322d1430LL, 0x11542778aLL, 0x1322d1430LL, 0x11542778aLL);
    const __m512i k512 = _mm512_set_epi64(0x1c6e41596LL, 0x154442bd4LL, 0x1c6e41596LL, 0x154442bd4LL,
                                          0x1c6e41596LL, 0x154442bd4LL, 0x1c6e41596LL, 0x154442bd4LL);

    __m512i z0 = _mm512_xor_si512(load512(p), _mm512_inserti32x4(_mm512_setzero_si512(),
                                                                _mm_cvtsi32_si128(static_cast<int>(state)), 0));
    __m512i z1 = load512(p + 64);
    __m512i z2 = load512(p + 128);
    __m512i z3 = load512(p + 192);
    p += 256;
    len -= 256;

    while (len >= 256) {
        z0 = fold512(z0, load512(p), k2048);
        z1 = fold512(z1, load512(p + 64), k2048);
        z2 = fold512(z2, load512(p + 128), k2048);
        z3 = fold512(z3, load512(p + 192), k2048);
        p += 256;
        len -= 256;
    }

    z1 = fold512(z0, z1, k512);
    z2 = fold512(z1, z2, k512);
    z3 = fold512(z2, z3, k512);
    while (len >= 64) {
        z3 = fold512(z3, load512(p), k512);
        p += 64;
        len -= 64;
    }

    // The four lanes of z3 moved 384, 256 and 128 bits ahead onto the last one.
    const __m512i lanes = _mm512_set_epi64(0, 0, 0x0ccaa009eLL, 0x1751997d0LL, 0x15a546366LL, 0xf1da05aaLL,
                                           0x174359406LL, 0x3db1ecdcLL);
    const __m512i moved = _mm512_xor_si512(_mm512_clmulepi64_epi128(z3, lanes, 0x00),
                                           _mm512_clmulepi64_epi128(z3, lanes, 0x11));
    alignas(64) __m128i movedLanes[4];
    alignas(64) __m128i lastLanes[4];
    _mm512_store_si512(movedLanes, moved);
    _mm512_store_si512(lastLanes, z3);
    const __m128i x1 = _mm_ternarylogic_epi64(movedLanes[0], movedLanes[1], movedLanes[2], 0x96);
    return reduce(_mm_xor_si128(x1, lastLanes[3]), p, len);
}

bool detect(Engine engine)
{
    __builtin_cpu_init();
    const bool folding = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse2");
    if (engine == Engine::Folding)
        return folding;
    // The processor's check also asks whether the system saves the 512-bit registers.
    return folding && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl")
        && __builtin_cpu_supports("vpclmulqdq");
}

#endif

quint32 zlibCrc(quint32 crc, const uchar *data, size_t len)
{
    return static_cast<quint32>(crc32_z(crc, data, len));
}

Engine best()
{
    static const Engine engine = available(Engine::WideFolding) ? Engine::WideFolding
        : available(Engine::Folding)                          ? Engine::Folding
                                                               : Engine::Zlib;
    return engine;
}

} // namespace

bool available(Engine engine)
{
#ifdef ZIVIVODE_CRC_FOLDING
    static const bool folding = detect(Engine::Folding);
    static const bool wide = detect(Engine::WideFolding);
    switch (engine) {
    case Engine::Zlib: return true;
    case Engine::Folding: return folding;
    case Engine::WideFolding: return wide;
    }
    return false;
#else
    return engine == Engine::Zlib;
#endif
}

quint32 computeWith(Engine engine, quint32 crc, const uchar *data, size_t len)
{
#ifdef ZIVIVODE_CRC_FOLDING
    if (engine == Engine::WideFolding && len >= 256 && available(Engine::WideFolding)) {
        const size_t blocks = len & ~size_t(15);
        crc = ~foldBlocksWide(~crc, data, blocks);
        data += blocks;
        len -= blocks;
    } else if (engine != Engine::Zlib && len >= 64 && available(Engine::Folding)) {
        const size_t blocks = len & ~size_t(15);
        crc = ~foldBlocks(~crc, data, blocks);
        data += blocks;
        len -= blocks;
    }
#else
    Q_UNUSED(engine)
#endif
    return zlibCrc(crc, data, len);
}

quint32 compute(quint32 crc, const uchar *data, size_t len)
{
    return computeWith(best(), crc, data, len);
}

const char *engineName()
{
    switch (best()) {
    case Engine::WideFolding: return "carry-less multiply, 512-bit";
    case Engine::Folding: return "carry-less multiply, 128-bit";
    case Engine::Zlib: break;
    }
    return "zlib";
}

} // namespace VantelSDK::Crc32
