#include "engine/Event.h"

#include <benchmark/benchmark.h>

namespace vellomir {
namespace {

// A kill raises a handful of events; this is the cost of one raise to ten listeners.
void BM_EventRaiseTenHandlers(benchmark::State& state) {
    Event<int, double> event;
    double sum = 0;
    for (int i = 0; i < 10; ++i) {
        event.Subscribe([&sum](int n, double d) { sum += n * d; });
    }
    for (auto _ : state) {
        event.Raise(3, 1.5);
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_EventRaiseTenHandlers);

} // namespace
} // namespace vellomir
