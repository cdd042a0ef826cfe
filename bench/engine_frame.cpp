// Frame-step cost of the engine core with many components that do nothing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/engine.h"

namespace {

class Idle : public engine::Behaviour {
    ENGINE_COMPONENT(Idle)
public:
    // Passing this to DoNotOptimize keeps the otherwise empty body from being optimized away.
    void OnFrame() override { benchmark::DoNotOptimize(this); }
};

void BM_FrameStepPerComponent(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "bb-bench-engine";
    engine::EngineOptions o;
    o.dataDir = dir.string();
    o.seed = 1;
    o.clock = std::make_shared<engine::ManualClock>();
    engine::Engine eng(std::move(o));
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) engine::GameObject::Create("idle")->AddComponent<Idle>();
    // One step before timing keeps first-frame work on the new components out of the measurement.
    eng.Step();
    for (auto _ : state) eng.Step();
    state.SetItemsProcessed(state.iterations() * n);
    // The rate multiplies n by the iterations and divides by the elapsed time; kInvert turns that
    // into seconds per component. A 50 us step over 10000 components gives 5e-9, or 5 ns.
    state.counters["ns_per_component"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameStepPerComponent)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
