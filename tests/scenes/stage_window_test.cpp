// The "Stage" scene played with the mouse in the window (SDL's dummy video driver: no display),
// against the same swap as a script, and against the recording of the session replayed.
#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/display/window.h"
#include "engine/input/camera.h"
#include "engine/input/input.h"
#include "engine/input/input_recorder.h"
#include "engine/input/input_script.h"
#include "engine/input/input_service.h"
#include "puzzle/Block.h"
#include "puzzle/BlockManager.h"
#include "stage/StageData.h"
#include "tests/puzzle/board_harness.h"
#include "tests/support/engine_fixture.h"

namespace {

using puzzletest::SceneBoard;

constexpr uint64_t kSeed = 4242;
// Frames after the release, the same in every run, so the boards are compared at the same moment.
constexpr int kAfter = 240;

// A stage that asks for more of colour 0 than one swap releases: the swap does not clear it, so the
// board plays on to rest.
std::vector<std::string> OpenStageRecord() {
    std::vector<std::string> r = puzzletest::PlainStageRecord();
    r[static_cast<size_t>(StageData::DataOffset::ReleaseColor1)] = "500";
    return r;
}

// A window pixel over a world point, with the window as large as the picture (480 × 800).
struct Pixel {
    int x, y;
};
Pixel PixelOf(const SceneBoard& s, engine::Vector3 world) {
    engine::Vector3 d = s.board->eyeCamera->WorldToScreenPoint(world);
    return {static_cast<int>(std::floor(d.x)), static_cast<int>(std::floor(engine::Screen::height() - d.y))};
}
// Where the window puts a touch on that pixel: its centre, in device pixels.
engine::Vector2 DeviceOf(Pixel p) { return {p.x + 0.5f, engine::Screen::height() - p.y - 0.5f}; }

void Push(Uint32 type, unsigned window, Pixel p) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.windowID = window;
        e.motion.x = p.x;
        e.motion.y = p.y;
    } else {
        e.button.windowID = window;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = p.x;
        e.button.y = p.y;
    }
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

TEST(StageWindow, AMouseSwipeSwapsAsAScriptDoesAndItsRecordingReplays) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const std::string dir = testsupport::MakeTempDir("bb-stage-window");
    const std::string recording = dir + "/session.txt";

    // ---- Played with the mouse, recorded.
    engine::input::InputRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.Open(recording, "recorded by the test", &error)) << error;
    uint64_t played = 0, before = 0;
    int firstFrame = 0;
    engine::Vector2 from, to;
    {
        SceneBoard s(OpenStageRecord(), kSeed, dir + "/played", [&] { recorder.Attach(); });
        ASSERT_EQ(s.error, "");
        auto window = engine::display::Window::Open({"test", 800}, &error);
        ASSERT_TRUE(window) << error;
        const std::vector<puzzletest::Swap> swaps = puzzletest::LegalSwaps(*s.board);
        ASSERT_FALSE(swaps.empty());
        const puzzletest::Swap swap = swaps.front();
        Block* a = s.board->blocks(swap.y, swap.x).get();
        Block* b = s.board->blocks(swap.y + swap.dy, swap.x + swap.dx).get();
        const engine::Vector3 aAt = a->transform().position(), bAt = b->transform().position();
        const Pixel pa = PixelOf(s, aAt), pb = PixelOf(s, bAt);
        from = DeviceOf(pa);
        to = DeviceOf(pb);
        before = s.Hash();
        firstFrame = engine::Time::frameCount() + 1;

        Push(SDL_MOUSEBUTTONDOWN, window->id(), pa);
        Push(SDL_MOUSEMOTION, window->id(), pb);
        Push(SDL_MOUSEBUTTONUP, window->id(), pb);
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(window->PollEvents());
            s.eng().Step(SceneBoard::kFrame);
            if (i == 0) {
                // The press reached the board's camera on the pressed cell.
                ASSERT_EQ(engine::input::Input::touchCount(), 1);
                const engine::Vector2 t = engine::input::Input::GetTouch(0).position;
                EXPECT_EQ(t, from);
                const engine::Vector3 w = s.board->eyeCamera->ScreenToWorldPoint({t.x, t.y, 0});
                const float halfCell = 0.5f * (bAt - aAt).magnitude();
                EXPECT_LT(std::fabs(w.x - aAt.x), halfCell);
                EXPECT_LT(std::fabs(w.y - aAt.y), halfCell);
            }
        }
        s.eng().RunFrames(kAfter, SceneBoard::kFrame);
        EXPECT_TRUE(puzzletest::AtRest(*s.board));
        played = s.Hash();
        EXPECT_NE(played, before) << "the swipe changed nothing";
        EXPECT_GT(s.score.waves, 0) << "the board did not take the swipe as a move";
        EXPECT_EQ(recorder.recorded(), 3);
    }

    // Runs a script from the first frame and compares the board with the played one.
    auto replay = [&](const std::function<void()>& install) {
        SceneBoard s(OpenStageRecord(), kSeed, dir + "/replayed", install);
        EXPECT_EQ(s.error, "");
        if (!s.error.empty()) return uint64_t{0};
        EXPECT_EQ(s.Hash(), before);
        EXPECT_TRUE(
            s.eng().RunUntil([] { return engine::input::InputService::Get().scriptDone(); }, 600, SceneBoard::kFrame));
        s.eng().RunFrames(kAfter, SceneBoard::kFrame);
        EXPECT_GT(s.score.waves, 0);
        return s.Hash();
    };

    // ---- The same swipe written as a script by hand.
    auto point = [](engine::Vector2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    const std::string script = std::to_string(firstFrame) + " down " + point(from) + "\n" +
                               std::to_string(firstFrame + 1) + " move " + point(to) + "\n" +
                               std::to_string(firstFrame + 2) + " up " + point(to) + "\n";
    EXPECT_EQ(replay([&] {
                  auto r = engine::input::InstallScript(script);
                  ASSERT_TRUE(r.ok) << r.error;
              }),
              played);

    // ---- The recording, as --script replays it.
    EXPECT_EQ(replay([&] {
                  auto r = engine::input::InstallScriptFromFile(recording);
                  ASSERT_TRUE(r.ok) << r.error;
              }),
              played);
    std::filesystem::remove_all(dir);
}

}  // namespace
