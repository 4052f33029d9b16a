// Micro benchmarks of the computation core, each beside a standard-library baseline measured
// in the same run: std::from_chars for readNumber, std::to_chars for formatNumber.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string_view>

#include "commands/search_command.h"
#include "model/coil_model.h"
#include "text/format_number.h"
#include "text/read_number.h"

namespace {

using namespace aircoil;

void EvaluateCoil(benchmark::State& state) {
    double n = 20, a = 20, b = 20;
    for (auto _ : state) {
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(evaluateCoil(n, a, b));
        benchmark::DoNotOptimize(evaluateCoil(10, 5, b));
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(EvaluateCoil);

constexpr std::array<std::string_view, 4> kInputs = {"20", "0.5", "1.5e1", "２０mm"};
constexpr std::array<std::string_view, 4> kAsciiInputs = {"20", "0.5", "1.5e1", "20"};

void ReadNumber(benchmark::State& state) {
    const std::string_view text = kInputs[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) benchmark::DoNotOptimize(readNumber(text));
    state.SetLabel(std::string(text));
}
BENCHMARK(ReadNumber)->DenseRange(0, 3);

void FromCharsBaseline(benchmark::State& state) {
    const std::string_view text = kAsciiInputs[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        benchmark::DoNotOptimize(value);
    }
    state.SetLabel(std::string(text));
}
BENCHMARK(FromCharsBaseline)->DenseRange(0, 3);

const std::array<const NumberPattern*, 5> kPatterns = {&kInductancePattern, &kLengthPattern,
                                                       &kStepPattern, &kRationalColumnPattern,
                                                       &kLogarithmicColumnPattern};

void FormatNumber(benchmark::State& state) {
    const NumberPattern& pattern = *kPatterns[static_cast<std::size_t>(state.range(0))];
    double value = 13.207520636599641;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(formatNumber(value, pattern));
    }
}
BENCHMARK(FormatNumber)->DenseRange(0, 4);

void ToCharsBaseline(benchmark::State& state) {
    double value = 13.207520636599641;
    std::array<char, 64> buffer{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, 4);
        benchmark::DoNotOptimize(result.ptr);
    }
}
BENCHMARK(ToCharsBaseline);

void ToCharsScientific15Baseline(benchmark::State& state) {
    double value = 13.207520636599641;
    std::array<char, 64> buffer{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::scientific, 14);
        benchmark::DoNotOptimize(result.ptr);
    }
}
BENCHMARK(ToCharsScientific15Baseline);

void PullSearchRows(benchmark::State& state) {
    for (auto _ : state) {
        SearchRun run =
            SearchCommand({.coilDiameter = "20", .wireDiameter = "1", .turns = "5"}, "1e300");
        for (int i = 0; i < 20000; ++i) benchmark::DoNotOptimize(run.next());  // 10,000 rows
    }
    state.SetItemsProcessed(10000 * state.iterations());
}
BENCHMARK(PullSearchRows)->Unit(benchmark::kMillisecond);

}  // namespace
