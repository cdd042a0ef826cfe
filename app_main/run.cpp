// One run of the game: the engine booted with "Start", frames at 60 per second of game time.
#include "app_main/run.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app_main/stop_signal.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/display/audio_device.h"
#include "engine/display/window.h"
#include "engine/input/input_recorder.h"
#include "engine/input/input_script.h"
#include "engine/store/store.h"
#include "engine/ui/capture/screen_capture.h"
#include "storage/SaveData.h"

namespace app {

namespace {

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

// One run at a time on a data folder: two would write the same databases and settings. The lock
// is held on an open file, so it goes with the process however it ends.
class DataFolderLock {
public:
    ~DataFolderLock() {
        if (fd_ >= 0) ::close(fd_);  // releases the lock; the file stays, naming no one once unlocked
    }
    // Empty when taken; else why not.
    std::string Take(const std::string& dir) {
        const std::string path = dir + "/burrowbay.lock";
        fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd_ < 0) return "the data folder " + dir + " cannot be locked (" + path + ")";
        if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            std::string holder;
            std::ifstream in(path);
            std::getline(in, holder);
            ::close(fd_);
            fd_ = -1;
            return "the data folder " + dir + " is in use by another run" +
                   (holder.empty() ? std::string() : " (" + holder + ")") +
                   "; end that run first, or give this one another --data-dir";
        }
        const std::string holder = "burrowbay process " + std::to_string(::getpid()) + "\n";
        if (::ftruncate(fd_, 0) != 0 || ::write(fd_, holder.data(), holder.size()) < 0) {
            // The lock holds without the name; a second run is still refused.
        }
        return {};
    }

private:
    int fd_ = -1;
};

// --window with neither display set: SDL would fall back to a driver that shows nothing.
bool DisplayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* v = std::getenv(name); v && *v) return true;
    return false;
}

// The script's events a run of `frames` frames never reaches: a key's release on the frame after the
// last is part of a key it reaches.
void WarnOfEventsPastTheEnd(const std::string& script, long frames) {
    std::ifstream in(script, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    const auto parsed = engine::input::ParseInputScript(text);
    if (!parsed.ok) return;
    std::set<int> reached, past;
    int last = 0;
    for (const auto& e : parsed.script.events) (e.frame <= frames ? reached : past).insert(e.line);
    for (const auto& e : parsed.script.events)
        if (e.frame > frames && !reached.count(e.line)) last = std::max(last, e.frame);
    std::size_t lines = 0;
    for (const int line : past) lines += reached.count(line) ? 0 : 1;
    if (lines == 0) return;
    std::fprintf(
        stderr,
        "burrowbay: warning: %s: %zu line%s after frame %ld (up to frame %d) are not played: the run ends after frame %ld\n",
        script.c_str(), lines, lines == 1 ? "" : "s", frames, last, frames);
}

// Takes the window's events before a frame. While the app is in the background no frames run, as
// on a phone, and the sound holds; the pace starts again when it comes back. False once it quits.
bool TakeWindowEvents(engine::display::Window& window, engine::Engine& eng, engine::display::AudioDevice* sound,
                      std::chrono::steady_clock::time_point& next) {
    bool held = false;
    while (!window.PollEvents()) {
        if (eng.quitting()) return false;
        if (sound && !held && window.inBackground()) sound->SetBackground(held = true);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        next = std::chrono::steady_clock::now();
    }
    if (held) sound->SetBackground(false);
    return true;
}
}  // namespace

int Run(const Options& o, const RunHooks& hooks) {
    if (o.window && !DisplayAvailable()) {
        Fail(
            "--window needs a display, and $DISPLAY and $WAYLAND_DISPLAY are unset; without --window the game runs "
            "headless");
        return 1;
    }
    engine::EngineOptions eo;
    eo.dataDir = o.dataDir;
    if (o.seed) eo.seed = *o.seed;
    // A recording replays to the same state only from the same seed: pick one and write it down.
    if (!o.record.empty() && !eo.seed) eo.seed = std::random_device{}();
    if (!o.server.empty()) eo.app.config["server"] = o.server;
    eo.clock = hooks.clock;
    engine::Engine eng(std::move(eo));
    if (hooks.started) hooks.started(eng);
    if (std::string problem = DataFolderProblem(); !problem.empty()) {
        Fail(problem);
        return 1;
    }
    DataFolderLock lock;
    if (std::string problem = lock.Take(engine::Application::dataDir()); !problem.empty()) {
        Fail(problem);
        return 1;
    }
    if (!o.script.empty()) {
        auto installed = engine::input::InstallScriptFromFile(o.script);
        if (!installed.ok) {
            Fail(installed.error);
            return 2;
        }
        if (o.frames >= 0) WarnOfEventsPastTheEnd(o.script, o.frames);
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
    // The window plays the game's sound; headless runs stay silent.
    std::unique_ptr<engine::display::AudioDevice> sound;
    if (window && !o.mute) {
        std::string error;
        sound = engine::display::AudioDevice::Open(&error);
        if (!sound) std::fprintf(stderr, "burrowbay: no sound (%s); playing silent\n", error.c_str());
    }

    auto load = engine::SceneManager::LoadSceneAsync("Start");
    if (load->failed) {
        Fail("the scene \"Start\" cannot be loaded");
        return 1;
    }

    int status = 0;
    std::vector<bool> captured(o.captures.size(), false);
    constexpr float kFrame = 1.0f / 60.0f;
    constexpr auto kFrameTime = std::chrono::microseconds(16667);
    // A window or a run without a frame count goes in real time.
    const bool realTime = window || o.frames < 0;
    auto next = std::chrono::steady_clock::now();
    long frame = 0;
    for (; !eng.quitting() && StopSignal() == 0; ++frame) {
        if (o.frames >= 0 && frame >= o.frames) break;
        if (window && !TakeWindowEvents(*window, eng, sound.get(), next)) break;
        eng.Step(kFrame);
        if (sound) sound->Update();
        if (hooks.frameDone) hooks.frameDone(eng, frame + 1);
        for (std::size_t c = 0; c < o.captures.size(); ++c) {
            const auto& [at, path] = o.captures[c];
            if (at != frame + 1) continue;
            captured[c] = true;
            // The picture and, beside it, the widget listing it is drawn from.
            std::string error;
            const std::string listing = engine::ui::ScreenCapture::ListingPath(path);
            if (!engine::ui::ScreenCapture::WriteFile(path, &error) ||
                !engine::ui::ScreenCapture::WriteListingFile(listing, &error)) {
                Fail("the capture of frame " + std::to_string(at) + " to " + path + " failed: " + error);
                status = 1;
            }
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
    for (std::size_t c = 0; c < o.captures.size(); ++c) {
        if (captured[c]) continue;
        Fail("the capture of frame " + std::to_string(o.captures[c].first) + " to " + o.captures[c].second +
             " was not made: the run ended after frame " + std::to_string(frame));
        status = 1;
    }
    // Said at the start; a headless run ends as failed, since nothing it did was kept.
    if (SaveData::recordUnreadable && !window) status = 1;
    if (hooks.finished) hooks.finished(eng);
    // What the run did, for a run that shows nothing else.
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    std::printf("burrowbay: ended on the scene \"%s\" after %ld frame%s; data folder %s%s\n",
                scene ? scene->name.c_str() : "", frame, frame == 1 ? "" : "s", engine::Application::dataDir().c_str(),
                window ? "" : "; to see the screen, run with --window, or --capture FRAME:PATH.png for a picture");
    std::fflush(stdout);
    eng.Quit();
    if (eng.store().dirty()) {
        Fail("the settings could not be saved to " + eng.store().path());
        status = 1;
    }
    return status;
}

}  // namespace app
