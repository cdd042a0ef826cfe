// Cold start: from creating the engine to the title scene active, the way burrowbay boots
// ("Start", whose start screen asks the scene loader for "Title" and waits out its fades).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/engine.h"

namespace {

bool TitleActive() {
    engine::Scene* s = engine::SceneManager::GetActiveScene();
    return s && s->isLoaded && s->name == "Title";
}

void BM_ColdStartToTitle(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "bb-bench-cold-start";
    int frames = 0;
    for (auto _ : state) {
        engine::EngineOptions o;
        o.dataDir = dir.string();
        o.seed = 1;
        o.clock = std::make_shared<engine::ManualClock>();
        engine::Engine eng(std::move(o));
        engine::SceneManager::LoadSceneAsync("Start");
        frames = 0;
        while (!TitleActive() && frames < 600) {
            eng.Step(1.0f / 60.0f);
            ++frames;
        }
        if (!TitleActive()) state.SkipWithError("the title was not reached in 600 frames");
    }
    // Frames of 1/60 s that the fades take: the wall time above is what the frames cost.
    state.counters["frames"] = frames;
}
BENCHMARK(BM_ColdStartToTitle)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
