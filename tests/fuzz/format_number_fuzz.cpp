// formatNumber on any double through each of the five patterns: the pattern's shape, valid
// UTF-8, no inf or nan, and the written number reads back to within the pattern's precision.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "fuzz_support.h"
#include "support/number_shape.h"
#include "text/format_number.h"
#include "text/read_number.h"

using namespace aircoil;
using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double)) return 0;
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    for (const NumberPattern* pattern : fuzz::kAllPatterns) {
        const auto written = formatNumber(value, *pattern);
        if (!std::isfinite(value)) {
            require(!written.has_value());
            continue;
        }
        require(written.has_value());
        require(testing_support::hasNumberShape(*written, *pattern));
        require(written->find("inf") == std::string::npos &&
                written->find("nan") == std::string::npos);
        const std::string_view number = testing_support::numberPart(*written, *pattern);
        const double back = readNumber(number);
        if (std::fabs(value) < 1e308) {  // beyond that the rounded text may read as beyond range
            require(std::fabs(back - value) <= fuzz::roundTripTolerance(value, *pattern));
        }
        // The minus shows exactly for values that do not round to zero.
        const bool nonZero = number.find_first_of("123456789") != std::string_view::npos;
        require((number.front() == '-') == (value < 0 && nonZero));
    }
    return 0;
}
