// The natural logarithm for the WebAssembly core, computed the way the desktop's C library
// computes it on x86-64 processors with FMA (the same Arm algorithm and tables, with the
// multiply-adds fused where that build fuses them), so that the page's inductances match the
// desktop's to the last digit. The C library of the WebAssembly build uses the same algorithm
// without fused multiply-adds, which differs in the last bit for about one input in 4000.
// Linked only into the WebAssembly module, where it takes the place of the C library's log;
// web/tests/differential.test.js compares the two cores.

#include <cmath>
#include <cstdint>
#include <cstring>

// The algorithm's tables: the C library's own data file, compiled into the module beside this
// one, read through the library's own declaration of them (web/core/wasm.cmake checks at configure
// time that these files are the ones this code was verified against).
extern "C" {
#define hidden
#include "log_data.h"
#undef hidden
}

// The evaluation below is written for this table size and these polynomial orders.
constexpr int kTableBits = LOG_TABLE_BITS;
static_assert(kTableBits == 7 && LOG_POLY_ORDER == 6 && LOG_POLY1_ORDER == 12,
              "the C library's log changed: compare web/core/log_fma.cpp with its log.c");

namespace {

std::uint64_t bitsOf(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

double fromBits(std::uint64_t bits) {
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

double nearOne(double x) {
    const double* B = __log_data.poly1;
    const double r = x - 1.0;
    const double r2 = r * r;
    const double r3 = r * r2;
    const double inner = std::fma(r3, B[10], std::fma(r2, B[9], std::fma(r, B[8], B[7])));
    const double middle = std::fma(r3, inner, std::fma(r2, B[6], std::fma(r, B[5], B[4])));
    const double outer = std::fma(r3, middle, std::fma(r2, B[3], std::fma(r, B[2], B[1])));
    const double w = r * 0x1p27;
    const double rhi = r + w - w;
    const double rlo = r - rhi;
    const double square = rhi * rhi * B[0];  // exact: B[0] == -0.5 and rhi has 27 bits
    const double hi = r + square;
    double lo = r - hi + square;
    lo = std::fma(B[0] * rlo, rhi + r, lo);
    double y = std::fma(r3, outer, lo);
    y += hi;
    return y;
}

}  // namespace

extern "C" double log(double x) {
    std::uint64_t ix = bitsOf(x);
    const std::uint32_t top = static_cast<std::uint32_t>(ix >> 48);
    constexpr std::uint64_t kLow = 0x3fee000000000000;   // 1 - 0x1p-4
    constexpr std::uint64_t kHigh = 0x3ff1090000000000;  // 1 + 0x1.09p-4
    if (ix - kLow < kHigh - kLow) return ix == bitsOf(1.0) ? 0.0 : nearOne(x);
    if (top - 0x0010 >= 0x7ff0 - 0x0010) {
        if (ix * 2 == 0) return -HUGE_VAL;
        if (ix == bitsOf(HUGE_VAL)) return x;
        if ((top & 0x8000) || (top & 0x7ff0) == 0x7ff0) return std::nan("");
        ix = bitsOf(x * 0x1p52) - (52ULL << 52);  // subnormal: normalise
    }
    constexpr std::uint64_t kOff = 0x3fe6000000000000;
    const std::uint64_t tmp = ix - kOff;
    const int i = static_cast<int>((tmp >> (52 - kTableBits)) % (1 << kTableBits));
    const int k = static_cast<int>(static_cast<std::int64_t>(tmp) >> 52);
    const double z = fromBits(ix - (tmp & 0xfffULL << 52));
    const double invc = __log_data.tab[i].invc;
    const double logc = __log_data.tab[i].logc;
    const double* A = __log_data.poly;

    const double r = std::fma(z, invc, -1.0);
    const double kd = k;
    const double w = std::fma(kd, __log_data.ln2hi, logc);
    const double hi = w + r;
    const double lo = std::fma(kd, __log_data.ln2lo, w - hi + r);
    const double r2 = r * r;
    const double p = std::fma(r2, std::fma(r, A[4], A[3]), std::fma(r, A[2], A[1]));
    const double y = std::fma(r * r2, p, std::fma(r2, A[0], lo));
    return y + hi;
}
