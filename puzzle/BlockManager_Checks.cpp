// Run and legality checks: whether a block stands in a run, whether a swap is legal, whether any
// legal swap is left, and the cell tests the build and the move guarantee share.
#include <algorithm>

#include "puzzle/Block.h"
#include "puzzle/BlockManager.h"

namespace {
bool Lists(const std::vector<int>& list, int type) { return std::find(list.begin(), list.end(), type) != list.end(); }
}  // namespace

bool BlockManager::SameCheck(Block* center) {
    if (!center) return false;
    const int n = blockReleaseCount;
    const int x = center->indexX;
    const int y = center->indexY;
    if (!blocks.Contains(y, x)) return false;
    const int color = center->blockColor;
    auto counts = [&](Block* b) {
        if (!b || b->blockColor != color || b->status() != BlockStatus::Wait) return false;
        if (b->sameCheckFlagStop || b->releaseFlag) return false;
        const BlockAttribute* attr = Attribute(b->type);
        return attr && attr->sameCheckFlag;
    };
    // Consecutive counting cells within n of the centre; a break keeps a count that already
    // reached n.
    auto scan = [&](int from, int to, auto cell) {
        int count = 0;
        for (int i = from; i <= to; ++i) {
            if (counts(cell(i))) {
                ++count;
            } else {
                if (count >= n) break;
                count = 0;
            }
        }
        return count;
    };
    const int w = blocks.GetLength(1);
    const int h = blocks.GetLength(0);
    int row = scan(std::max(0, x - n), std::min(w - 1, x + n), [&](int i) { return blocks(y, i).get(); });
    int column = scan(std::max(0, y - n), std::min(h - 1, y + n), [&](int i) { return blocks(i, x).get(); });
    return row >= n || column >= n;
}

bool BlockManager::SameCheckAll() {
    const int w = blocks.GetLength(1);
    const int h = blocks.GetLength(0);
    for (int y = 0; y + 1 < h; ++y)
        for (int x = 0; x < w; ++x)
            if (SwapSuccess(blocks(y + 1, x).get(), blocks(y, x).get())) return true;
    for (int y = 0; y < h; ++y)
        for (int x = 1; x < w; ++x)
            if (SwapSuccess(blocks(y, x).get(), blocks(y, x - 1).get())) return true;
    return false;
}

Block* BlockManager::CheckSameCheckBlock(int x, int y) {
    if (!blocks.Contains(y, x)) return nullptr;
    Block* b = blocks(y, x).get();
    if (!b || b->sameCheckFlagStop) return nullptr;
    const BlockAttribute* attr = Attribute(b->type);
    return attr && attr->sameCheckFlag ? b : nullptr;
}

Block* BlockManager::CheckswapPossible(int x, int y) {
    if (!blocks.Contains(y, x)) return nullptr;
    Block* b = blocks(y, x).get();
    if (!b || !b->swapPossibleCustom) return nullptr;
    const BlockAttribute* attr = Attribute(b->type);
    return attr && attr->swapPossible ? b : nullptr;
}

void BlockManager::CheckSameCheckAndSwapPossibleBlockAdd(int color, int x, int y) {
    Block* b = CheckSameCheckBlock(x, y);
    if (!b || !CheckswapPossible(x, y)) return;
    for (const engine::Ref<Block>& have : reachBlockList)
        if (have.get() == b) return;
    reachBlockList.push_back(b);
    reachColorList.push_back(color);
}

bool BlockManager::SwapSuccess(Block* blockA, Block* blockB) {
    if (!blockA || !blockB) return false;
    const BlockAttribute* a = Attribute(blockA->type);
    const BlockAttribute* b = Attribute(blockB->type);
    if (!a || !b || !a->swapPossible || !b->swapPossible) return false;
    if (!blockA->swapPossibleCustom || !blockB->swapPossibleCustom) return false;
    if (!Block::Lock2SwapSuccessCheck(blockA, blockB)) return false;
    const bool listed = Lists(a->swapPossibleTypeList, blockB->type) || Lists(b->swapPossibleTypeList, blockA->type);
    if (!a->swapSuccess || !b->swapSuccess) return listed;
    if (listed || a->swapPossibleAllFlag || b->swapPossibleAllFlag) return true;

    // Try the exchange without touching the pictures. A kind change drops a colour beyond the
    // kind's pictures (the tutorial's colour 9), so both colours are put back by value as well.
    const int colorA = blockA->blockColor;
    const int colorB = blockB->blockColor;
    BlockSwap(blockA, blockB, false);
    const bool runA = SameCheck(blockA);
    const bool runB = SameCheck(blockB);
    BlockSwap(blockA, blockB, false);
    blockA->blockColor = colorA;
    blockB->blockColor = colorB;
    return runA || runB;
}

void BlockManager::BlockSwap(Block* blockA, Block* blockB) { BlockSwap(blockA, blockB, true); }

void BlockManager::BlockSwap(Block* blockA, Block* blockB, bool spriteChangeFlag) {
    if (!blockA || !blockB) return;
    const int colorA = blockA->blockColor;
    if (spriteChangeFlag) {
        blockA->ChangeBlockColor(blockB->blockColor);
        blockB->ChangeBlockColor(colorA);
    } else {
        blockA->blockColor = blockB->blockColor;
        blockB->blockColor = colorA;
    }
    // Without pictures (the legality test's trial exchange) status and picture offset are
    // exchanged as bare values: setting the status stops the pictures' tweens, and a trial run
    // while a reshuffle animates would otherwise cut its tweens short before they report back.
    if (spriteChangeFlag) {
        const BlockStatus statusA = blockA->status();
        blockA->SetStatus(blockB->status());
        blockB->SetStatus(statusA);
    } else {
        std::swap(blockA->statusValue, blockB->statusValue);
    }
    std::swap(blockA->releaseFlag, blockB->releaseFlag);
    std::swap(blockA->changeType, blockB->changeType);
    if (spriteChangeFlag) {
        const engine::Vector3 posA = blockA->blockPos();
        blockA->SetBlockPos(blockB->blockPos());
        blockB->SetBlockPos(posA);
    } else {
        std::swap(blockA->blockPosValue, blockB->blockPosValue);
    }
    std::swap(blockA->transform().localScale, blockB->transform().localScale);
    std::swap(blockA->lifePoint, blockB->lifePoint);
    std::swap(blockA->timeBombCount, blockB->timeBombCount);
    const int typeA = blockA->type;
    blockA->SetType(blockB->type, spriteChangeFlag, false);
    blockB->SetType(typeA, spriteChangeFlag, false);
}
