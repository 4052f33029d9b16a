// readNumber on any bytes: a finite value, never negative zero, the same with a blank in
// front (short decimals are read by their own exact path, a text starting with a blank always
// by the general one); written back through every pattern it has the pattern's shape and reads
// back to the same value at the pattern's precision.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "support/number_shape.h"
#include "text/format_number.h"
#include "text/read_number.h"

using namespace aircoil;
using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = readNumber(text);
    require(std::isfinite(value));
    require(!(value == 0.0 && std::signbit(value)));
    const double afterBlank = readNumber(" " + std::string(text));
    require(std::memcmp(&afterBlank, &value, sizeof value) == 0);
    for (const NumberPattern* pattern : fuzz::kAllPatterns) {
        const auto written = formatNumber(value, *pattern);
        require(written.has_value());
        require(testing_support::hasNumberShape(*written, *pattern));
        require(written->find("inf") == std::string::npos &&
                written->find("nan") == std::string::npos);
        const double back = readNumber(testing_support::numberPart(*written, *pattern));
        // Near the top of the range, 15 significant digits can round past the largest double,
        // and such a text reads as beyond range.
        if (std::fabs(value) >= 1e308) continue;
        require(std::fabs(back - value) <= fuzz::roundTripTolerance(value, *pattern));
        // Reading and writing again changes nothing.
        require(formatNumber(back, *pattern) == written);
    }
    return 0;
}
