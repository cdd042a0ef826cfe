// burrowbay_autoplay: plays stage 1 from the title by itself and writes what it did as an input
// script, so a committed script can be re-recorded when a screen's layout changes:
//
//   burrowbay_autoplay --data-dir DIR --seed 1 --frames 6000 --record scripts/stage1.play
//
// It taps the title's start area, icon 1 on the map, the ready window's Play; in the stage it
// swaps the first legal pair it finds (of those a lesson lets it catch) each time the board has
// settled, until the stage ends; on the result it taps the button that leads back to the map. The
// taps go in through the same scripted input as --script, so `burrowbay --seed 1 --script FILE`
// replays the same run.
//
// --items BombBlock,RainbowBlock taps those ready-window slots before Play. --random swaps a pair
// drawn from the legal ones (seeded by --seed) in place of the first. --score prints how the stage
// ended and stops there, without a script; the star scores of the sample tables are drawn from
// such runs (tools/stage_tables/measure_clears.py):
//
//   autoplay: stage 7 cleared: score 84210, stars 2, moves left 21 of 31
//   autoplay: stage 8 not cleared: score 23150
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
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

std::string Point(float x, float y) {
    return std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y));
}

class AutoPlayer : public engine::Behaviour {
    ENGINE_COMPONENT(AutoPlayer)
public:
    void OnLateFrame() override {
        Watch();
        const long frame = static_cast<long>(engine::Time::frameCount());
        if (frame < busyUntil_) return;
        switch (step_) {
            case Step::Title:
                if (frame >= 120 && Tap(GameObject::Find("TouchToStart"), "Camera", 240, 290)) step_ = Step::Icon;
                break;
            case Step::Icon:
                if (Shown(playIcon.c_str()) && Tap(GameObject::Find(playIcon), "MapCamera", -1, -1)) step_ = Step::Play;
                break;
            case Step::Play:
                if (!Shown("PlayButton")) break;
                if (itemsTapped_ < items.size()) {
                    if (Tap(GameObject::Find(items[itemsTapped_]), "Camera", -1, -1)) ++itemsTapped_;
                    break;
                }
                if (Tap(GameObject::Find("PlayButton"), "Camera", -1, -1)) step_ = Step::Stage;
                break;
            case Step::Stage: PlayStage(frame); break;
            case Step::GiveUp:
                if (Shown(kNoButton) && Tap(GameObject::Find(kNoButton), "Camera", -1, -1)) step_ = Step::Leave;
                break;
            case Step::Leave:
                // The level-up window waits for its close button.
                if (Shown("UI Root/LevelUpWindow/Window/CloseButton")) {
                    Tap(GameObject::Find("UI Root/LevelUpWindow/Window/CloseButton"), "Camera", -1, -1);
                    break;
                }
                if (Shown("RetryButton") && Tap(GameObject::Find("RetryButton"), "Camera", -1, -1)) step_ = Step::Done;
                break;
            case Step::Done: break;
        }
    }

    std::vector<std::string> lines;  // the script written, frames from the run's start
    std::string playIcon = "001";    // the stage played: its icon is named after it
    bool giveUp = false;             // swap far from the objectives and give up at the offer
    std::vector<std::string> items;  // ready-window slots tapped before Play
    bool randomPick = false;         // a legal pair drawn at random, not the first
    std::mt19937 pick{1};
    bool scoreOnly = false;  // stop once the stage has ended
    std::string ending;      // how the stage ended, once it has

private:
    enum class Step { Title, Icon, Play, Stage, GiveUp, Leave, Done };
    static constexpr const char* kNoButton = "UI Root/ContinueWindow/Window/NoButton";

    // How the stage ended, once: a clear scores its result, a loss offers the continue.
    void Watch() {
        if (!ending.empty()) return;
        const StageModeManager* stage = engine::FindObjectOfType<StageModeManager>();
        if (!stage || !stage->resultFlag) return;
        if (stage->resultOpened)
            ending = "cleared: score " + std::to_string(stage->scoreOrigin) + ", stars " +
                     std::to_string(stage->starTotal) +
                     (stage->restTouchTotal > 0 ? ", moves left " + std::to_string(stage->restTouchClear) + " of " +
                                                      std::to_string(stage->restTouchTotal)
                                                : std::string(" (timed)"));
        else if (Shown(kNoButton))
            ending = "not cleared: score " + std::to_string(stage->score ? stage->score->currentValue : 0);
        if (!ending.empty() && scoreOnly) {
            engine::Engine::Current().Quit();
            step_ = Step::Done;
        }
    }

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
            if (scoreOnly) return;  // until Watch has seen the ending
            step_ = giveUp ? Step::GiveUp : Step::Leave;
            return;
        }
        if (board->stopFlag || board->swapEndFlag || !board->CheckFree(true)) return;
        // A swap that was refused spends no move: try the next pair.
        if (stage->restTouch() == movesAtLastSwap_)
            ++skip_;
        else
            skip_ = 0;
        struct Pair {
            Block* a;
            Block* b;
            float ax, ay, bx, by;
        };
        std::vector<Pair> pairs;
        for (int y = 0; y < board->blockTotalY; ++y)
            for (int x = 0; x < board->blockTotalX; ++x)
                for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                    Block* a = board->CheckswapPossible(x, y);
                    Block* b = board->CheckswapPossible(x + dx, y + dy);
                    if (!a || !b || !board->SwapSuccess(a, b)) continue;
                    // A lesson lets only its own pair be caught.
                    if (!a->catchForgive || !b->catchForgive) continue;
                    Pair p{a, b, 0, 0, 0, 0};
                    if (!ScreenOf(a->gameObject(), "Camera", p.ax, p.ay) ||
                        !ScreenOf(b->gameObject(), "Camera", p.bx, p.by))
                        return;
                    pairs.push_back(p);
                }
        // To lose, the topmost pairs first: their runs reach least of the board.
        if (giveUp)
            std::stable_sort(pairs.begin(), pairs.end(),
                             [](const Pair& l, const Pair& r) { return std::max(l.ay, l.by) > std::max(r.ay, r.by); });
        if (pairs.empty()) return;
        const size_t at = randomPick ? std::uniform_int_distribution<size_t>(0, pairs.size() - 1)(pick)
                                     : static_cast<size_t>(skip_) % pairs.size();
        const Pair& p = pairs[at];
        movesAtLastSwap_ = stage->restTouch();
        Install("1 down " + Point(p.ax, p.ay) + "\n3 move " + Point((p.ax + p.bx) / 2, (p.ay + p.by) / 2) +
                    "\n5 move " + Point(p.bx, p.by) + "\n7 up " + Point(p.bx, p.by) + "\n",
                40);
    }

    engine::Ref<GameObject> still_;
    float stillX_ = 0, stillY_ = 0;
    long stillSince_ = 0;
    Step step_ = Step::Title;
    long busyUntil_ = 0;
    long stageSeen_ = 0;
    int movesAtLastSwap_ = -1;
    int skip_ = 0;
    size_t itemsTapped_ = 0;
};

// The script's head: what it plays and how to replay it.
std::string Header(int stageNumber, bool giveUp, bool random, const std::string& items, long frames) {
    const std::string n = std::to_string(stageNumber);
    return "# burrowbay input script: stage " + n + " from the title to its " +
           (giveUp ? "game over (out of moves, the continue declined)" : "result") +
           (items.empty() ? "" : " with the ready window's " + items) +
           " and back to the map, for\n#   scripts/play --data-dir " +
           (stageNumber == 1 ? std::string("\"$(mktemp -d)\"")
                             : "DIR (where stage " + std::to_string(stageNumber - 1) + " was just cleared)") +
           " --seed 1 --script FILE --frames " + std::to_string(frames) + "\n# Written by burrowbay_autoplay" +
           (giveUp ? " --lose" : "") + (random ? " --random" : "") + (items.empty() ? "" : " --items " + items) +
           " --stage " + n +
           " (tools/autoplay); one event per line, \"FRAME down|move|up X Y\",\n"
           "# device pixels from the bottom left of the 480 x 800 screen.\n";
}

std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> out;
    std::stringstream in(list);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) out.push_back(item);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    // --record is burrowbay's window flag; here it takes what the player does instead of a person.
    std::string record, items;
    int stageNumber = 1;
    bool lose = false, random = false, score = false;
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--record" && i + 1 < argc) {
            record = argv[++i];
            continue;
        }
        if (arg == "--stage" && i + 1 < argc) {
            stageNumber = std::atoi(argv[++i]);
            continue;
        }
        if (arg == "--items" && i + 1 < argc) {
            items = argv[++i];
            continue;
        }
        if (arg == "--lose" || arg == "--random" || arg == "--score") {
            (arg == "--lose" ? lose : arg == "--random" ? random : score) = true;
            continue;
        }
        rest.push_back(argv[i]);
    }
    auto parsed = app::ParseOptions(static_cast<int>(rest.size()), rest.data());
    if (!parsed.ok || (record.empty() && !score) || parsed.options.frames < 0) {
        std::fprintf(stderr,
                     "usage: burrowbay_autoplay --record FILE|--score --frames N [--stage N] [--lose] [--random] "
                     "[--items SLOT,...] [--seed N] [--data-dir DIR]\n");
        return 2;
    }
    std::vector<std::string> lines;
    std::string ending;
    app::RunHooks hooks;
    engine::Ref<AutoPlayer> player;
    hooks.started = [&](engine::Engine&) {
        GameObject* go = GameObject::Create("AutoPlayer");
        engine::DontDestroyOnLoad(go);
        player = go->AddComponent<AutoPlayer>();
        char icon[16];
        std::snprintf(icon, sizeof icon, "%03d", stageNumber);
        player->playIcon = icon;
        player->giveUp = lose;
        player->items = Split(items);
        player->randomPick = random;
        player->pick.seed(static_cast<std::mt19937::result_type>(parsed.options.seed.value_or(1)));
        player->scoreOnly = score;
    };
    hooks.finished = [&](engine::Engine&) {
        if (AutoPlayer* p = player.get()) {
            lines = p->lines;
            ending = p->ending;
        }
    };
    const int status = app::Run(parsed.options, hooks);
    std::printf("autoplay: stage %d %s\n", stageNumber, ending.empty() ? "did not end" : ending.c_str());
    if (record.empty()) return status;
    FILE* out = std::fopen(record.c_str(), "w");
    if (!out) {
        std::fprintf(stderr, "autoplay: cannot write %s\n", record.c_str());
        return 1;
    }
    std::fprintf(out, "%s", Header(stageNumber, lose, random, items, parsed.options.frames).c_str());
    for (const std::string& line : lines) std::fprintf(out, "%s\n", line.c_str());
    std::fclose(out);
    return status;
}
