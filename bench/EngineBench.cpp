#include "engine/Runtime.h"
#include "engine/Time.h"

#include <benchmark/benchmark.h>

namespace vellomir {
namespace {

/// Does a little per-frame and per-step work, as a timer or a mover would.
struct Ticker : Component {
    double elapsed = 0;
    void FixedUpdate() override { elapsed += Time::fixedDeltaTime; }
    void Update() override { elapsed += Time::state().deltaTime; }
    void LateUpdate() override { transform().localPosition.x += 0.001f; }
};

/// A component with no per-frame hooks: the frame should not pay for it.
struct Passive : Component {};

// One 60 fps frame with 1,000 active components on 500 objects, plus a running routine each 10th.
void BM_EngineFrameThousandComponents(benchmark::State& state) {
    Runtime runtime;
    struct Routined : Ticker {
        Routine Pulse() {
            for (;;) {
                co_await WaitForSeconds{0.05f};
                elapsed += 1;
            }
        }
    };
    for (int i = 0; i < 500; ++i) {
        GameObject& object = runtime.activeScene().CreateObject("object");
        if (i % 5 == 0) {
            auto& routined = object.AddComponent<Routined>();
            routined.StartRoutine(routined.Pulse());
        } else {
            object.AddComponent<Ticker>();
        }
        object.AddComponent<Passive>();
    }
    for (auto _ : state) {
        runtime.Frame(1.0f / 60);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_EngineFrameThousandComponents);

// Creating and destroying a short-lived effect object each frame (coins, smoke, after-images).
void BM_EngineSpawnAndDestroyPerFrame(benchmark::State& state) {
    Runtime runtime;
    for (auto _ : state) {
        GameObject& effect = runtime.activeScene().CreateObject("smoke");
        effect.AddComponent<Ticker>();
        Destroy(effect);
        runtime.Frame(1.0f / 60);
    }
}
BENCHMARK(BM_EngineSpawnAndDestroyPerFrame);

} // namespace
} // namespace vellomir
