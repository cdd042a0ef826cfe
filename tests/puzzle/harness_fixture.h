#pragma once
// The board fixture with the harness around it: builds from a stage record or a literal grid on a
// chosen seed, keeps the score as the stage flow does, plays swaps to rest within a frame bound,
// and fails the test on any watchdog line the board wrote.
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/input/camera.h"
#include "engine/input/input_service.h"
#include "foundation/core/Debug.h"
#include "tests/puzzle/board_fixture.h"
#include "tests/puzzle/board_harness.h"

namespace puzzletest {

class HarnessTest : public BoardTest {
protected:
    // 30 s of game time: far more than any turn takes, far less than a hang.
    static constexpr int kSettleFrames = 64 * 30;

    HarnessTest() {
        // The board's watchdog lines are written only in development builds.
        Debug::SetIsDebugBuild(true);
        score.Attach(*board);
    }

    void TearDown() override {
        const std::vector<std::string> lines = WatchdogLines(log);
        for (const std::string& line : lines) ADD_FAILURE() << "board watchdog: " << line;
    }

    // The seed of everything the board draws from now on: colours of the build, refills, idle motion.
    static void Seed(uint64_t seed) { engine::Random::InitState(seed); }

    // Builds the board from a full stage record (as stage 1 of the normal table) on a board of
    // width x height cells, colours from colorRows where given (as BuildStage), and runs it to
    // rest. False when it does not come to rest.
    [[nodiscard]] bool BuildFromRecord(const std::vector<std::string>& record, int width = 9, int height = 11,
                                       const std::vector<std::string>& colorRows = {}) {
        BuildStage(record, width, height, colorRows);
        return Settle();
    }
    // Builds the board from a literal grid of plain blocks, a digit per cell (as MakeGrid), and
    // runs it to rest.
    [[nodiscard]] bool BuildFromGrid(const std::vector<std::string>& rows) {
        MakeGrid(rows);
        return Settle();
    }

    // Runs frames until the board is at rest; false when it is not within maxFrames.
    [[nodiscard]] bool Settle(int maxFrames = kSettleFrames, const std::function<void()>& eachFrame = {}) {
        return RunUntilSettled(eng(), *board, maxFrames, kFrame, eachFrame) >= 0;
    }
    // Plays one swap to rest.
    TurnResult Play(const Swap& swap, const std::function<void()>& eachFrame = {}) {
        return PlayTurn(eng(), *board, score, swap, kSettleFrames, kFrame, eachFrame);
    }

    // A camera for the board's input: one world unit to one pixel, the board's origin in the
    // middle of the screen.
    void UseCamera() {
        engine::BuildScope build;
        camera = engine::GameObject::Create("Camera")->AddComponent<engine::input::Camera>();
        camera->orthographicSize = static_cast<float>(engine::Screen::height()) / 2;
        board->eyeCamera = camera;
    }
    // Plays one swap as a finger does, through the scripted pointer (UseCamera first): down on
    // the first cell, a frame later moved onto the neighbour, a frame later up; then to rest.
    TurnResult Drag(const Swap& swap, const std::function<void()>& eachFrame = {}) {
        TurnResult r;
        if (!camera || !board->blocks.Contains(swap.y, swap.x) ||
            !board->blocks.Contains(swap.y + swap.dy, swap.x + swap.dx))
            return r;
        Block* a = At(swap.x, swap.y);
        Block* b = At(swap.x + swap.dx, swap.y + swap.dy);
        r.accepted = board->SwapSuccess(a, b);
        const int wavesBefore = score.waves;
        const engine::Vector3 from = camera->WorldToScreenPoint(a->transform().position());
        const engine::Vector3 to = camera->WorldToScreenPoint(b->transform().position());
        const std::pair<engine::input::ScriptAction, engine::Vector3> events[] = {
            {engine::input::ScriptAction::Down, from},
            {engine::input::ScriptAction::Move, to},
            {engine::input::ScriptAction::Up, to},
        };
        for (const auto& [action, at] : events) {
            engine::input::ScriptEvent e;
            e.action = action;
            e.position = {at.x, at.y};
            engine::input::InputService::Get().Queue(e);
            Step(1);
            if (eachFrame) eachFrame();
        }
        const int frames = RunUntilSettled(eng(), *board, kSettleFrames - 3, kFrame, eachFrame);
        r.settled = frames >= 0;
        r.frames = r.settled ? frames + 3 : kSettleFrames;
        r.waves = score.waves - wavesBefore;
        return r;
    }

    uint64_t Hash() const { return BoardHash(*board, score.score); }
    std::string State() const { return BoardState(*board, score.score); }

    ScoreKeeper score;
    engine::input::Camera* camera = nullptr;
};

inline void PrintTo(const Swap& s, std::ostream* os) { *os << ToString(s); }

// Lines for a failure message, one per row.
inline std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += "  " + line + "\n";
    return out;
}

}  // namespace puzzletest
