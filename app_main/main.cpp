// burrowbay: boots the engine with the scene "Start" and runs frames at 60 per second of game time.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "app_main/options.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/display/window.h"
#include "engine/input/input_recorder.h"
#include "engine/input/input_script.h"
#include "engine/ui/capture/screen_capture.h"

namespace {
// Takes the window's events before a frame. While the app is in the background no frames run, as
// on a phone; the pace starts again when it comes back. False once it quits.
bool TakeWindowEvents(engine::display::Window& window, engine::Engine& eng,
                      std::chrono::steady_clock::time_point& next) {
    while (!window.PollEvents()) {
        if (eng.quitting()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        next = std::chrono::steady_clock::now();
    }
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    auto parsed = app::ParseOptions(argc, argv);
    if (!parsed.ok) {
        std::fprintf(stderr, "%s\n%s", parsed.error.c_str(), app::Usage());
        return 2;
    }
    if (parsed.help) {
        std::fputs(app::Usage(), stdout);
        return 0;
    }
    const app::Options& o = parsed.options;
    engine::EngineOptions eo;
    eo.dataDir = o.dataDir;
    if (o.seed) eo.seed = *o.seed;
    // A recording replays to the same state only from the same seed: pick one and write it down.
    if (!o.record.empty() && !eo.seed) eo.seed = std::random_device{}();
    if (!o.server.empty()) eo.app.config["server"] = o.server;
    engine::Engine eng(std::move(eo));
    if (!o.script.empty()) {
        auto installed = engine::input::InstallScriptFromFile(o.script);
        if (!installed.ok) {
            std::fprintf(stderr, "%s\n", installed.error.c_str());
            return 2;
        }
    }

    engine::input::InputRecorder recorder;
    if (!o.record.empty()) {
        std::string error;
        std::string header = "burrowbay input script, recorded in the window.\nreplay: burrowbay --seed " +
                             std::to_string(*eo.seed) + " --script " + o.record;
        if (!o.script.empty()) header += "\n(it holds the events of " + o.script + " too)";
        if (!recorder.Open(o.record, header, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
        recorder.Attach();
    }
    std::unique_ptr<engine::display::Window> window;
    if (o.window) {
        std::string error;
        window = engine::display::Window::Open({}, &error);
        if (!window) {
            std::fprintf(stderr, "cannot open the window (%s)\n", error.c_str());
            return 1;
        }
    }

    auto load = engine::SceneManager::LoadSceneAsync("Start");
    if (load->failed) return 1;

    constexpr float kFrame = 1.0f / 60.0f;
    constexpr auto kFrameTime = std::chrono::microseconds(16667);
    // A window or a run without a frame count goes in real time.
    const bool realTime = window || o.frames < 0;
    auto next = std::chrono::steady_clock::now();
    for (long frame = 0; !eng.quitting(); ++frame) {
        if (o.frames >= 0 && frame >= o.frames) break;
        if (window && !TakeWindowEvents(*window, eng, next)) break;
        eng.Step(kFrame);
        for (auto& [at, path] : o.captures) {
            if (at != frame + 1) continue;
            std::string error;
            if (!engine::ui::ScreenCapture::WriteFile(path, &error))
                engine::Log::Error("capture to " + path + " failed: " + error);
        }
        if (window) window->Present();
        if (realTime) {
            next += kFrameTime;
            auto now = std::chrono::steady_clock::now();
            // Far behind (a stall): start the pace again rather than rushing frames to catch up.
            if (now - next > 6 * kFrameTime) next = now;
            std::this_thread::sleep_until(next);
        }
    }
    eng.Quit();
    return 0;
}
