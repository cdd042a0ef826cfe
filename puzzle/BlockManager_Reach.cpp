// The move guarantee after a build (the reach cells, the repairs around one block, the stalemate
// message), the hint once the board has settled, and the reshuffle when no move is left.
#include <cmath>
#include <vector>

#include "app/MainManager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/sprite.h"
#include "foundation/ui/MessageWindow.h"
#include "puzzle/Block.h"
#include "puzzle/BlockManager.h"
#include "puzzle/TypeChangeEffect.h"
#include "stage/StageModeManager.h"

namespace {

// One repair pattern around the block M at (x, y): offsets from M of the slant cell, the change
// cell, and the pair P1, P2 whose swap then lines up three of M's colour.
struct Pattern {
    // In the first pattern the slant cell is up and to the left of M and the change cell to its
    // right. Swapping the slant cell with the one below it puts three of M's colour in M's row.
    int slantX, slantY;
    int changeX, changeY;
    int swapX, swapY;
    int swapX2, swapY2;
};

// 0-7: M and the change cell stand in a line, the slant cell beside the far end swaps in;
// 8-11: a line beside M that M itself swaps into.
constexpr Pattern kSlantPatterns[12] = {
    {-1, -1, 1, 0, -1, 0, -1, -1}, {-1, 1, 1, 0, -1, 0, -1, 1},   {1, -1, -1, 0, 1, 0, 1, -1},
    {1, 1, -1, 0, 1, 0, 1, 1},     {-1, -1, 0, 1, 0, -1, -1, -1}, {-1, 1, 0, -1, 0, 1, -1, 1},
    {1, -1, 0, 1, 0, -1, 1, -1},   {1, 1, 0, -1, 0, 1, 1, 1},     {1, 1, -1, 1, 0, 1, 0, 0},
    {1, -1, -1, -1, 0, -1, 0, 0},  {1, 1, 1, -1, 1, 0, 0, 0},     {-1, 1, -1, -1, -1, 0, 0, 0},
};
// Two cells in line beyond M's neighbour, which M swaps into.
constexpr Pattern kSidePatterns[4] = {
    {2, 0, 3, 0, 1, 0, 0, 0},
    {-2, 0, -3, 0, -1, 0, 0, 0},
    {0, 2, 0, 3, 0, 1, 0, 0},
    {0, -2, 0, -3, 0, -1, 0, 0},
};

// Draws the indexes 0 .. n − 1 one by one in random order.
std::vector<int> Shuffled(int n) {
    std::vector<int> left;
    for (int i = 0; i < n; ++i) left.push_back(i);
    std::vector<int> order;
    // Each drawn index leaves the pool, so none comes twice; n of 0 gives an empty order.
    while (!left.empty()) {
        const int k = engine::Random::Range(0, static_cast<int>(left.size()));
        order.push_back(left[static_cast<size_t>(k)]);
        left.erase(left.begin() + k);
    }
    return order;
}

// The hinted pair swells by up to a quarter with the catch pulse.
constexpr float kHintPulse = 0.25f;
// The hint mark sits this much nearer the viewer than the pair.
constexpr float kHintMarkNearer = 10;

bool TextIsJapanese() {
    if (MainManager* main = MainManager::instance.get()) return main->GetLanguageIsJapanese(false);
    return MainManager::Japanese(false);
}

}  // namespace

// Tries the mildest remedy first: nothing if SameCheckAll is satisfied, then one gathered reach
// cell, then a repair around some block. False means that all of them failed and the board is in
// stalemate.
bool BlockManager::SetReach() {
    if (SameCheckAll()) return true;

    // The reach cells of the build: one of them recoloured where it makes no run of its own gives
    // the move it was gathered for.
    const size_t reach = reachBlockList.size();
    for (size_t n = 0; n < reach && !reachBlockList.empty(); ++n) {
        const int i = engine::Random::Range(0, static_cast<int>(reachBlockList.size()));
        Block* b = reachBlockList[static_cast<size_t>(i)].get();
        const int color = reachColorList[static_cast<size_t>(i)];
        // The two lists run in parallel, so both must lose the same index or later blocks would
        // get another block's colour.
        reachBlockList.erase(reachBlockList.begin() + i);
        reachColorList.erase(reachColorList.begin() + i);
        if (!b) continue;
        const int before = b->blockColor;
        // The colour is written straight to the field for the trial. ChangeBlockColor is called
        // once the colour is kept; a colour that makes a run is put back below.
        b->blockColor = color;
        if (!SameCheck(b)) {
            b->ChangeBlockColor(color);
            return true;
        }
        b->blockColor = before;
    }

    if (SetReachAbsolute()) return true;

    // The flag is set before the window is looked up, so the message or the error comes once.
    // Reset also refuses to reshuffle while it is set.
    if (stalemateFlag) return false;
    stalemateFlag = true;
    MessageWindow* window = stalemateTextWindow.get();
    if (!window) {
        engine::Log::Error("no move is left and the board has no stalemate window; input stops");
        return false;
    }
    window->SetText(TextIsJapanese() ? stalemateTextJp : stalemateTextEn);
    window->Open();
    return false;
}

bool BlockManager::SetReachAbsolute() {
    struct Cell {
        int x, y;
    };
    std::vector<Cell> candidates;
    const int h = blocks.GetLength(0);
    const int w = blocks.GetLength(1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (CheckSameCheckBlock(x, y) && CheckswapPossible(x, y)) candidates.push_back({x, y});
    // A failed cell is dropped, so each is tried at most once and the loop ends even when no
    // repair fits.
    while (!candidates.empty()) {
        const int i = engine::Random::Range(0, static_cast<int>(candidates.size()));
        const Cell c = candidates[static_cast<size_t>(i)];
        if (SetReachImmediate(c.x, c.y)) return true;
        candidates.erase(candidates.begin() + i);
    }
    return false;
}

// Turns the pattern offsets into board cells around M. For M at (4, 5) the first pattern gives
// slant (3, 4), change (5, 5) and the swap of (3, 5) with (3, 4), which lines up columns 3 to 5 of
// row 5. The side patterns are tried after the slant ones have failed.
bool BlockManager::SetReachImmediate(int x, int y) {
    if (!blocks.Contains(y, x)) return false;
    Block* m = blocks(y, x).get();
    if (!m) return false;
    auto attempt = [&](const Pattern& p, bool exception) {
        return CheckSlantingAndSide(m, x + p.slantX, y + p.slantY, x + p.changeX, y + p.changeY, x + p.swapX,
                                    y + p.swapY, x + p.swapX2, y + p.swapY2, exception);
    };
    for (int i : Shuffled(12))
        if (attempt(kSlantPatterns[i], false)) return true;
    for (int i : Shuffled(4))
        if (attempt(kSidePatterns[i], true)) return true;
    return false;
}

void BlockManager::ReachRecolour(Block* block, int color) {
    // The old colour has to be logged before the change, as CheckSlantingAndSide undoes a failed
    // pattern from this log.
    reachRecolours.emplace_back(block, block->blockColor);
    block->ChangeBlockColor(color);
}

// Gives the slant and change cells M's colour, then recolours neighbours wherever that makes a run
// at once. The pattern is kept as a whole or undone as a whole; true means it was kept.
bool BlockManager::CheckSlantingAndSide(Block* block, int slantX, int slantY, int changeX, int changeY, int swapX,
                                        int swapY, int swapX2, int swapY2, bool exception) {
    if (!block) return false;
    Block* slant = CheckSameCheckBlock(slantX, slantY);
    Block* change = CheckSameCheckBlock(changeX, changeY);
    if (!slant || !change || !CheckswapPossible(swapX, swapY) || !CheckswapPossible(swapX2, swapY2)) return false;

    const int m = block->blockColor;
    const int slantBefore = slant->blockColor;
    const int changeBefore = change->blockColor;
    reachRecolours.clear();
    // Both cells take the colour before either is checked, so that each check sees the other one.
    slant->blockColor = m;
    change->blockColor = m;

    bool fail = false;
    // In a side pattern the slant and change cells are neighbours, at 2 and 3 steps from M, and
    // must both keep M's colour. Passing the other one as the exception saves it from being
    // recoloured.
    if (SameCheck(slant)) fail = CheckNotExplosionColorAll(slant, block, exception ? change : nullptr);
    // The call stands left of the || so that it runs even when the first check has failed.
    if (SameCheck(change)) fail = CheckNotExplosionColorAll(change, block, exception ? slant : nullptr) || fail;

    // The log is undone backwards, so a block recoloured twice, say from 2 to 4 and then to 1,
    // passes through 4 and ends at 2.
    if (fail) {
        // Every neighbour recoloured for this pattern gets its colour back too: a half-made
        // repair could leave a run on a board at rest.
        for (auto it = reachRecolours.rbegin(); it != reachRecolours.rend(); ++it)
            if (Block* b = it->first.get()) b->ChangeBlockColor(it->second);
        reachRecolours.clear();
        slant->blockColor = slantBefore;
        change->blockColor = changeBefore;
        return false;
    }
    reachRecolours.clear();
    slant->ChangeBlockColor(m);
    change->ChangeBlockColor(m);
    return true;
}

// Returns true on failure, when some neighbour of centerBlock's colour could not be recoloured. M
// itself and the exception block are left as they are.
bool BlockManager::CheckNotExplosionColorAll(Block* centerBlock, Block* mainBlock, Block* exceptionBlock) {
    if (!centerBlock || !mainBlock) return false;
    const int cx = centerBlock->indexX;
    const int cy = centerBlock->indexY;
    const int around[4][2] = {{cx, cy - 1}, {cx, cy + 1}, {cx + 1, cy}, {cx - 1, cy}};
    bool fail = false;
    for (const auto& at : around) {
        Block* n = CheckSameCheckBlock(at[0], at[1]);
        // M must keep its colour, so the cell on its far side is taken instead: with the centre at
        // (5, 4) and M at (4, 4), that is (3, 4).
        if (n == mainBlock) n = CheckSameCheckBlock(2 * mainBlock->indexX - cx, 2 * mainBlock->indexY - cy);
        if (!n || n == mainBlock || n == exceptionBlock || n->blockColor != centerBlock->blockColor) continue;
        if (!CheckNotExplosionColor(n, mainBlock)) fail = true;
    }
    return fail;
}

bool BlockManager::CheckNotExplosionColor(Block* blockBuff, Block* mainBlock) {
    if (!blockBuff || !mainBlock) return false;
    const int before = blockBuff->blockColor;
    std::vector<int> candidates;
    for (int c = 0; c < blockColorTotal; ++c) candidates.push_back(c);
    for (int t = 0; t < blockColorTotal && !candidates.empty(); ++t) {
        const int i = engine::Random::Range(0, static_cast<int>(candidates.size()));
        const int k = candidates[static_cast<size_t>(i)];
        if (k != mainBlock->blockColor) blockBuff->blockColor = k;
        if (!SameCheck(blockBuff)) {
            // The old colour goes back first, because ReachRecolour logs whatever the field holds
            // at that moment.
            blockBuff->blockColor = before;
            ReachRecolour(blockBuff, k);
            return true;
        }
        candidates.erase(candidates.begin() + i);
    }
    blockBuff->blockColor = before;
    return false;
}

// Setting cantSameCheckFlag asks UpdateHint for a new search at the next rest. The scales are
// restored here because the pulse may have left the pair at any size.
void BlockManager::InitHint() {
    cantSameCheckFlag = true;
    if (hintBlockA || hintBlockB) {
        for (Block* b : {hintBlockA.get(), hintBlockB.get()})
            if (b && b->sprite)
                if (const BlockAttribute* attr = Attribute(b->type))
                    b->sprite->transform().localScale = attr->spriteScale;
        hintBlockA = nullptr;
        hintBlockB = nullptr;
    }
    if (engine::ui::Sprite* mark = hintMark.get(); mark && mark->gameObject()->activeSelf())
        mark->gameObject()->SetActive(false);
    hintTimer = 0;
}

// Movement on the board cancels the hint and its timer. At rest the pairs are searched once, and
// later calls just run the timer and the pulse.
void BlockManager::UpdateHint() {
    if (fallTotal != 0 || releaseTotal != 0 || swapTotal != 0) {
        InitHint();
        return;
    }

    if (cantSameCheckFlag) {
        cantSameCheckFlag = false;
        const int h = blocks.GetLength(0);
        const int w = blocks.GetLength(1);
        for (int y = 0; y + 1 < h; ++y)
            for (int x = 0; x < w; ++x)
                if (SwapSuccess(blocks(y + 1, x).get(), blocks(y, x).get())) {
                    hintBlockAList.push_back(blocks(y + 1, x));
                    hintBlockBList.push_back(blocks(y, x));
                }
        for (int y = 0; y < h; ++y)
            for (int x = 1; x < w; ++x)
                if (SwapSuccess(blocks(y, x).get(), blocks(y, x - 1).get())) {
                    hintBlockAList.push_back(blocks(y, x));
                    hintBlockBList.push_back(blocks(y, x - 1));
                }
        if (!hintBlockAList.empty()) {
            // One index serves both lists, as they were filled in pairs.
            const size_t i = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(hintBlockAList.size())));
            hintBlockA = hintBlockAList[i];
            hintBlockB = hintBlockBList[i];
            hintBlockAList.clear();
            hintBlockBList.clear();
        } else {
            // No swap succeeds, so the board is reshuffled. Reset ends in InitHint, which makes
            // the next call search the new board; if Reset declines, the cleared flag prevents a
            // new search on every call.
            Reset();
        }
    }

    Block* a = hintBlockA.get();
    Block* b = hintBlockB.get();
    if (!a || !b) return;
    hintTimer += engine::Time::deltaTime();
    if (hintTimer < hintTime) return;

    engine::ui::Sprite* mark = hintMark.get();
    if (mark && !mark->gameObject()->activeSelf()) {
        const engine::Vector3 pa = a->transform().localPosition;
        const engine::Vector3 pb = b->transform().localPosition;
        // The midpoint of the pair: x of 0 and 80 gives 40. The mark is placed once, while still
        // inactive, and turned by 90 degrees for a pair in one row.
        vecTemp = (pa + pb) * 0.5f;
        vecTemp.z -= kHintMarkNearer;
        mark->transform().localPosition = vecTemp;
        mark->transform().SetLocalEulerAngles({0, 0, a->indexX == b->indexX ? 0.0f : 90.0f});
        mark->gameObject()->SetActive(true);
    }

    // At p of 1 the pair is at 1.25 times its scale and the mark fully opaque; at 0 they are at 1
    // and 0.5.
    const float p = std::sin(catchCurve);
    for (Block* hinted : {a, b}) {
        engine::ui::Sprite* s = hinted->sprite.get();
        const BlockAttribute* attr = Attribute(hinted->type);
        if (s && attr) s->transform().localScale = attr->spriteScale * (1 + kHintPulse * p);
    }
    if (mark) mark->SetColor(engine::Color(1, 1, 1, 0.5f + 0.5f * p));
}

void BlockManager::Reset() {
    if (stalemateFlag) return;
    if (StageModeManager* stage = stageModeManager.get(); stage && stage->resultFlag) return;
    // The effects are created while the old blocks are still there, before CreateBlocks runs.
    for (const engine::Ref<Block>& r : blocks)
        if (Block* b = r.get(); b && b->type == static_cast<int>(Type::Normal)) TypeChangeEffect::Create(b);
    CreateBlocks();
    InitHint();
}
