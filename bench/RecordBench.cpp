#include "LateGameRecord.h"

#include <benchmark/benchmark.h>

namespace vellomir {
namespace {

// The timed save writes the whole record as text.
void BM_SerialiseLateGameRecord(benchmark::State& state) {
    const PlayerData record = LateGameRecord();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = record.ToJsonText();
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SerialiseLateGameRecord)->Unit(benchmark::kMillisecond);

// Loading at start and taking in a cloud copy read the whole text back.
void BM_ParseLateGameRecord(benchmark::State& state) {
    const std::string text = LateGameRecord().ToJsonText();
    for (auto _ : state) {
        std::shared_ptr<PlayerData> record = PlayerData::FromJsonText(text);
        benchmark::DoNotOptimize(record);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseLateGameRecord)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vellomir
