// Match judging: waiting for the board to settle (with its refill sweep and its watchdog), finding
// the runs row by row and column by column, and choosing where their special blocks appear.
#include <string>

#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "foundation/core/Debug.h"
#include "puzzle/Block.h"
#include "puzzle/BlockManager.h"

namespace {
// A combo that changed kinds lets its conversions play this long before the next judge.
constexpr float kChangeWaitTime = 0.5f;
// A board still moving after this many seconds of waiting is stuck: it is forced to rest.
constexpr int kFallWaitLimit = 20;

// Whether the block takes part in runs at all (its status aside).
bool Matches(const BlockManager& board, const Block* b) {
    if (!b || b->sameCheckFlagStop) return false;
    const BlockAttribute* attr = board.Attribute(b->type);
    return attr && attr->sameCheckFlag;
}

// Whether the block extends a run of this colour.
bool Extends(const BlockManager& board, const Block* b, int color) {
    return Matches(board, b) && b->blockColor == color && b->status() == BlockStatus::Wait;
}

// The cell conditions of a special's site: the drag pair is known (specials appear only after a
// swap or a hammer), the cell was not hit by a bomb this wave, and it is a drag cell or the run's
// last cell visited.
bool SpecialSite(const BlockManager& board, const Block* b, bool last) {
    const Block* swapCell = board.swapBlockPrev.get();
    const Block* catchCell = board.catchBlockPrev.get();
    if (!swapCell || !catchCell || b->bombReleaseFlag) return false;
    return b == swapCell || b == catchCell || last;
}
}  // namespace

void BlockManager::UpdateJudge() {
    const float dt = engine::Time::deltaTime();
    const int h = blocks.GetLength(0);
    const int w = blocks.GetLength(1);

    judgeTimer += dt;
    bool sweep = judgeFlag;
    if (judgeTimer >= judgeSpan) {
        judgeTimer = 0;
        sweep = true;
    }
    if (sweep) {
        // A cell left empty (a column blocked above it) is refilled, or filled by a slide,
        // within a judge span even when nothing asks for a judge.
        for (int x = 0; x < w; ++x)
            for (int y = h - 1; y >= 0; --y) {
                Block* b = blocks(y, x).get();
                if (!b) continue;
                const BlockAttribute* attr = Attribute(b->type);
                if (attr && attr->emptyFlag && b->status() == BlockStatus::Wait) BlockReleaseAndCreate(x, y);
                if (Block* cell = blocks(y, x).get()) cell->nadareMoveList.clear();
            }
        // A slide goes into an empty cell at rest in the row below, beside or under the block;
        // a block with none there starts none (and changes nothing), and this sweep runs every
        // frame while blocks fall. Only a slide started changes the cells, so the map is read
        // again after each one.
        if (w > 64) {
            for (int y = h - 1; y >= 0; --y)
                for (int x = 0; x < w; ++x)
                    if (Block* b = blocks(y, x).get()) Nadare(x, y, b);
        } else if (MapEmptyAtRest()) {
            for (int y = h - 2; y >= 0; --y)
                for (int x = 0; x < w; ++x) {
                    const uint64_t near = (x > 0 ? 7ULL << (x - 1) : 3ULL);
                    if (!(emptyAtRestColumns[static_cast<size_t>(y + 1)] & near)) continue;
                    if (Block* b = blocks(y, x).get(); b && Nadare(x, y, b)) MapEmptyAtRest();
                }
        }
    }

    if (!judgeFlag) return;
    if (changeFlag) changeTime += dt;

    const bool settled = fallTotal <= 0 && swapTotal <= 0 && (!changeFlag || changeTime > kChangeWaitTime);
    if (settled) {
        changeTime = 0;
        changeFlag = false;
        if (fallTotal < 0) Debug::LogError("fallTotal = " + std::to_string(fallTotal));
        if (swapTotal < 0) Debug::LogError("swapTotal = " + std::to_string(swapTotal));
        fallTotal = 0;
        fallWaitTime = 0;
        swapTotal = 0;
        judgeFlag = false;
        Judge();
        SendCallMethodList(judgeTimingCallMethodList);
        return;
    }

    fallWaitTime += dt;
    if (fallWaitTime > static_cast<float>(kFallWaitLimit)) {
        Debug::LogError("fallWaitTime > " + std::to_string(kFallWaitLimit));
        fallTotal = 0;
        swapTotal = 0;
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                if (Block* b = blocks(y, x).get()) {
                    engine::tween::StopWithChildren(b->gameObject());
                    b->SetStatus(BlockStatus::Wait);
                }
    }
}

bool BlockManager::MapEmptyAtRest() {
    const int h = blocks.GetLength(0);
    const int w = blocks.GetLength(1);
    emptyAtRestColumns.assign(static_cast<size_t>(h), 0);
    bool any = false;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Block* b = blocks(y, x).get();
            const BlockAttribute* attr = b ? b->attribute() : nullptr;  // as the slide reads it
            if (attr && attr->emptyFlag && b->status() == BlockStatus::Wait) {
                emptyAtRestColumns[static_cast<size_t>(y)] |= 1ULL << x;
                any = true;
            }
        }
    return any;
}

void BlockManager::Judge() {
    const int h = blocks.GetLength(0);
    const int w = blocks.GetLength(1);

    // 1. Pending kind changes, then the auto kinds a combo left behind go off.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Block* b = blocks(y, x).get();
            if (!b) continue;
            if (b->changeTypeTemp != 0) b->TypeChangeTweenStart(b->changeTypeTemp);
            const BlockAttribute* attr = Attribute(b->type);
            if (attr && attr->autoRelease) b->ReleaseTweenStart();
        }

    // 2. and 3. The runs of each row, then of each column: one scan along a line. A cell that
    // breaks a run starts the next one, whatever its status; a run is handed on at the cell past
    // its end.
    auto scanRuns = [&](bool rows) {
        const int lines = rows ? h : w;
        const int length = rows ? w : h;
        for (int line = 0; line < lines; ++line) {
            auto cell = [&](int i) { return rows ? blocks(line, i).get() : blocks(i, line).get(); };
            auto handOn = [&](int end, int same) {
                if (rows)
                    BlockReleaseStartX(end, line, same);
                else
                    BlockReleaseStartY(line, end, same);
            };
            int same = 0;
            int color = 0;
            for (int i = 0; i < length; ++i) {
                Block* b = cell(i);
                if (same == 0 && b) color = b->blockColor;
                if (Extends(*this, b, color)) {
                    ++same;
                    continue;
                }
                handOn(i, same);
                same = Matches(*this, b) ? 1 : 0;
                if (b) color = b->blockColor;
            }
            handOn(length, same);
        }
    };
    scanRuns(true);
    scanRuns(false);

    // 4. The row runs' results: their specials, and the release of the cells no column took.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Block* b = blocks(y, x).get();
            if (!b) continue;
            if (b->specialCreateSameXType != -1) {
                b->TypeChangeTweenStart(b->specialCreateSameXType);
                b->xReleaseFlag = false;
            }
            if (b->xReleaseFlag) b->ReleaseTweenStart();
            b->xReleaseFlag = false;
            b->specialCreateSameXType = -1;
        }

    // 5. Clear blocks standing on the bottom, or only on pass-through cells, leave the board.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Block* b = blocks(y, x).get();
            if (!b) continue;
            const BlockAttribute* attr = Attribute(b->type);
            if (attr && attr->clearBlockFlag) b->ClearBlockTweenStart();
        }

    judgeFlag = false;
}

void BlockManager::BlockReleaseStartX(int x, int y, int same) {
    if (same < blockReleaseCount) return;
    bool placed = false;
    for (int i = 0; i < same; ++i) {
        const int cx = x - 1 - i;
        if (!blocks.Contains(y, cx)) continue;
        Block* b = blocks(y, cx).get();
        if (!b) continue;
        if (!placed && SpecialSite(*this, b, i == same - 1)) {
            for (size_t k = 0; k < blockAttributeList.size(); ++k)
                if (same >= blockAttributeList[k].specialCreateSameX) {
                    b->specialCreateSameXType = static_cast<int>(k);
                    placed = true;
                    break;
                }
        }
        b->xReleaseFlag = true;
    }
}

void BlockManager::BlockReleaseStartY(int x, int y, int same) {
    if (same < blockReleaseCount) return;
    bool placed = false;
    for (int i = 0; i < same; ++i) {
        const int cy = y - 1 - i;
        if (!blocks.Contains(cy, x)) continue;
        Block* b = blocks(cy, x).get();
        if (!b) continue;
        const bool site = SpecialSite(*this, b, i == same - 1);
        int kind = -1;
        bool cross = false;
        for (size_t k = 0; k < blockAttributeList.size(); ++k) {
            const BlockAttribute& attr = blockAttributeList[k];
            // Every meeting cell with a row run takes the cross kind, even after this run placed
            // its own special.
            if (attr.specialCreateCross && b->xReleaseFlag && !b->bombReleaseFlag) {
                kind = static_cast<int>(k);
                cross = true;
                break;
            }
            if (!placed && site && same >= attr.specialCreateSameY) {
                kind = static_cast<int>(k);
                break;
            }
        }
        if (kind == -1) {
            b->ReleaseTweenStart();
            b->specialCreateSameXType = -1;
            continue;
        }
        b->TypeChangeTweenStart(kind);
        if (cross) b->xReleaseFlag = false;
        placed = true;
    }
}
