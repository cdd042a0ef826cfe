// burrowbay_autoplay: plays stage 1 from the title by itself and writes what it did as an input
// script, so a committed script can be re-recorded when a screen's layout changes:
//
//   burrowbay_autoplay --data-dir DIR --seed 1 --frames 6000 --record scripts/stage1.play
//
// It taps the title's start area, icon 1 on the map, the ready window's Play; in the stage it
// swaps the first legal pair it finds each time the board has settled, until the stage ends; on
// the result it taps the button that leads back to the map. The taps go in through the same
// scripted input as --script, so `burrowbay --seed 1 --script FILE` replays the same run.
#include <cstdio>
#include <string>
#include <vector>

#include "app_main/options.h"
#include "app_main/run.h"
#include "engine/core/engine.h"
#include "engine/input/camera.h"
#include "engine/input/input_script.h"
#include "puzzle/Block.h"
#include "puzzle/BlockManager.h"
#include "stage/StageModeManager.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Where a touch on the object lands, through the camera that shows it.
bool ScreenOf(GameObject* go, const char* cameraName, float& x, float& y) {
    for (engine::input::Camera* c : engine::input::Camera::allCameras()) {
        if (c->gameObject()->name != cameraName) continue;
        Vector3 p = c->WorldToScreenPoint(go->transform().position());
        x = p.x;
        y = p.y;
        return true;
    }
    return false;
}

std::string Point(float x, float y) { return std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)); }

class AutoPlayer : public engine::Behaviour {
    ENGINE_COMPONENT(AutoPlayer)
public:
    void OnLateFrame() override {
        const long frame = static_cast<long>(engine::Time::frameCount());
        if (frame < busyUntil_) return;
        switch (step_) {
            case Step::Title:
                if (frame >= 120 && Tap(GameObject::Find("TouchToStart"), "Camera", 240, 290)) step_ = Step::Icon;
                break;
            case Step::Icon:
                if (Shown("Icon1") && Tap(GameObject::Find("Icon1"), "MapCamera", -1, -1)) step_ = Step::Play;
                break;
            case Step::Play:
                if (Shown("PlayButton") && Tap(GameObject::Find("PlayButton"), "Camera", -1, -1)) step_ = Step::Stage;
                break;
            case Step::Stage:
                PlayStage(frame);
                break;
            case Step::Leave:
                // The level-up window waits for its close button.
                if (Shown("UI Root/LevelUpWindow/Window/CloseButton")) {
                    Tap(GameObject::Find("UI Root/LevelUpWindow/Window/CloseButton"), "Camera", -1, -1);
                    break;
                }
                if (Shown("RetryButton") && Tap(GameObject::Find("RetryButton"), "Camera", -1, -1)) step_ = Step::Done;
                break;
            case Step::Done:
                break;
        }
    }

    std::vector<std::string> lines;  // the script written, frames from the run's start

private:
    enum class Step { Title, Icon, Play, Stage, Leave, Done };

    static bool Shown(const char* name) {
        GameObject* go = GameObject::Find(name);
        return go && go->activeInHierarchy();
    }

    // A tap at the object, or at (x, y) when it has no camera to go through; a shown object is
    // tapped once it has stood still for half a second (windows slide in).
    bool Tap(GameObject* go, const char* camera, float x, float y) {
        if (go && ScreenOf(go, camera, x, y)) {
            const long now = static_cast<long>(engine::Time::frameCount());
            if (go != still_.get() || x != stillX_ || y != stillY_) {
                still_ = go;
                stillX_ = x;
                stillY_ = y;
                stillSince_ = now;
            }
            if (now < stillSince_ + 30) return false;
        }
        if (x < 0 || y < 0) return false;
        Install("1 down " + Point(x, y) + "\n3 up " + Point(x, y) + "\n", 60);
        return true;
    }

    // Frame 1 of an installed script is the next frame: the written script counts from the run's start.
    void Install(const std::string& script, long wait) {
        auto installed = engine::input::InstallScript(script);
        if (!installed.ok) std::fprintf(stderr, "autoplay: %s\n", installed.error.c_str());
        const long now = static_cast<long>(engine::Time::frameCount());
        for (size_t at = 0; at < script.size();) {
            size_t end = script.find('\n', at);
            if (end == std::string::npos) end = script.size();
            const std::string line = script.substr(at, end - at);
            const size_t space = line.find(' ');
            if (space != std::string::npos)
                lines.push_back(std::to_string(now + std::stol(line.substr(0, space))) + line.substr(space));
            at = end + 1;
        }
        busyUntil_ = now + wait;
    }

    void PlayStage(long frame) {
        StageModeManager* stage = engine::FindObjectOfType<StageModeManager>();
        BlockManager* board = engine::FindObjectOfType<BlockManager>();
        if (!stage || !board) return;
        if (stageSeen_ == 0) stageSeen_ = frame;
        if (frame < stageSeen_ + 180) return;  // the objective pop-up
        if (stage->resultFlag) {
            step_ = Step::Leave;
            return;
        }
        if (board->stopFlag || board->swapEndFlag || !board->CheckFree(true)) return;
        // A swap that was refused spends no move: try the next pair.
        if (stage->restTouch() == movesAtLastSwap_) ++skip_;
        else skip_ = 0;
        int seen = 0;
        for (int y = 0; y < board->blockTotalY; ++y)
            for (int x = 0; x < board->blockTotalX; ++x)
                for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                    Block* a = board->CheckswapPossible(x, y);
                    Block* b = board->CheckswapPossible(x + dx, y + dy);
                    if (!a || !b || !board->SwapSuccess(a, b)) continue;
                    if (seen++ < skip_) continue;
                    float ax, ay, bx, by;
                    if (!ScreenOf(a->gameObject(), "Camera", ax, ay) || !ScreenOf(b->gameObject(), "Camera", bx, by))
                        return;
                    movesAtLastSwap_ = stage->restTouch();
                    Install("1 down " + Point(ax, ay) + "\n3 move " + Point((ax + bx) / 2, (ay + by) / 2) +
                                "\n5 move " + Point(bx, by) + "\n7 up " + Point(bx, by) + "\n",
                            40);
                    return;
                }
    }

    engine::Ref<GameObject> still_;
    float stillX_ = 0, stillY_ = 0;
    long stillSince_ = 0;
    Step step_ = Step::Title;
    long busyUntil_ = 0;
    long stageSeen_ = 0;
    int movesAtLastSwap_ = -1;
    int skip_ = 0;
};

const char* const kHeader =
    "# burrowbay input script: stage 1 from the title to its result and back to the map, for\n"
    "#   scripts/play --seed 1 --script scripts/stage1.play --capture 2400:/tmp/stage1.png --frames 2400\n"
    "# Written by burrowbay_autoplay (tools/autoplay); one event per line, \"FRAME down|move|up X Y\",\n"
    "# device pixels from the bottom left of the 480 x 800 screen.\n";

}  // namespace

int main(int argc, char** argv) {
    // --record is burrowbay's window flag; here it takes what the player does instead of a person.
    std::string record;
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::string(argv[i]) == "--record" && i + 1 < argc) {
            record = argv[++i];
            continue;
        }
        rest.push_back(argv[i]);
    }
    auto parsed = app::ParseOptions(static_cast<int>(rest.size()), rest.data());
    parsed.options.record = record;
    if (!parsed.ok || parsed.options.record.empty() || parsed.options.frames < 0) {
        std::fprintf(stderr, "usage: burrowbay_autoplay --record FILE --frames N [--seed N] [--data-dir DIR]\n");
        return 2;
    }
    parsed.options.record.clear();
    std::vector<std::string> lines;
    app::RunHooks hooks;
    engine::Ref<AutoPlayer> player;
    hooks.started = [&](engine::Engine&) {
        GameObject* go = GameObject::Create("AutoPlayer");
        engine::DontDestroyOnLoad(go);
        player = go->AddComponent<AutoPlayer>();
    };
    hooks.finished = [&](engine::Engine&) {
        if (AutoPlayer* p = player.get()) lines = p->lines;
    };
    const int status = app::Run(parsed.options, hooks);
    FILE* out = std::fopen(record.c_str(), "w");
    if (!out) {
        std::fprintf(stderr, "autoplay: cannot write %s\n", record.c_str());
        return 1;
    }
    std::fprintf(out, "%s", kHeader);
    for (const std::string& line : lines) std::fprintf(out, "%s\n", line.c_str());
    std::fclose(out);
    return status;
}
