// The board's costs on the play scene's 9 x 11 board, frames at 60 per second of game time: a frame
// step at rest and during the turns' swaps, releases, falls and cascades; whole turns from swap to
// rest; the build from a stage record; heap allocations per frame.
//
// The board comes from the "Stage" scene itself. The turn driving, the rest test and the score are
// the puzzle tests' harness, compiled in here (a bench cannot link a test library).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "puzzle/Block.h"
#include "puzzle/BlockManager.h"
#include "puzzle/RainbowBlockEffect.h"
#include "stage/StageData.h"
#include "stage/StageDataExtra.h"
#include "stage/WorldManager.h"
#include "tests/puzzle/board_harness.cpp"  // NOLINT: the harness, compiled into this binary
#include "tests/puzzle/board_harness.h"

// ---- Heap allocations, counted by replacing the global allocation functions of this binary.
namespace {
std::atomic<unsigned long long> g_allocations{0};

void* Allocate(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* AllocateAligned(std::size_t size, std::align_val_t align) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t a = static_cast<std::size_t>(align);
    const std::size_t rounded = (size + a - 1) / a * a;
    if (void* p = std::aligned_alloc(a, rounded ? rounded : a)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Bound of one turn, and of the wait for a new board to rest: 30 s of game time.
constexpr int kSettleFrames = 60 * 30;

// A full stage record that never ends: the layout rows joined, the colour count, no move or time
// limit, and a colour objective no run reaches (a stage without one clears on its first turn and
// stops the board).
std::vector<std::string> Record(const std::vector<std::string>& rows, int colors) {
    std::vector<std::string> record(static_cast<size_t>(StageData::DataOffset::Total), "0");
    record[static_cast<size_t>(StageData::DataOffset::BlockColorTotal)] = std::to_string(colors);
    record[static_cast<size_t>(StageData::DataOffset::ReleaseColor1)] = "99999999";
    std::string layout;
    for (const std::string& row : rows) layout += row;
    record[static_cast<size_t>(StageData::DataOffset::Blocks)] = layout;
    return record;
}

std::vector<std::string> PlainRecord() { return Record(std::vector<std::string>(11, "000000000"), 5); }
// Plates, hinders, locks, a wall, an empty cell and an enemy among the plain cells.
std::vector<std::string> ObstacleRecord() {
    return Record({"000000000", "030000d00", "000060000", "00g000000", "010002000", "000000000", "0n0000030",
                   "000 00000", "006000300", "0000i0000", "020000010"},
                  5);
}

// The specials layout: stones, stones on plates and random releases, four colours; its pre-stage
// items go on the board with each build.
std::vector<std::string> SpecialsRecord() { return Record(puzzletest::SpecialsRows(), puzzletest::kSpecialsColors); }
// Enemies, jumpers, the colour changer, bosses, coloured enemies, bombs, eaters and reborn locks:
// the turn end has work every turn.
std::vector<std::string> EnemiesRecord() { return Record(puzzletest::EnemiesRows(), 5); }
// A row conveyor, a ring, black holes, a key door and a score door: every turn shifts and swallows.
std::vector<std::string> WorkshopRecord() { return Record(puzzletest::WorkshopRows(), 5); }

// The play scene's board (the harness's SceneBoard, with the pre-stage items) with the seeded player
// and a way back to a board never built.
class SceneBoard : public puzzletest::SceneBoard {
public:
    explicit SceneBoard(const std::vector<std::string>& record, uint64_t seed = 12345,
                        const std::vector<BlockManager::Type>& items = {})
        : puzzletest::SceneBoard(Quiet(record), seed,
                                 (std::filesystem::temp_directory_path() / "bb-bench-board").string(),
                                 [items] { BlockManager::startCreateBlocks = items; }) {}

    // The next swap of the seeded player: a legal one picked at random, with special set one that
    // sets off a special combination when there is one; false when there is none.
    bool NextSwap(puzzletest::Swap& swap, bool special = false) {
        std::vector<puzzletest::Swap> moves;
        if (special) moves = puzzletest::SpecialSwaps(*board);
        if (moves.empty()) moves = puzzletest::LegalSwaps(*board);
        if (moves.empty()) return false;
        swap = moves[static_cast<size_t>(picker_.Range(0, static_cast<int>(moves.size())))];
        return true;
    }
    // A new stage on the same scene after a stalemate (eaters can fill a board until no move is
    // left): the board built anew and run to rest.
    bool Rebuild() {
        DestroyBlocks();
        board->stalemateFlag = false;
        board->timeBlockBreakFlag = 0;
        board->eatBlockBreakFlag = false;
        board->userSwapFlag = false;
        board->Init();
        return Settle();
    }
    int rebuilds = 0;

    // Back to a board never built, as the puzzle tests rebuild one; the next Init builds it anew.
    void DestroyBlocks() { puzzletest::UnbuildBoard(*board); }

private:
    // Keeps the board's log lines out of the figures, from the scene's build on.
    static const std::vector<std::string>& Quiet(const std::vector<std::string>& record) {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        return record;
    }
    engine::RandomSource picker_{2024};
};

// ---- Frame step at rest.
void BM_FrameAtRest(benchmark::State& state) {
    SceneBoard s(PlainRecord());
    if (!s.error.empty()) return state.SkipWithError(s.error.c_str());
    for (auto _ : state) s.eng().Step(kFrame);
    if (!puzzletest::AtRest(*s.board)) state.SkipWithError("the board moved by itself");
}
BENCHMARK(BM_FrameAtRest)->Unit(benchmark::kMicrosecond);

// ---- Frame step during turns: from the swap to rest, with their releases, falls and cascades.
void BM_FrameInTurn(benchmark::State& state) {
    SceneBoard s(PlainRecord());
    if (!s.error.empty()) return state.SkipWithError(s.error.c_str());
    long long falling = 0;
    long long turns = 0;
    int wavesAtSwap = 0;
    for (auto _ : state) {
        if (puzzletest::AtRest(*s.board)) {
            state.PauseTiming();
            // The turn just ended must have released blocks, or these frames measure a board at rest.
            if (turns > 0 && s.score.waves == wavesAtSwap) {
                state.ResumeTiming();
                state.SkipWithError("a turn released no block");
                break;
            }
            wavesAtSwap = s.score.waves;
            puzzletest::Swap swap;
            if (!s.NextSwap(swap)) {
                state.ResumeTiming();
                state.SkipWithError("no legal swap left");
                break;
            }
            if (!puzzletest::StartSwap(*s.board, swap)) {
                state.ResumeTiming();
                state.SkipWithError("the board refused a legal swap");
                break;
            }
            ++turns;
            state.ResumeTiming();
        }
        s.eng().Step(kFrame);
        falling += s.board->fallTotal > 0;
    }
    state.counters["turns"] = static_cast<double>(turns);
    state.counters["falling_share"] = static_cast<double>(falling) / static_cast<double>(state.iterations());
}
// A fixed number of frames (and so the same turns, from the same seed) in every run.
BENCHMARK(BM_FrameInTurn)->Iterations(100000)->Unit(benchmark::kMicrosecond);

// ---- Whole turns: a legal swap played to rest, every frame simulated. With specials, the board
// starts with the pre-stage items and every other turn plays a pair that sets off a combination.
void BM_TurnsPerSecond(benchmark::State& state, std::vector<std::string> (*record)(), bool specials) {
    SceneBoard s(record(), 12345, specials ? puzzletest::SpecialsItems() : std::vector<BlockManager::Type>{});
    if (!s.error.empty()) return state.SkipWithError(s.error.c_str());
    long long frames = 0;
    long long turns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        puzzletest::Swap swap;
        bool found = s.NextSwap(swap, specials && turns++ % 2 == 0);
        if (!found && s.board->stalemateFlag && s.Rebuild()) {
            ++s.rebuilds;
            found = s.NextSwap(swap);
        }
        state.ResumeTiming();
        if (!found) {
            state.SkipWithError("no legal swap left");
            break;
        }
        const puzzletest::TurnResult r = puzzletest::PlayTurn(s.eng(), *s.board, s.score, swap, kSettleFrames, kFrame);
        // A figure stands only for turns played: swapped, at least one block released, settled.
        const char* fault = !r.accepted   ? "the board refused a legal swap"
                            : r.waves < 1 ? "a turn released no block"
                            : !r.settled  ? "a turn did not come to rest"
                                          : nullptr;
        if (fault) {
            state.SkipWithError(fault);
            break;
        }
        frames += r.frames;
    }
    state.SetItemsProcessed(state.iterations());  // items: turns
    state.counters["frames_per_turn"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["stalemate_rebuilds"] = static_cast<double>(s.rebuilds);
}
// The same 2,000 turns from the same seed in every run.
BENCHMARK_CAPTURE(BM_TurnsPerSecond, plain, PlainRecord, false)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TurnsPerSecond, specials, SpecialsRecord, true)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TurnsPerSecond, enemies, EnemiesRecord, false)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TurnsPerSecond, workshop, WorkshopRecord, false)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// ---- The first build of the 9 x 11 board from a stage record: 99 cells copied from the template,
// laid out, coloured without runs and given their layout codes; then the move guarantee.
void BM_CreateFromRecord(benchmark::State& state, std::vector<std::string> (*record)()) {
    SceneBoard s(record());
    if (!s.error.empty()) return state.SkipWithError(s.error.c_str());
    for (auto _ : state) {
        state.PauseTiming();
        s.DestroyBlocks();
        state.ResumeTiming();
        s.board->Init();
        state.PauseTiming();
        s.eng().Step(kFrame);  // the new cells' first frame, outside the build's time
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_CreateFromRecord, plain, PlainRecord)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CreateFromRecord, obstacles, ObstacleRecord)->Unit(benchmark::kMicrosecond);

// ---- A frame with 99 effects playing: the pooled effects' own per-frame cost, topped up between
// frames from the pools the scene filled ahead.
void BM_FrameWith99Effects(benchmark::State& state) {
    SceneBoard s(PlainRecord());
    if (!s.error.empty()) return state.SkipWithError(s.error.c_str());
    s.eng().RunFrames(120, kFrame);  // the pre-warm is done
    RainbowBlockEffect* rainbow = s.board->rainbowBlockEffect.get();
    Block* block = s.board->blocks(0, 0).get();
    if (!rainbow || !block) return state.SkipWithError("no rainbow template or block");
    auto playing = [&] {
        int n = 0;
        for (const engine::Ref<RainbowBlockEffect>& e : rainbow->effectList)
            if (e && e->gameObject()->activeSelf()) ++n;
        return n;
    };
    for (auto _ : state) {
        state.PauseTiming();
        for (int n = playing(); n < 99; ++n) rainbow->Create(block);
        state.ResumeTiming();
        s.eng().Step(kFrame);
    }
    state.counters["pool"] = static_cast<double>(rainbow->effectList.size());
}
BENCHMARK(BM_FrameWith99Effects)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// ---- Heap allocations per frame, at rest and during turns (counted, not timed). A frame at rest
// must allocate nothing: the run stops with an error when one does.
void BM_AllocationsPerFrame(benchmark::State& state, std::vector<std::string> (*record)()) {
    const bool inTurns = state.range(0) != 0;
    SceneBoard s(record());
    if (!s.error.empty()) return state.SkipWithError(s.error.c_str());
    // Past the first idle animations and periodic sweeps, so the counts are of steady frames.
    s.eng().RunFrames(240, kFrame);
    if (inTurns && !s.Settle()) return state.SkipWithError(s.error.c_str());
    unsigned long long allocations = 0;
    long long frames = 0;
    for (auto _ : state) {
        if (inTurns && puzzletest::AtRest(*s.board)) {
            puzzletest::Swap swap;
            if (!s.NextSwap(swap)) {
                state.SkipWithError("no legal swap left");
                break;
            }
            puzzletest::StartSwap(*s.board, swap);
        }
        const unsigned long long before = g_allocations.load(std::memory_order_relaxed);
        s.eng().Step(kFrame);
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1);
    if (!inTurns && allocations > 0) state.SkipWithError("a frame at rest allocated");
}
BENCHMARK_CAPTURE(BM_AllocationsPerFrame, plain, PlainRecord)
    ->ArgName("in_turn")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AllocationsPerFrame, workshop, WorkshopRecord)
    ->ArgName("in_turn")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
