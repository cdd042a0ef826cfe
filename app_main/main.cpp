// burrowbay: boots the engine with the scene "Start" and runs frames at 60 per second of game time.
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app_main/options.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input_script.h"
#include "engine/store/store.h"
#include "engine/ui/capture/screen_capture.h"

namespace {

volatile std::sig_atomic_t gStopSignal = 0;

void OnStopSignal(int signal) { gStopSignal = signal; }

// SIGINT and SIGTERM end the run after the frame in progress, the way quitting the game does; a
// second one (the handler is reset after the first) ends the process at once.
void InstallStopSignals() {
    struct sigaction action {};
    action.sa_handler = &OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

void Fail(const std::string& reason) { std::fprintf(stderr, "burrowbay: %s\n", reason.c_str()); }

// The folder the settings store and the databases are written to.
std::string DataFolderProblem() {
    const std::string& dir = engine::Application::dataDir();
    std::error_code ec;
    if (!std::filesystem::is_directory(dir + "/files", ec) || ::access(dir.c_str(), W_OK) != 0 ||
        ::access((dir + "/files").c_str(), W_OK) != 0)
        return "the data folder " + dir + " cannot be created or written";
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    InstallStopSignals();
    auto parsed = app::ParseOptions(argc, argv);
    if (!parsed.ok) {
        Fail(parsed.error);
        std::fputs(app::Usage(), stderr);
        return 2;
    }
    if (parsed.help) {
        std::fputs(app::Usage(), stdout);
        return 0;
    }
    if (parsed.version) {
        std::puts(app::Version());
        return 0;
    }
    const app::Options& o = parsed.options;
    engine::EngineOptions eo;
    eo.dataDir = o.dataDir;
    if (o.seed) eo.seed = *o.seed;
    if (!o.server.empty()) eo.app.config["server"] = o.server;
    engine::Engine eng(std::move(eo));
    if (std::string problem = DataFolderProblem(); !problem.empty()) {
        Fail(problem);
        return 1;
    }
    if (!o.script.empty()) {
        auto installed = engine::input::InstallScriptFromFile(o.script);
        if (!installed.ok) {
            Fail(installed.error);
            return 2;
        }
    }

    auto load = engine::SceneManager::LoadSceneAsync("Start");
    if (load->failed) {
        Fail("the scene \"Start\" cannot be loaded");
        return 1;
    }

    int status = 0;
    std::vector<bool> captured(o.captures.size(), false);
    constexpr float kFrame = 1.0f / 60.0f;
    auto next = std::chrono::steady_clock::now();
    long frame = 0;
    for (; !eng.quitting() && gStopSignal == 0; ++frame) {
        if (o.frames >= 0 && frame >= o.frames) break;
        eng.Step(kFrame);
        for (std::size_t c = 0; c < o.captures.size(); ++c) {
            const auto& [at, path] = o.captures[c];
            if (at != frame + 1) continue;
            captured[c] = true;
            std::string error;
            if (!engine::ui::ScreenCapture::WriteFile(path, &error)) {
                Fail("the capture of frame " + std::to_string(at) + " to " + path + " failed: " + error);
                status = 1;
            }
        }
        if (o.frames < 0) {
            // Without a frame count the game runs in real time.
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
    }
    for (std::size_t c = 0; c < o.captures.size(); ++c) {
        if (captured[c]) continue;
        Fail("the capture of frame " + std::to_string(o.captures[c].first) + " to " + o.captures[c].second +
             " was not made: the run ended after frame " + std::to_string(frame));
        status = 1;
    }
    eng.Quit();
    if (eng.store().dirty()) {
        Fail("the settings could not be saved to " + eng.store().path());
        status = 1;
    }
    return status;
}
