#include "core/NumberFormatting.h"

#include <array>
#include <benchmark/benchmark.h>

namespace vellomir {
namespace {

// Amounts from a first coin to late-game gold, past the end of every suffix table.
constexpr std::array<double, 8> kAmounts = {7.5, 999.99, 1234.5, 1.15e6, 3.3e21, 4.2e58, 9.9e120, 1.7e200};

// The formatter runs for many labels every frame; this is the cost of one label, per notation
// (5 is a stored value no menu offers, which writes "0.00e00").
void BM_FormatInNotation(benchmark::State& state) {
    const int notation = static_cast<int>(state.range(0));
    std::size_t index = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NumberFormatting::ReturnNumberFormatted(kAmounts[index], notation));
        index = (index + 1) % kAmounts.size();
    }
}
BENCHMARK(BM_FormatInNotation)
    ->DenseRange(NumberFormatting::nrMathematical, NumberFormatting::nrAlphabeticShort + 1);

// Counters (amber, keys, statistics) and elixir labels.
void BM_NormalFormatting(benchmark::State& state) {
    std::size_t index = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NumberFormatting::GetNormalFormatting(kAmounts[index] / 1e10, false));
        index = (index + 1) % 4;
    }
}
BENCHMARK(BM_NormalFormatting);

} // namespace
} // namespace vellomir
