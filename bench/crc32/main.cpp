// CRC-32 of 1 GiB: VUtils::crc32_1byte against libdeflate's libdeflate_crc32 and zlib's crc32_z
// on the same data, as one buffer and in 1 MiB blocks (as the download engine chains it). The
// sides take turns within each round, the order rotating from round to round; the report gives
// the median and range of the throughput and of the ratios over the rounds.

#include "os/crc32.h"
#include "os/vutils.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// Fills one buffer with generated bytes, then runs the whole comparison twice, first with a block
// as large as the buffer, then with the small one. Each pass builds a fresh list of sides with one
// common call shape, lets once() time them round by round, and reduces the speeds and ratios
// through summarise(). Checksums are compared too: a side that disagrees with the first one turns
// the exit status to 1.
constexpr size_t kSize = size_t(1) << 30;
constexpr size_t kBlock = size_t(1) << 20;

using Crc = std::function<unsigned(const unsigned char *, size_t, unsigned)>;

// result keeps the checksum of the latest run only, while speeds grows by one per round, so
// speeds.back() is the current round's figure.
struct Side
{
    const char *name;
    Crc crc;
    std::vector<double> speeds; // GiB/s, one per round
    unsigned result = 0;
};

// Each call's checksum is the start value of the next, beginning from 0, so both block sizes must
// end in the same checksum. With kBlock the loop makes 1024 calls, with kSize a single one.
double once(const Crc &crc, const std::vector<unsigned char> &data, size_t block, unsigned *result)
{
    const auto start = std::chrono::steady_clock::now();
    unsigned value = 0;
    for (size_t offset = 0; offset < data.size(); offset += block)
        value = crc(data.data() + offset, std::min(block, data.size() - offset), value);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    *result = value;
    return double(data.size()) / double(1 << 30) / elapsed.count();
}

struct Summary
{
    double median, low, high;
};

// Sorts its own copy, so the caller's round order stays intact. values must not be empty. Nine
// values give the element at index 4; four give the mean of those at 1 and 2.
Summary summarise(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

} // namespace

int main(int argc, char **argv)
{
    // Text that is not a number makes atoi return 0, which is raised to 1, so every summary has a
    // value to work on.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    std::vector<unsigned char> data(kSize);
    // The fixed start gives the same data on every run. It must not be zero, since the shift and
    // xor steps below would then yield only zeros.
    unsigned long long x = 0x9E3779B97F4A7C15ull;
    for (size_t i = 0; i < kSize; i += 8) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        std::copy_n(reinterpret_cast<const unsigned char *>(&x), 8, data.begin() + i);
    }

    int status = 0;
    for (size_t block : {kSize, kBlock}) {
        std::vector<Side> sides = {
            {"ours (crc32_1byte)",
             [](const unsigned char *p, size_t n, unsigned c) {
                 // The cast to int holds because the largest n is 1 << 30, below the int limit of
                 // 2147483647.
                 return VantelSDK::VUtils::crc32_1byte(p, static_cast<int>(n), c);
             },
             {}},
            {"libdeflate_crc32", [](const unsigned char *p, size_t n, unsigned c) { return libdeflate_crc32(c, p, n); },
             {}},
            {"zlib crc32_z",
             [](const unsigned char *p, size_t n, unsigned c) { return static_cast<unsigned>(crc32_z(c, p, n)); },
             {}},
        };
        // Processors without 512-bit carry-less multiplication take the 128-bit engine.
        using VantelSDK::Crc32::Engine;
        if (VantelSDK::Crc32::available(Engine::WideFolding)) {
            sides.push_back({"ours, 128-bit engine",
                             [](const unsigned char *p, size_t n, unsigned c) {
                                 return VantelSDK::Crc32::computeWith(Engine::Folding, c, p, n);
                             },
                             {}});
        }
        std::vector<double> narrowToDeflate;
        std::vector<double> toDeflate, toZlib;
        for (int round = 0; round < rounds; ++round) {
            for (size_t turn = 0; turn < sides.size(); ++turn) {
                // With three sides, round 1 runs them in the order 1, 2, 0; each side still runs
                // exactly once per round.
                Side &side = sides[(turn + size_t(round)) % sides.size()];
                side.speeds.push_back(once(side.crc, data, block, &side.result));
            }
            // Throughputs of the same round are divided, so a ratio above 1 means the first side
            // was faster.
            toDeflate.push_back(sides[0].speeds.back() / sides[1].speeds.back());
            toZlib.push_back(sides[0].speeds.back() / sides[2].speeds.back());
            if (sides.size() > 3)
                narrowToDeflate.push_back(sides[3].speeds.back() / sides[1].speeds.back());
        }
        std::printf("%s, %d rounds:\n", block == kSize ? "1 GiB buffer" : "1 MiB blocks", rounds);
        for (const Side &side : sides) {
            const Summary s = summarise(side.speeds);
            std::printf("  %-20s median %6.2f GiB/s, range %6.2f-%6.2f  %08x\n", side.name, s.median, s.low, s.high,
                        side.result);
            if (side.result != sides[0].result)
                status = 1;
        }
        const Summary d = summarise(toDeflate);
        const Summary z = summarise(toZlib);
        std::printf("  ours / libdeflate: median %.2f, range %.2f-%.2f\n", d.median, d.low, d.high);
        std::printf("  ours / zlib:       median %.2f, range %.2f-%.2f\n", z.median, z.low, z.high);
        if (!narrowToDeflate.empty()) {
            const Summary n = summarise(narrowToDeflate);
            std::printf("  128-bit engine / libdeflate: median %.2f, range %.2f-%.2f\n", n.median, n.low, n.high);
        }
        std::printf("  engine: %s\n", VantelSDK::Crc32::engineName());
    }
    if (status)
        std::printf("MISMATCH\n");
    return status;
}
