// The window's cost on the "Stage" scene at rest (9 x 11 board, frames of 1/60 s): the frame step
// itself, the picture the screen capture draws, and a drawn frame (the picture, its upload to the
// window's texture and the present) through SDL's dummy video driver, which needs no display and
// draws with SDL's software renderer.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/display/window.h"
#include "engine/ui/capture/screen_capture.h"
#include "tests/puzzle/board_harness.cpp"  // NOLINT: the harness, compiled into this binary
#include "tests/puzzle/board_harness.h"

namespace {

std::unique_ptr<puzzletest::SceneBoard> Scene() {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    return std::make_unique<puzzletest::SceneBoard>(
        puzzletest::PlainStageRecord(), 12345, (std::filesystem::temp_directory_path() / "bb-bench-display").string());
}

void BM_StageFrameStep(benchmark::State& state) {
    auto s = Scene();
    if (!s->error.empty()) return state.SkipWithError(s->error.c_str());
    for (auto _ : state) s->eng().Step(puzzletest::SceneBoard::kFrame);
}
BENCHMARK(BM_StageFrameStep)->Unit(benchmark::kMicrosecond);

void BM_StagePicture(benchmark::State& state) {
    auto s = Scene();
    if (!s->error.empty()) return state.SkipWithError(s->error.c_str());
    engine::ui::ScreenCapture::Render();  // the first picture reads the sheets it shows
    for (auto _ : state) benchmark::DoNotOptimize(engine::ui::ScreenCapture::Render());
}
BENCHMARK(BM_StagePicture)->Unit(benchmark::kMillisecond);

// The scene with a window as large as the picture; null (and the benchmark skipped) when either
// cannot be made.
struct Windowed {
    std::unique_ptr<puzzletest::SceneBoard> scene;
    std::unique_ptr<engine::display::Window> window;
    explicit Windowed(benchmark::State& state) : scene(Scene()) {
        if (!scene->error.empty()) {
            state.SkipWithError(scene->error.c_str());
            return;
        }
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        window = engine::display::Window::Open({"bench", 800}, &error);
        if (!window) state.SkipWithError(error.c_str());
    }
};

void BM_StageDrawnFrame(benchmark::State& state) {
    Windowed w(state);
    if (!w.window) return;
    w.window->Present();  // the first frame reads the sheets it shows
    for (auto _ : state) w.window->Present();
}
BENCHMARK(BM_StageDrawnFrame)->Unit(benchmark::kMillisecond);

// The whole frame of the window loop: events, the step and the drawn frame.
void BM_StageWindowFrame(benchmark::State& state) {
    Windowed w(state);
    if (!w.window) return;
    for (auto _ : state) {
        w.window->PollEvents();
        w.scene->eng().Step(puzzletest::SceneBoard::kFrame);
        w.window->Present();
    }
}
BENCHMARK(BM_StageWindowFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
