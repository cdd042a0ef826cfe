/*
 * Drives a BlockManager turn by turn in tests and checks what each turn leaves behind. A caller
 * attaches a ScoreKeeper once, takes a pair from LegalSwaps or SpecialSwaps and hands it to
 * PlayTurn, which steps the engine until AtRest holds. The violation functions then read the grid,
 * counters and effect pools and return text lines, so an empty list means nothing was found.
 * BoardState writes the state as text and BoardHash hashes that text, which lets two runs be
 * compared by one number. SceneBoard does the setup from the loaded Stage scene and keeps the
 * engine, the score and the board together.
 */
#include "tests/puzzle/board_harness.h"

#include <algorithm>
#include <cinttypes>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string_view>

#include "app/Tutorial.h"
#include "engine/core/scene.h"
#include "engine/ui/sprite.h"
#include "puzzle/DamageEffect.h"
#include "puzzle/LineReleaseEffect.h"
#include "puzzle/NineReleaseEffect.h"
#include "puzzle/RainbowBlockEffect.h"
#include "puzzle/ReleaseEffect.h"
#include "puzzle/TimeBombBlockEffect.h"
#include "puzzle/TypeChangeEffect.h"
#include "stage/BlackHole.h"
#include "stage/LockDoor.h"
#include "stage/StageData.h"
#include "stage/StageDataExtra.h"
#include "stage/StageModeManager.h"
#include "stage/WorldManager.h"

namespace puzzletest {
namespace {

// What the board writes when a watchdog fires or it repairs a counter.
constexpr std::string_view kWatchdogPrefixes[] = {
    "fallTotal = ",     "swapTotal = ",    "fallWaitTime > ",       "releaseWaitTime > ",
    "releaseFinish = ", "releaseTotal = ", "refill did not settle",
};

// Callers pass column then row, but the grid is indexed row first, hence the swap here. An
// off-board position gives null just as an empty cell does, so callers can probe past the edge
// without a check of their own.
Block* Cell(const BlockManager& board, int x, int y) {
    return board.blocks.Contains(y, x) ? board.blocks(y, x).get() : nullptr;
}

// Whether the block takes part in runs, by the rules (its status aside).
bool InRuns(const BlockManager& board, const Block* b) {
    // The block's own stop flag wins over its kind: a block whose kind does take part is still
    // left out while sameCheckFlagStop is set. A kind without an attribute entry is left out too.
    if (!b || b->sameCheckFlagStop) return false;
    const BlockAttribute* attr = board.Attribute(b->type);
    return attr && attr->sameCheckFlag;
}

// Positions to 1/64 unit, as whole numbers.
long long Quantized(float v) { return std::llround(static_cast<double>(v) * 64.0); }

// Formats into a fixed buffer, so one call adds at most 255 characters and longer text is cut.
void Append(std::string& out, const char* format, auto... values) {
    char buffer[256];
    const int n = std::snprintf(buffer, sizeof buffer, format, values...);
    // snprintf returns the length the whole text would have had, not what it stored. The clamp
    // keeps append inside the buffer: a 300-character result appends 255. A negative return is an
    // encoding error and adds nothing.
    if (n > 0) out.append(buffer, static_cast<size_t>(std::min(n, static_cast<int>(sizeof buffer) - 1)));
}

// Column first, the reverse of the grid's index order.
std::string Where(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

}  // namespace

// The callback keeps the addresses of this keeper and of the board, so both must stay in place for
// as long as the board can call it. Attaching twice would count each wave twice.
void ScoreKeeper::Attach(BlockManager& board) {
    BlockManager* b = &board;
    board.blockReleaseFuncs.Add(engine::MethodRef<void()>([this, b] {
        // Widened before the multiplication so that a large product does not overflow int. With
        // releaseScore 30 and comboCount 2 the wave adds 60.
        const long long wave = static_cast<long long>(b->releaseScore) * b->comboCount;
        // Nothing here clears the flag again, so one negative wave stays visible even if later
        // waves bring the score back up.
        if (wave < 0) fell = true;
        score += wave;
        ++waves;
        // The stage flow opens the score doors the running score has reached after every wave.
        b->BreakDoor(nullptr, static_cast<int>(std::min<long long>(score, INT32_MAX)), LockDoor::LockType::Score);
    }));
}

// A swap at (2,3) with dx 1 and dy 0 reads "(2,3)<->(3,3)".
std::string ToString(const Swap& s) { return Where(s.x, s.y) + "<->" + Where(s.x + s.dx, s.y + s.dy); }

// The cheap board-wide counters and flags come first, the walk over the blocks last. The walk is
// still needed: a single block that is not waiting, or is marked for release, keeps the board from
// resting even when all counters are zero. Empty cells do not count against rest.
bool AtRest(const BlockManager& board) {
    if (board.fallTotal != 0 || board.swapTotal != 0 || board.releaseTotal != 0 || board.releaseFinish != 0)
        return false;
    if (board.judgeFlag || board.releaseFlag || board.changeFlag) return false;
    if (board.comboCount != 0 || board.cantSameCheckFlag || board.blackHoleAnimeNum != 0) return false;
    for (const engine::Ref<Block>& r : board.blocks) {
        const Block* b = r.get();
        if (b && (b->status() != BlockStatus::Wait || b->releaseFlag)) return false;
    }
    return true;
}

// Compares two successive frames, so it has to be called after each one. A reshuffle is counted
// when the previous frame ended still with SameCheckAll false, and this frame is still too with
// cantSameCheckFlag set and stalemateFlag clear.
void ReshuffleCounter::AfterFrame(BlockManager& board) {
    const bool still = board.fallTotal == 0 && board.swapTotal == 0 && board.releaseTotal == 0 &&
                       board.releaseFinish == 0 && !board.releaseFlag;
    if (stillWithoutMove_ && still && board.cantSameCheckFlag && !board.stalemateFlag) ++count;
    // Saved after the test above, since saving first would compare the frame with itself.
    // SameCheckAll runs only on a still board, because the && stops at the first false.
    stillWithoutMove_ = still && !board.SameCheckAll();
}

// Returns the number of frames stepped, 0 if the board already rests, or -1 if it never came to
// rest within maxFrames.
int RunUntilSettled(engine::Engine& eng, BlockManager& board, int maxFrames, float dt,
                    const std::function<void()>& eachFrame) {
    for (int frames = 0; frames <= maxFrames; ++frames) {
        if (AtRest(board)) return frames;
        // Leaves after the check and before another step, so the state after the last allowed
        // frame is still looked at. With maxFrames 2 the order is check, step, check, step, check,
        // then -1.
        if (frames == maxFrames) break;
        eng.Step(dt);
        if (eachFrame) eachFrame();
    }
    return -1;
}

// Looks only right and down from each cell, so each neighbouring pair is listed once. A full 9x11
// board has 8*11 + 9*10 = 178 pairs to try. The order is fixed, row by row with the right
// neighbour before the lower one, so a choice by index repeats for the same board.
std::vector<Swap> LegalSwaps(BlockManager& board) {
    std::vector<Swap> out;
    const int h = board.blocks.GetLength(0);
    const int w = board.blocks.GetLength(1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (const Swap s : {Swap{x, y, 1, 0}, Swap{x, y, 0, 1}}) {
                Block* a = Cell(board, x, y);
                Block* b = Cell(board, x + s.dx, y + s.dy);
                // In the last column and the last row one neighbour lies off the board; Cell gives
                // null for it and the pair is dropped.
                if (a && b && board.SwapSuccess(a, b)) out.push_back(s);
            }
    return out;
}

// True when either block's kind has a swap effect with the other. It reads only the kinds and does
// not ask whether the board would accept the swap; SpecialSwaps gets that by starting from
// LegalSwaps.
bool SpecialPair(const BlockManager& board, const Swap& swap) {
    const Block* a = Cell(board, swap.x, swap.y);
    const Block* b = Cell(board, swap.x + swap.dx, swap.y + swap.dy);
    if (!a || !b) return false;
    auto sets = [&](const Block* self, const Block* other) {
        const BlockAttribute* attr = board.Attribute(self->type);
        if (!attr) return false;
        // This flag needs no particular partner, while the lists below must name the other block's
        // kind.
        if (attr->swapReleaseFlag) return true;
        for (const std::vector<int>* list :
             {&attr->swapReleaseTypeCrossReleaseList, &attr->swapReleaseTypeNineCrossReleaseList,
              &attr->swapReleaseTypeNineBombList, &attr->swapReleaseTypeSameColorList,
              &attr->swapReleaseTypeSameColorLineReleaseList, &attr->swapReleaseTypeDoubleSameColorReleaseList,
              &attr->swapReleaseTypeAllReleaseList})
            if (std::find(list->begin(), list->end(), other->type) != list->end()) return true;
        return false;
    };
    // Asked both ways round, because a kind may list its partner without being listed by it.
    return sets(a, b) || sets(b, a);
}

std::vector<Swap> SpecialSwaps(BlockManager& board) {
    std::vector<Swap> out = LegalSwaps(board);
    std::erase_if(out, [&](const Swap& s) { return !SpecialPair(board, s); });
    return out;
}

// Eleven rows of nine characters. Some characters take several bytes in UTF-8, so the width has to
// be counted in decoded characters, not in bytes.
std::vector<std::string> SpecialsRows() {
    return {"000000000", "0石0000&00",  "000000000", "000岩岩0000", "000000000", "0&00000石0",
            "000000000", "00石000岩00", "000000000", "0000&0000",   "000000000"};
}

std::vector<std::string> EnemiesRows() {
    return {"000000000", "0i00000n0", "000m00000", "0o00000p0", "00q0r0s00", "000000000",
            "0t0u0v0w0", "00!00#00$", "0z00000%0", "00=0(0[00", "000000000"};
}

std::vector<BlockManager::Type> SpecialsItems() {
    using Type = BlockManager::Type;
    return {Type::Bomb, Type::CrossRelease, Type::SameColorRelease, Type::Slow};
}

// Only hands the two blocks to the board; nothing moves until the engine steps. Legality is not
// checked, so a refused swap can be played as well. False means one of the cells is off the board
// or empty, and the board is then left untouched.
bool StartSwap(BlockManager& board, const Swap& swap) {
    Block* a = Cell(board, swap.x, swap.y);
    Block* b = Cell(board, swap.x + swap.dx, swap.y + swap.dy);
    if (!a || !b) return false;
    board.catchBlock = a;
    board.swapBlock = b;
    return true;
}

// Plays one swap through to rest. If either cell has no block, the default result comes back and
// no frame is run. A swap the board refuses is still played, with accepted false.
TurnResult PlayTurn(engine::Engine& eng, BlockManager& board, const ScoreKeeper& score, const Swap& swap, int maxFrames,
                    float dt, const std::function<void()>& eachFrame) {
    TurnResult r;
    Block* a = Cell(board, swap.x, swap.y);
    Block* b = Cell(board, swap.x + swap.dx, swap.y + swap.dy);
    if (!a || !b) return r;
    // Asked before the swap starts, while both blocks are still in their old cells.
    r.accepted = board.SwapSuccess(a, b);
    const int wavesBefore = score.waves;
    StartSwap(board, swap);
    // This step is taken without a rest check. StartSwap changes nothing that AtRest looks at, so
    // on a resting board RunUntilSettled would return 0 at once and the swap would never be
    // played.
    eng.Step(dt);
    if (eachFrame) eachFrame();
    const int frames = RunUntilSettled(eng, board, maxFrames - 1, dt, eachFrame);
    r.settled = frames >= 0;
    // Adds the first step back in: if RunUntilSettled reports 39, the turn took 40 frames. A turn
    // that did not settle reports the full limit.
    r.frames = r.settled ? frames + 1 : maxFrames;
    r.waves = score.waves - wavesBefore;
    return r;
}

// Only lines logged as errors count, and the prefix must stand at the very start of the text.
std::vector<std::string> WatchdogLines(const engine::LogCapture& log) {
    std::vector<std::string> out;
    for (const engine::LogLine& line : log.lines()) {
        if (line.level != engine::LogLevel::Error) continue;
        for (std::string_view prefix : kWatchdogPrefixes)
            if (std::string_view(line.text).substr(0, prefix.size()) == prefix) {
                out.push_back(line.text);
                // One match is enough; going on could list the same line twice.
                break;
            }
    }
    return out;
}

// Checks that grid and blocks agree about who sits where. The sizes come from the grid itself, so
// a grid that differs from blockTotalX and blockTotalY is reported and still walked within its
// real bounds.
std::vector<std::string> CellViolations(const BlockManager& board) {
    std::vector<std::string> out;
    const int h = board.blocks.GetLength(0);
    const int w = board.blocks.GetLength(1);
    if (h != board.blockTotalY || w != board.blockTotalX)
        out.push_back("grid is " + std::to_string(w) + "x" + std::to_string(h) + " for a board of " +
                      std::to_string(board.blockTotalX) + "x" + std::to_string(board.blockTotalY));
    std::set<const Block*> seen;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Block* b = board.blocks(y, x).get();
            if (!b) {
                out.push_back(Where(x, y) + " holds no block");
                continue;
            }
            // The insert fails when an earlier cell already held this block. Such a block usually
            // also shows up in the index check, as it can carry only one position.
            if (!seen.insert(b).second) out.push_back(Where(x, y) + " holds a block another cell holds");
            if (b->indexX != x || b->indexY != y)
                out.push_back(Where(x, y) + " holds the block indexed " + Where(b->indexX, b->indexY));
            if (!board.Attribute(b->type))
                out.push_back(Where(x, y) + " holds a block of unknown kind " + std::to_string(b->type));
        }
    return out;
}

// Only values below zero are reported. A positive counter can simply mean that a move is under
// way, so this can be called in the middle of a turn too.
std::vector<std::string> CounterViolations(const BlockManager& board) {
    std::vector<std::string> out;
    const std::pair<const char*, int> counters[] = {
        {"fallTotal", board.fallTotal},       {"swapTotal", board.swapTotal},
        {"releaseTotal", board.releaseTotal}, {"releaseFinish", board.releaseFinish},
        {"releaseScore", board.releaseScore}, {"comboCount", board.comboCount},
    };
    for (auto [name, value] : counters)
        if (value < 0) out.push_back(std::string(name) + " = " + std::to_string(value));
    return out;
}

// One block can give up to three lines, one for each mark it still carries.
std::vector<std::string> MarkViolations(const BlockManager& board) {
    std::vector<std::string> out;
    for (int y = 0; y < board.blocks.GetLength(0); ++y)
        for (int x = 0; x < board.blocks.GetLength(1); ++x) {
            const Block* b = Cell(board, x, y);
            if (!b) continue;
            if (b->nineBombFlag) out.push_back(Where(x, y) + " keeps nineBombFlag");
            if (b->bombReleaseFlag) out.push_back(Where(x, y) + " keeps bombReleaseFlag");
            if (b->specialTypeChange) out.push_back(Where(x, y) + " keeps specialTypeChange");
        }
    return out;
}

namespace {
// Counts the active objects in a pool and adds one line per kind of effect, not one per object.
// Null entries are skipped.
template <class E>
void PlayingEffects(const char* kind, const std::vector<engine::Ref<E>>& pool, std::vector<std::string>& out) {
    int playing = 0;
    for (const engine::Ref<E>& e : pool)
        if (e && e->gameObject()->activeSelf()) ++playing;
    if (playing) out.push_back(std::string(kind) + ": " + std::to_string(playing) + " still playing");
}
// For effects whose pool hangs on the board's template; a board without that template adds
// nothing.
template <class E>
void PlayingEffects(const char* kind, const engine::Ref<E>& templ, std::vector<std::string>& out) {
    if (const E* t = templ.get()) PlayingEffects(kind, t->effectList, out);
}
}  // namespace

// AtRest does not look at the effect pools, so a board can be at rest while an effect is still
// active. These checks cover that, and also blocks whose picture is missing.
std::vector<std::string> EffectViolations(const BlockManager& board) {
    std::vector<std::string> out;
    PlayingEffects("DamageEffect", board.damageEffect, out);
    PlayingEffects("LineXReleaseEffect", board.lineXReleaseEffect, out);
    PlayingEffects("LineYReleaseEffect", board.lineYReleaseEffect, out);
    PlayingEffects("NineReleaseEffect", board.nineReleaseEffect, out);
    PlayingEffects("RainbowBlockEffect", board.rainbowBlockEffect, out);
    PlayingEffects("TimeBombBlockEffect", board.timeBombBlockEffect, out);
    // These two pools are static, shared by all boards, so they are passed directly and not
    // through a template.
    PlayingEffects("ReleaseEffect", ReleaseEffect::effectList, out);
    PlayingEffects("TypeChangeEffect", TypeChangeEffect::effectList, out);
    for (int y = 0; y < board.blocks.GetLength(0); ++y)
        for (int x = 0; x < board.blocks.GetLength(1); ++x) {
            const Block* b = Cell(board, x, y);
            const BlockAttribute* attr = b ? board.Attribute(b->type) : nullptr;
            // A kind without sprite names has nothing to show, so a missing picture is right for
            // it.
            if (!attr || attr->spriteNames.empty()) continue;
            // A door's cells are drawn by the door's own field pictures.
            if (b->type == static_cast<int>(BlockManager::Type::LockDoor)) continue;
            const engine::ui::Sprite* s = b->sprite.get();
            // activeInHierarchy also catches a sprite that is active itself but sits under an
            // inactive parent.
            if (!s || !s->gameObject()->activeInHierarchy() || s->spriteName().empty())
                out.push_back(Where(x, y) + " shows no picture (kind " + std::to_string(b->type) + ")");
        }
    return out;
}

// Finds straight lines of equal colour at least blockReleaseCount long. Rows and columns are
// scanned separately, so a cell where two runs cross is reported in both.
std::vector<std::string> RunsOnBoard(const BlockManager& board) {
    std::vector<std::string> out;
    const int h = board.blocks.GetLength(0);
    const int w = board.blocks.GetLength(1);
    const int need = board.blockReleaseCount;
    // One line along (dx, dy) from each start cell of the edge.
    auto scan = [&](int x, int y, int dx, int dy, const char* axis) {
        int length = 0;
        int color = 0;
        int startX = x;
        int startY = y;
        auto close = [&] {
            // Without the need > 0 test, a release count of 0 would report every stretch, even
            // those of length 0.
            if (length >= need && need > 0)
                out.push_back(std::string(axis) + " run of " + std::to_string(length) + " of colour " +
                              std::to_string(color) + " from " + Where(startX, startY));
        };
        for (; x < w && y < h; x += dx, y += dy) {
            const Block* b = Cell(board, x, y);
            // The length > 0 test matters after a cell that takes no part in runs: its colour is
            // remembered, but its length is 0, so a following block of the same colour starts a
            // new run and does not join it.
            if (InRuns(board, b) && length > 0 && b->blockColor == color) {
                ++length;
                continue;
            }
            // A change of colour ends the run. With need 3, the colours 1 1 1 2 close a run of 3
            // when the 2 is read, and a new run of length 1 starts there.
            close();
            length = InRuns(board, b) ? 1 : 0;
            color = b ? b->blockColor : 0;
            startX = x;
            startY = y;
        }
        // The loop closes a run only when another cell follows, so one that reaches the edge is
        // closed here.
        close();
    };
    for (int y = 0; y < h; ++y) scan(0, y, 1, 0, "row");
    for (int x = 0; x < w; ++x) scan(x, 0, 0, 1, "column");
    return out;
}

// Checks that black holes stay inside the walls and that cells under a door are fully locked.
std::vector<std::string> GimmickViolations(const BlockManager& board) {
    std::vector<std::string> out;
    float half = 0;
    if (const BlackHole* templ = board.blackHoleSpriteBase.get())
        if (const engine::ui::Sprite* pic = templ->sprite.get())
            half = static_cast<float>(pic->width()) * std::fabs(pic->transform().localScale.x) / 2;
    constexpr float kSlack = 1e-3f;
    for (size_t i = 0; i < board.blackHoleList.size(); ++i) {
        const BlackHole* hole = board.blackHoleList[i].get();
        if (!hole) continue;
        const engine::Vector3 at = hole->transform().localPosition;
        // The edge of the picture must stay inside, so the limit for the centre is the wall less
        // half the width. The slack lets a hole that touches the wall pass despite float rounding.
        if (std::fabs(at.x) > BlockManager::WallX - half + kSlack ||
            std::fabs(at.y) > BlockManager::WallY - half + kSlack)
            out.push_back("black hole " + std::to_string(i) + " outside the walls at " + std::to_string(at.x) + "," +
                          std::to_string(at.y));
    }
    for (const engine::Ref<LockDoor>& door : board.lockDoorList) {
        if (!door) continue;
        for (const engine::Ref<Block>& r : door->effectBlockList) {
            const Block* b = r.get();
            if (!b) continue;
            // The flags have mixed senses: the first three must be false and the three stop flags
            // true. One wrong flag is enough to report the cell.
            if (b->catchForgive || b->swapPossibleCustom || b->fallFlagCustom || !b->releasePossibleStop ||
                !b->sideReleaseFlagStop || !b->sameCheckFlagStop)
                out.push_back("cell " + Where(b->indexX, b->indexY) + " under the closed door " +
                              door->gameObject()->name + " is not locked");
        }
    }
    return out;
}

// Writes one line per cell and then the board totals. BoardHash reads this very text, so any
// change to the wording, the order or the fields changes every hash.
std::string BoardState(const BlockManager& board, long long score) {
    std::string out;
    const int h = board.blocks.GetLength(0);
    const int w = board.blocks.GetLength(1);
    Append(out, "board %dx%d colours %d run %d\n", w, h, board.blockColorTotal, board.blockReleaseCount);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Block* b = board.blocks(y, x).get();
            if (!b) {
                Append(out, "%d,%d none\n", x, y);
                continue;
            }
            // Both the cell's position and the moving part's offset are written, rounded to 1/64
            // unit: 1.5 becomes 96. Differences well below that step mostly vanish, though a value
            // near a rounding boundary can still tip over.
            const engine::Vector3 at = b->transform().localPosition;
            const engine::Vector3 off = b->blockPos();
            Append(out,
                   "%d,%d kind %d colour %d life %d plate %d loop %d lock2 %d/%d reborn %d/%d fall %d swap %d "
                   "status %d released %d change %d/%d bomb %d seed %d door %d%d%d%d%d at %lld,%lld off %lld,%lld\n",
                   x, y, b->type, b->blockColor, b->lifePoint, b->plateLife, b->loopPlateFlag ? 1 : 0,
                   b->lock2Flag() ? 1 : 0, b->lock2AngleType(), b->rebornLockFlag ? 1 : 0, b->RebornCount(),
                   b->fallFlagCustom ? 1 : 0, b->swapPossibleCustom ? 1 : 0, static_cast<int>(b->status()),
                   b->releaseFlag ? 1 : 0, b->changeType, b->changeTypeTemp, b->timeBombCount, b->colorFlower,
                   b->lockDoorFlag ? 1 : 0, b->catchForgive ? 1 : 0, b->releasePossibleStop ? 1 : 0,
                   b->sideReleaseFlagStop ? 1 : 0, b->sameCheckFlagStop ? 1 : 0, Quantized(at.x), Quantized(at.y),
                   Quantized(off.x), Quantized(off.y));
        }
    Append(out,
           "fall %d swap %d release %d/%d releaseScore %d combo %d judge %d released %d changed %d\n"
           "plates %d loops %d enemies %d flowers %d/%d ribbons %d food %d/%d/%d exist %d/%d/%d %d of %d\n"
           "doors %d keys %d holes %d\n",
           board.fallTotal, board.swapTotal, board.releaseFinish, board.releaseTotal, board.releaseScore,
           board.comboCount, board.judgeFlag ? 1 : 0, board.releaseFlag ? 1 : 0, board.changeFlag ? 1 : 0,
           board.plateTotal, board.loopPlateTotal, board.enemyTotal, board.flowerCurrent, board.flowerNeed,
           board.ribbonTotal, board.clearBlockATotal, board.clearBlockBTotal, board.clearBlockCTotal,
           board.clearBlockAExist, board.clearBlockBExist, board.clearBlockCExist, board.clearBlockExist,
           board.clearBlockExistMax, static_cast<int>(board.lockDoorList.size()), board.keyCreateNum,
           board.blackHoleNum);
    out += "released by colour";
    for (int n : board.colorReleaseCounts()) Append(out, " %d", n);
    Append(out, "\nscore %lld\n", score);
    return out;
}

// 64-bit FNV-1a over the text: each byte is mixed in by XOR before the multiplication, which wraps
// modulo 2^64. Equal states give equal hashes; when two differ, comparing the BoardState texts
// shows where.
uint64_t BoardHash(const BlockManager& board, long long score) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : BoardState(board, score)) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// Padded to 16 digits so all hashes have the same width: 255 becomes 0x00000000000000ff.
std::string HashText(uint64_t hash) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "0x%016" PRIx64, hash);
    return buffer;
}

// One character per cell: a space for no block or an empty kind, '#' for a block that takes no
// part in runs, the digit of its colour otherwise, and '?' for a colour outside 0 to 9. The order
// of the tests matters, since a blocked cell shows '#' whatever colour it holds.
std::vector<std::string> ColorRows(const BlockManager& board) {
    std::vector<std::string> rows;
    for (int y = 0; y < board.blocks.GetLength(0); ++y) {
        std::string row;
        for (int x = 0; x < board.blocks.GetLength(1); ++x) {
            const Block* b = board.blocks(y, x).get();
            const BlockAttribute* attr = b ? board.Attribute(b->type) : nullptr;
            if (!attr || attr->emptyFlag)
                row += ' ';
            else if (!InRuns(board, b))
                row += '#';
            else if (b->blockColor >= 0 && b->blockColor <= 9)
                row += static_cast<char>('0' + b->blockColor);
            else
                row += '?';
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> WorkshopRows() {
    return {"←00000000",  "000000000",   "00■000000", "000000000",  "0000000③0", "000000000",
            "し00000000", "0扉鍵000000", "000000000", "000000す00", "000000000"};
}

// ---- The play scene.

std::vector<std::string> PlainStageRecord() {
    // Each field starts as "0", so only the colour count and the layout of 11 * 9 = 99 cells need
    // to be set.
    std::vector<std::string> record(static_cast<size_t>(StageData::DataOffset::Total), "0");
    record[static_cast<size_t>(StageData::DataOffset::BlockColorTotal)] = "5";
    std::string layout;
    for (int i = 0; i < 11; ++i) layout += "000000000";
    record[static_cast<size_t>(StageData::DataOffset::Blocks)] = layout;
    return record;
}

// The stage tables and the stage number must be in place before LoadScene. A failure does not
// throw but leaves a text in error, so callers look there before using the board.
SceneBoard::SceneBoard(const std::vector<std::string>& record, uint64_t seed, const std::string& dataDir,
                       const std::function<void()>& beforeLoad, bool lessons) {
    engine::EngineOptions o;
    o.dataDir = dataDir;
    o.seed = seed;
    o.clock = std::make_shared<engine::ManualClock>();
    eng_ = std::make_unique<engine::Engine>(std::move(o));
    WorldManager::worldMode = WorldManager::Mode::Normal;
    StageDataExtra::Use(record);
    StageData::tutorialStageData.clear();  // the record is played as stage 1
    StageData::stageNumber = 1;
    // Runs after the defaults above, so a caller can replace any of them, and before the scene
    // reads them.
    if (beforeLoad) beforeLoad();
    if (!lessons)
        // After the scene's objects are made, before the stage start arms a lesson on its first frame.
        engine::SceneManager::sceneLoaded().Add([](engine::Scene*, engine::LoadSceneMode) {
            for (Tutorial* t : engine::FindObjectsOfType<Tutorial>()) t->SetEnabled(false);
            for (StageModeManager* stage : engine::FindObjectsOfType<StageModeManager>()) stage->tutorial = nullptr;
        });
    engine::SceneManager::LoadScene("Stage");
    // Find sets board as a side effect, so the wait ends with the member already filled in.
    eng_->RunUntil([this] { return Find() != nullptr; }, 10, kFrame);
    if (!board) {
        error = "the Stage scene has no built board";
        // Leaves early with board null and no score attached; Settle needs a board.
        return;
    }
    // Attached before settling, so waves released while the board first comes to rest are counted
    // too.
    score.Attach(*board);
    Settle();
}

SceneBoard::~SceneBoard() = default;

// Needs a board. On failure it sets error; a later success does not clear it.
bool SceneBoard::Settle() {
    if (RunUntilSettled(*eng_, *board, kSettleFrames, kFrame) >= 0) return true;
    error = "the board did not come to rest";
    return false;
}

BlockManager* SceneBoard::Find() {
    BlockManager* b = engine::FindObjectOfType<BlockManager>();
    // A board object can exist before its cells do, so it is taken only once the grid has a first
    // block. Otherwise the board found earlier, or null, is returned.
    if (b && !b->blocks.empty() && b->blocks(0, 0)) board = b;
    return board;
}

}  // namespace puzzletest
