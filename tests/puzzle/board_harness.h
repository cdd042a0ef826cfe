#pragma once
// Tools that drive a whole board and judge it: the score as the stage flow keeps it, the rest test
// and a bounded run to rest, swaps played as a second tap plays them, the board's watchdog lines,
// the invariants every turn must keep, and a hash of the whole board state.
//
// It needs the puzzle library, so it lives beside the puzzle tests rather than in tests/support,
// whose library links the engine core only. It uses no GoogleTest either: the benchmarks compile
// board_harness.cpp into their own binary (bench/board.cpp includes it), since a bench cannot link
// a test library. The GoogleTest fixture built on it is tests/puzzle/harness_fixture.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "puzzle/Block.h"
#include "puzzle/BlockManager.h"
#include "stage/BlackHole.h"
#include "stage/LockDoor.h"

namespace puzzletest {

// The game's score as the stage flow keeps it: every wave end adds releaseScore × comboCount, then
// opens the score doors that score reaches (BreakDoor(nullptr, score, Score)). Attach registers it
// on the board's wave-end list; it must outlive the board's play.
struct ScoreKeeper {
    long long score = 0;
    int waves = 0;
    // A wave end that would have lowered the score (a negative wave score), kept for the checks.
    bool fell = false;
    void Attach(BlockManager& board);
};

// A swap of the cell (x, y) with its neighbour (x + dx, y + dy).
struct Swap {
    int x = 0;
    int y = 0;
    int dx = 1;
    int dy = 0;
    bool operator==(const Swap&) const = default;
};
std::string ToString(const Swap& s);

// Nothing moves, no wave is open, no judge is wanted, the turn end has run and the hint search
// has looked at the settled board: every counter at 0 (comboCount and blackHoleAnimeNum too),
// cantSameCheckFlag clear,
// every block in Wait and none of them released. (The periodic sweep may still start a slide into
// an empty cell a judge span later; that is a new movement, not an unsettled board.)
bool AtRest(const BlockManager& board);
// Counts the board's reshuffles, watching it after every frame: a frame that began on a still
// board without a legal move and ended with a new hint search due (the reshuffle's own) was one.
struct ReshuffleCounter {
    int count = 0;
    void AfterFrame(BlockManager& board);

private:
    bool stillWithoutMove_ = false;
};

// Runs frames of dt until the board is at rest, at most maxFrames. eachFrame, when given, runs
// after every frame (for per-frame checks). Returns the frames run, or −1 when the bound was hit.
int RunUntilSettled(engine::Engine& eng, BlockManager& board, int maxFrames, float dt,
                    const std::function<void()>& eachFrame = {});

// Every swap the board would take now, scanning rows from the top, each row from the left, the
// right-hand neighbour before the one below.
std::vector<Swap> LegalSwaps(BlockManager& board);
// Whether the swap sets off a special combination: one of the pair lists the other's kind in a
// combination list of its kind, or goes whenever it is swapped.
bool SpecialPair(const BlockManager& board, const Swap& swap);
// The legal swaps that set off a combination, in the order of LegalSwaps.
std::vector<Swap> SpecialSwaps(BlockManager& board);
// Starts the swap as a second tap on a neighbour does: the board's next frame swaps the pair (or
// bounces a refused one). False when a cell is off the board.
bool StartSwap(BlockManager& board, const Swap& swap);

// How one turn went.
struct TurnResult {
    bool accepted = false;  // the board took the swap as a legal move
    bool settled = false;   // it came to rest within the bound
    int frames = 0;         // frames from the swap to rest
    int waves = 0;          // wave ends in the turn
};
// Plays one swap and runs the board to rest. score counts the waves (it must be attached).
TurnResult PlayTurn(engine::Engine& eng, BlockManager& board, const ScoreKeeper& score, const Swap& swap, int maxFrames,
                    float dt, const std::function<void()>& eachFrame = {});

// The layout of the specials soak and benchmark: four colours, stones, stones on plates and random
// releases among plain cells; with the pre-stage items SpecialsItems put on it by each build.
std::vector<std::string> SpecialsRows();
std::vector<BlockManager::Type> SpecialsItems();
constexpr int kSpecialsColors = 4;
// The layout of the enemies soak and benchmark, five colours: steppers, jumpers, the colour changer,
// the bosses, the coloured enemies, the three move-counting bombs, both eaters and reborn locks.
std::vector<std::string> EnemiesRows();

// The board's watchdog and counter-repair lines among the captured log lines: a stuck wave or
// fall, a counter found below zero, a refill that did not settle. The board writes them through
// the game's Debug calls, which reach the log only in development builds: call
// Debug::SetIsDebugBuild(true) first, as the fixture does.
std::vector<std::string> WatchdogLines(const engine::LogCapture& log);

// ---- Invariants. Each returns one line per broken rule; empty when the rule holds.
// Every cell holds one block of its own: present, alive, indexed by its cell, in no other cell,
// and with a rule record.
std::vector<std::string> CellViolations(const BlockManager& board);
// fallTotal, swapTotal, releaseTotal (and releaseFinish, releaseScore, comboCount) not below zero.
std::vector<std::string> CounterViolations(const BlockManager& board);
// The marks of a wave (nineBombFlag, bombReleaseFlag, specialTypeChange) on no cell of a board
// at rest: every wave end clears them.
std::vector<std::string> MarkViolations(const BlockManager& board);
// Runs of at least blockReleaseCount equal colours, across cells whose kind takes part in runs.
// Found independently of the board's own checks; a board at rest must hold none.
std::vector<std::string> RunsOnBoard(const BlockManager& board);
// Long enough after rest (5 s): no pooled effect still plays, and every block whose kind has
// pictures shows its own.
std::vector<std::string> EffectViolations(const BlockManager& board);

// Black holes within the board area (±(WallX − h), ±(WallY − h), h half the template picture's
// width), and every cell under a closed door locked: not catchable, swappable or falling, out of
// runs and releases.
std::vector<std::string> GimmickViolations(const BlockManager& board);

// ---- The whole board state.
// One line per cell (kind, colour, life, plate, locks, status, door flags, position and offset,
// pending changes) and lines of the board's counters (doors, keys to drop in, holes) and the score. Positions are kept to 1/64 unit so the
// text does not depend on rounding noise far below what the motion can show.
std::string BoardState(const BlockManager& board, long long score);
// 64-bit FNV-1a of BoardState.
uint64_t BoardHash(const BlockManager& board, long long score);
std::string HashText(uint64_t hash);  // "0x" and 16 hex digits
// The colours of the board, one character per cell: the colour digit, '#' for a kind outside the
// runs (walls, obstacles), ' ' for an empty cell. For messages.
std::vector<std::string> ColorRows(const BlockManager& board);

// Back to a board never built, as a new stage on a new scene would find it: the cells, the
// conveyors, black holes and lock doors of the last build gone; the next Init builds anew. Inline:
// fixtures of other test binaries use it without the harness's sources.
inline void UnbuildBoard(BlockManager& board) {
    for (engine::Ref<Block>& b : board.blocks)
        if (b) engine::DestroyImmediate(b->gameObject());
    board.blocks = Array2D<engine::Ref<Block>>();
    board.firstCreate = true;
    if (Block* templ = board.blockBase.get()) templ->gameObject()->SetActive(true);
    board.lineBlockList.clear();
    board.squareBlockList.clear();
    board.lineMoveColor = nullptr;
    for (engine::Ref<BlackHole>& h : board.blackHoleList)
        if (h) engine::DestroyImmediate(h->gameObject());
    board.blackHoleList.clear();
    board.blackHoleNum = 0;
    board.blackHoleAnimeNum = 0;
    for (engine::Ref<LockDoor>& d : board.lockDoorList)
        if (d) engine::DestroyImmediate(d->gameObject());
    board.lockDoorList.clear();
    board.doorBlockAll.clear();
    board.keyCreateNum = 0;
}

// The layout of the workshop golden and benchmark: a row conveyor, a ring, three black holes, a
// key door with its key beside it and a score door of 3000.
std::vector<std::string> WorkshopRows();

// ---- The play scene.
// A stage record of plain cells on the 9 x 11 board, in five colours.
std::vector<std::string> PlainStageRecord();

// One engine (a manual clock, the given seed, its own data folder) with the "Stage" scene built
// from a stage record as stage 1 of the normal table, and its board at rest. Frames of 1/60 s,
// as the game runs. The binary must hold the scene builders (link the scenes library whole).
class SceneBoard {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    // 30 s of game time: the bound of a wait for the board to rest.
    static constexpr int kSettleFrames = 60 * 30;

    // beforeLoad, when given, runs on the new engine before the scene loads (before its first
    // frame): where a run installs its input script or starts recording. The record plays as stage
    // 1, whose lesson the scene arms for a new player: it is taken out of every load of the scene
    // unless `lessons` asks for it.
    SceneBoard(const std::vector<std::string>& record, uint64_t seed, const std::string& dataDir,
               const std::function<void()>& beforeLoad = {}, bool lessons = false);
    virtual ~SceneBoard();

    engine::Engine& eng() { return *eng_; }
    // Runs to rest; false (and an error) when it does not.
    bool Settle();
    uint64_t Hash() const { return BoardHash(*board, score.score); }

    BlockManager* board = nullptr;
    ScoreKeeper score;
    std::string error;  // empty while all is well

private:
    BlockManager* Find();
    std::unique_ptr<engine::Engine> eng_;
};

}  // namespace puzzletest
