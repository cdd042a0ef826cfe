// burrowbay: boots the engine with the scene "Start" and runs frames at 60 per second of game time.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "app_main/options.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input_script.h"
#include "engine/ui/capture/screen_capture.h"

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
    if (!o.server.empty()) eo.app.config["server"] = o.server;
    engine::Engine eng(std::move(eo));
    if (!o.script.empty()) {
        auto installed = engine::input::InstallScriptFromFile(o.script);
        if (!installed.ok) {
            std::fprintf(stderr, "%s\n", installed.error.c_str());
            return 2;
        }
    }

    auto load = engine::SceneManager::LoadSceneAsync("Start");
    if (load->failed) return 1;

    constexpr float kFrame = 1.0f / 60.0f;
    auto next = std::chrono::steady_clock::now();
    for (long frame = 0; !eng.quitting(); ++frame) {
        if (o.frames >= 0 && frame >= o.frames) break;
        eng.Step(kFrame);
        for (auto& [at, path] : o.captures) {
            if (at != frame + 1) continue;
            std::string error;
            if (!engine::ui::ScreenCapture::WriteFile(path, &error))
                engine::Log::Error("capture to " + path + " failed: " + error);
        }
        if (o.frames < 0) {
            // Without a frame count the game runs in real time.
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
    }
    eng.Quit();
    return 0;
}
