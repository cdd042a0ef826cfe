// Conveyors and black holes: their registration by the build, the conveyor arrows, the turn-end
// shifts and swallows after a player swap, and the holes' wandering every frame.
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite.h"
#include "foundation/core/Debug.h"
#include "foundation/ui/BreathMoveColor.h"
#include "puzzle/Block.h"
#include "puzzle/BlockManager.h"
#include "stage/BlackHole.h"

namespace {
using engine::Vector3;
namespace tween = engine::tween;

// Inclusive at the limit: a cell exactly `distance` away still counts, so a ring's own border rows
// and columns are part of its reach.
bool Within(int a, int b, int distance) { return std::abs(a - b) <= distance; }
}  // namespace

// ---- Registration.

bool BlockManager::CheckSquareAndLine(const std::vector<LineBlock>& list, Block* block, bool moveX, int move,
                                      bool square) {
    (void)moveX;
    if (!block) return false;
    // A line conveyor spans the whole board, so one coordinate settles a clash. A ring centred on
    // row 4 with radius 1 covers rows 3 to 5: a row conveyor on row 5 gives |5 - 4| = 1 and
    // clashes, while one on row 6 gives 2 and does not.
    for (const LineBlock& other : list) {
        const Block* b = other.block.get();
        if (!b) continue;
        if (square) {
            // list holds line conveyors, block is a new ring of radius move.
            if (other.moveX ? Within(b->indexY, block->indexY, move) : Within(b->indexX, block->indexX, move))
                return true;
        } else {
            // list holds rings, block is on a new line conveyor.
            if (moveX ? Within(block->indexY, b->indexY, other.move) : Within(block->indexX, b->indexX, other.move))
                return true;
        }
    }
    return false;
}

// The first registration wins: a second conveyor on the same row or column is dropped without a
// message, even if it runs the other way. A row and a column may still cross, since only lines of
// the same axis are compared. The block's indexes must already be set, as CreateBlocks does before
// it applies the layout code.
void BlockManager::AddLineBlock(Block* block, bool moveX, int move) {
    if (!block) return;
    for (const LineBlock& line : lineBlockList) {
        const Block* b = line.block.get();
        if (!b || line.moveX != moveX) continue;
        if (moveX ? b->indexY == block->indexY : b->indexX == block->indexX) return;
    }
    if (CheckSquareAndLine(squareBlockList, block, moveX, move, false)) return;
    lineBlockList.emplace_back(block, moveX, move);
}

void BlockManager::AddSquareBlock(Block* block, bool moveX, int move) {
    if (!block) return;
    for (const LineBlock& ring : squareBlockList) {
        const Block* b = ring.block.get();
        if (!b) continue;
        // Two square areas overlap when their centres are no further apart than the sum of the
        // radii on both axes. Two rings of radius 1 centred 2 columns apart on one row share a
        // column and the second is refused; 3 apart they both fit. A ring inside a larger ring is
        // refused too.
        const int reach = ring.move + move;
        if (Within(b->indexX, block->indexX, reach) && Within(b->indexY, block->indexY, reach)) return;
    }
    if (CheckSquareAndLine(lineBlockList, block, moveX, move, true)) return;
    squareBlockList.emplace_back(block, moveX, move);
}

// ---- Arrows.

void BlockManager::SetLineSprite() {
    for (const LineBlock& line : lineBlockList) {
        const Block* b = line.block.get();
        if (!b) continue;
        // The sign of move must be read here as LineMove reads it. A positive move carries content
        // towards index 0, which is left on a row; a negative one carries it towards the highest
        // index, which on a column is the bottom of the screen.
        if (line.moveX)
            SetLineSpriteX(b->indexY, line.move > 0);
        else
            SetLineSpriteY(b->indexX, line.move < 0);
    }
    for (const LineBlock& ring : squareBlockList) SetSquareSprite(ring.block.get(), ring.moveX, ring.move);
}

void BlockManager::SetLineSpriteX(int y, bool left) {
    for (int x = 0; x < blockTotalX; ++x) {
        if (!blocks.Contains(y, x)) continue;
        Block* b = blocks(y, x).get();
        if (!b) continue;
        SetLineSpriteLeftRight(left, b);
        // The edge cell whose content wraps round gets no arrow from the call above, but it is
        // still marked as part of the conveyor.
        b->SetLineFlag(true);
    }
}

void BlockManager::SetLineSpriteY(int x, bool up) {
    for (int y = 0; y < blockTotalY; ++y) {
        if (!blocks.Contains(y, x)) continue;
        Block* b = blocks(y, x).get();
        if (!b) continue;
        SetLineSpriteUpDown(up, b);
        b->SetLineFlag(true);
    }
}

namespace {
// Shows the arrow when the block rides, and keeps the first shown arrow's pulse for the others.
void ShowArrow(BlockManager& board, Block* block, engine::ui::Sprite* arrow) {
    const bool shown = !board.CheckNotLineMoveType(block);
    block->lineDispFlag = shown;
    if (!arrow) return;
    arrow->gameObject()->SetActive(shown);
    if (shown && !board.lineMoveColor)
        if (BreathMoveColor* pulse = arrow->gameObject()->GetComponent<BreathMoveColor>()) board.lineMoveColor = pulse;
}
}  // namespace

// Reversing mirrors the arrow's current position and scale rather than setting them, so a second
// call for the same block would turn the arrow back. Each cell of a conveyor may therefore be
// marked only once.
void BlockManager::SetLineSpriteLeftRight(bool left, Block* block) {
    if (!block) return;
    engine::ui::Sprite* arrow = block->lineXSprite.get();
    if (left) {
        // Content leaving column 0 to the left reappears at the far end, so an arrow here would
        // point off the board. The return also leaves lineXFlag and lineDispFlag as they were.
        if (block->indexX == 0) return;
        if (arrow) {
            engine::Transform& t = arrow->transform();
            t.localPosition.x = -t.localPosition.x;
            t.localScale.x = -t.localScale.x;
        }
    } else if (block->indexX == blockTotalX - 1) {
        return;
    }
    ShowArrow(*this, block, arrow);
    block->lineXFlag = true;
}

// Here `up` means towards higher row indexes. CreateBlocks places row 0 at the top, so that is
// down on the screen, and the cell without an arrow is the one in the last row.
void BlockManager::SetLineSpriteUpDown(bool up, Block* block) {
    if (!block) return;
    engine::ui::Sprite* arrow = block->lineYSprite.get();
    if (up) {
        if (block->indexY == blockTotalY - 1) return;
        if (arrow) {
            engine::Transform& t = arrow->transform();
            t.localPosition.y = -t.localPosition.y;
            t.localScale.x = -t.localScale.x;
        }
    } else if (block->indexY == 0) {
        return;
    }
    ShowArrow(*this, block, arrow);
    block->lineYFlag = true;
}

void BlockManager::SetSquareSprite(Block* catchBlock, bool movex, int move) {
    if (!catchBlock || move <= 0) return;
    const int cx = catchBlock->indexX;
    const int cy = catchBlock->indexY;
    const int r = move;
    // Each cell's arrow points where its content goes. Clockwise: top side right, right side
    // down, bottom side left, left side up; counter-clockwise the reverse. A corner goes with the
    // side its content moves along.
    auto mark = [&](int x, int y, bool horizontal, bool reversed) {
        if (!blocks.Contains(y, x)) return;
        Block* b = blocks(y, x).get();
        if (!b) return;
        if (horizontal)
            SetLineSpriteLeftRight(reversed, b);
        else
            SetLineSpriteUpDown(reversed, b);
        SetSquareLineSprite(b);
    };
    // Each side starts at its corner and stops one cell short of the next, so the sides never mark
    // a cell twice, which would flip its arrow back. With r = 1 that is 2 cells on each of 4
    // sides, the 8 cells around the centre.
    for (int k = 0; k < 2 * r; ++k) {
        if (movex) {
            mark(cx - r + k, cy - r, true, false);   // right, from the top-left corner
            mark(cx + r, cy - r + k, false, true);   // down, from the top-right corner
            mark(cx + r - k, cy + r, true, true);    // left, from the bottom-right corner
            mark(cx - r, cy + r - k, false, false);  // up, from the bottom-left corner
        } else {
            mark(cx + r - k, cy - r, true, true);    // left, from the top-right corner
            mark(cx - r, cy - r + k, false, true);   // down, from the top-left corner
            mark(cx - r + k, cy + r, true, false);   // right, from the bottom-left corner
            mark(cx + r, cy + r - k, false, false);  // up, from the bottom-right corner
        }
    }
}

void BlockManager::SetSquareLineSprite(Block* block) {
    if (!block) return;
    block->SetLineFlag(true);
    if (engine::ui::Sprite* s = block->lineSprite.get()) s->SetSpriteName(spriteNameSquareLine);
    if (engine::ui::Sprite* s = block->lineXSprite.get()) s->SetSpriteName(spriteNameSquareLineArrow);
    if (engine::ui::Sprite* s = block->lineYSprite.get()) s->SetSpriteName(spriteNameSquareLineArrow);
}

// ---- The turn-end shift.

void BlockManager::LineMove() {
    // A set changeFlag returns before lineFlag is cleared, so the shift stays pending and runs on
    // a later call. Once it runs, clearing the flag keeps it from repeating until the flag is set
    // again.
    if (!lineFlag || changeFlag) return;
    lineFlag = false;
    userSwapFlag = false;
    // Copies: a move never registers a conveyor, but the lists are the board's own.
    const std::vector<LineBlock> lines = lineBlockList;
    // Conveyors run one after another in registration order. Where a row and a column cross, the
    // later one shifts content the earlier one has already moved.
    for (const LineBlock& line : lines) LineMove(line.block.get(), line.moveX, line.move);
    const std::vector<LineBlock> rings = squareBlockList;
    for (const LineBlock& ring : rings) SquareMove(ring.block.get(), ring.moveX, ring.move);
}

// Only riding blocks join the list, so content passes over a block that does not ride and lands on
// the next rider. The return value is the cell's block whether it rides or not, and null outside
// the board.
Block* BlockManager::GetAroundBlock(std::vector<Block*>& blockList, int x, int y) {
    if (!blocks.Contains(y, x)) return nullptr;
    Block* b = blocks(y, x).get();
    if (b && !CheckNotLineMoveType(b)) blockList.push_back(b);
    return b;
}

void BlockManager::LineMove(Block* catchBlock, bool movex, int move) {
    if (!catchBlock) return;
    std::vector<Block*> list;
    const int n = movex ? blockTotalX : blockTotalY;
    for (int k = 0; k < n; ++k) {
        // The list starts at the end the content moves towards, because MoveStart passes each
        // entry's content to the entry before it. With move > 0 a row holding A B C D becomes B C
        // D A.
        const int i = move > 0 ? k : n - 1 - k;
        if (movex)
            GetAroundBlock(list, i, catchBlock->indexY);
        else
            GetAroundBlock(list, catchBlock->indexX, i);
    }
    MoveStart(list);
}

void BlockManager::SquareMove(Block* catchBlock, bool movex, int move) {
    if (!catchBlock || move <= 0) return;
    const int cx = catchBlock->indexX;
    const int cy = catchBlock->indexY;
    const int r = move;
    std::vector<Block*> list;
    // The cells are collected against the direction of travel, since content moves one place back
    // in the list. For the clockwise ring the list runs down the left side from the top-left
    // corner, so content there moves up, as the arrows of SetSquareSprite show.
    if (movex) {
        for (int k = 0; k < 2 * r; ++k) GetAroundBlock(list, cx - r, cy - r + k);
        for (int k = 0; k < 2 * r; ++k) GetAroundBlock(list, cx - r + k, cy + r);
        for (int k = 0; k < 2 * r; ++k) GetAroundBlock(list, cx + r, cy + r - k);
        for (int k = 0; k < 2 * r; ++k) GetAroundBlock(list, cx + r - k, cy - r);
    } else {
        for (int k = 0; k < 2 * r; ++k) GetAroundBlock(list, cx - r + k, cy - r);
        for (int k = 0; k < 2 * r; ++k) GetAroundBlock(list, cx + r, cy - r + k);
        for (int k = 0; k < 2 * r; ++k) GetAroundBlock(list, cx + r - k, cy + r);
        for (int k = 0; k < 2 * r; ++k) GetAroundBlock(list, cx - r, cy + r - k);
    }
    MoveStart(list);
}

void BlockManager::MoveStart(const std::vector<Block*>& blockList) {
    const size_t n = blockList.size();
    // Fewer than two riders have nowhere to move, and judgeFlag is then left alone.
    if (n < 2) return;
    const Vector3 firstPos = blockList[0]->transform().localPosition;
    // The content that wraps round passes behind the others.
    Block* templ = blockBase.get();
    const int base = templ && templ->lineSprite ? templ->lineSprite->depth() : 0;
    for (size_t i = 0; i < n; ++i) {
        Block* b = blockList[i];
        // Each block uses three consecutive depths. The last block takes base to base + 2 and the
        // others base + 3 to base + 5, so the layers never interleave. The last block is the one
        // that holds the wrapped content once the swaps are done.
        const int depth = i == n - 1 ? base : base + 3;
        if (b->sprite) b->sprite->SetDepth(depth + 1);
        if (b->hideSprite) b->hideSprite->SetDepth(depth + 2);
        if (b->lineSprite) b->lineSprite->SetDepth(depth);
    }
    // Neighbouring swaps in ascending order rotate the list by one: A B C becomes B A C, then B C
    // A. Another order would give a different arrangement. Only the last pair is flagged as last,
    // and it also receives the first cell's position, where the wrapped content came from.
    for (size_t i = 0; i + 1 < n; ++i) LineSwap(blockList[i], blockList[i + 1], i == n - 2, firstPos);
    judgeFlag = true;
}

void BlockManager::LineSwap(Block* catchBlock_, Block* swapBlock_, bool lastFlag, Vector3 firstPos) {
    if (!catchBlock_ || !swapBlock_ || catchBlock_ == swapBlock_) return;
    // BlockSwap exchanges what the blocks hold, not their grid indexes. A conveyor registered by
    // its Block therefore stays in its place while the content rides along it.
    BlockSwap(catchBlock_, swapBlock_, true);
    catchBlock_->SwapStart(swapBlock_, true, tween::Ease::InOutCubic, true, false, Vector3::zero(), false, {});
    swapBlock_->SwapStart(catchBlock_, true, tween::Ease::InOutCubic, true, lastFlag, firstPos, false, {});
}

// ---- Black holes.

void BlockManager::SetBlackHole(int num, Type changeType, const std::string& spriteName) {
    if (num <= 0) return;
    BlackHole* templ = blackHoleSpriteBase.get();
    if (!templ) {
        Debug::LogError("blackHoleSpriteBase is not set: no black hole is placed");
        return;
    }
    engine::GameObject* go = templ->gameObject();
    engine::GameObject* parent = go->transform().parent() ? go->transform().parent()->gameObject() : nullptr;
    const Block* block = blockBase.get();
    // The base block's local position serves as a range: its absolute x and y bound how far from
    // the centre a hole may start.
    const Vector3 spread = block ? block->transform().localPosition : Vector3::zero();
    engine::RandomSource& looks = engine::Random::Looks();
    // The template is active only while copies are made and is switched off again after the loop.
    go->SetActive(true);
    for (int i = 0; i < num; ++i) {
        BlackHole* hole = engine::Instantiate(templ, parent);
        if (!hole) continue;
        engine::Transform& t = hole->transform();
        t.localScale = go->transform().localScale;
        t.SetLocalRotation(go->transform().localRotation());
        const float x = looks.Range(-std::fabs(spread.x), std::fabs(spread.x));
        const float y = looks.Range(-std::fabs(spread.y), std::fabs(spread.y));
        t.localPosition = {x, y, go->transform().localPosition.z};
        hole->changeType = changeType;
        if (engine::ui::Sprite* s = hole->sprite.get()) s->SetSpriteName(spriteName);
        blackHoleList.push_back(hole);
    }
    go->SetActive(false);
    // The count adds up over calls, so several black hole codes in one layout accumulate.
    // UpdateBlackHole and BlackHoleMove do nothing while it is zero.
    blackHoleNum += num;
}

void BlockManager::UpdateBlackHole() {
    if (blackHoleNum <= 0) return;
    const float time = engine::Time::time();
    const float s = std::sin(time);
    const float c = std::cos(time);
    const float dt = engine::Time::deltaTime();
    // Half the template picture's width on screen: its size in units times its own scale.
    float half = 0;
    if (BlackHole* templ = blackHoleSpriteBase.get())
        if (engine::ui::Sprite* pic = templ->sprite.get())
            half = static_cast<float>(pic->width()) * std::fabs(pic->transform().localScale.x) / 2;
    engine::RandomSource& looks = engine::Random::Looks();
    // The first blackHoleAnimeNum holes in the list are skipped and stand still. A negative count
    // is raised to 0 before the cast, which would otherwise make a huge index and skip every hole.
    for (size_t i = static_cast<size_t>(blackHoleAnimeNum > 0 ? blackHoleAnimeNum : 0); i < blackHoleList.size(); ++i) {
        BlackHole* hole = blackHoleList[i].get();
        if (!hole) continue;
        hole->timerX -= dt;
        hole->timerY -= dt;
        // Each axis has its own timer, so the two change speed at different moments. Taking 0.5
        // from the random value centres the speed on zero: 0.25 gives a quarter of
        // BlackHoleMoveSpeed backwards, 0.75 the same forwards.
        if (hole->timerX <= 0) {
            hole->timerX = BlackHoleMoveTimeMin + BlackHoleMoveTimeAdd * looks.Value();
            hole->move.x = (looks.Value() - 0.5f) * BlackHoleMoveSpeed;
        }
        if (hole->timerY <= 0) {
            hole->timerY = BlackHoleMoveTimeMin + BlackHoleMoveTimeAdd * looks.Value();
            hole->move.y = (looks.Value() - 0.5f) * BlackHoleMoveSpeed;
        }
        engine::Transform& t = hole->transform();
        // The drift is scaled by the sine of the time on x and the cosine on y, so a hole swings
        // in curves even while its move values stay the same.
        t.localPosition += Vector3{hole->move.x * s, hole->move.y * c, hole->move.z} * dt;
        if (engine::ui::Sprite* pic = hole->sprite.get()) {
            Vector3 e = pic->transform().localEulerAngles();
            e.z += BlackHoleRotSpeed;
            pic->transform().SetLocalEulerAngles(e);
        }
        // The walls are tested after the step, so a hole that overshot is put back within the same
        // frame.
        CheckCollisionWallX(hole->gameObject(), half);
        CheckCollisionWallY(hole->gameObject(), half);
    }
}

namespace {
// Keeps one coordinate within ±limit; true (and the velocity component reversed) when it was out.
bool Bounce(float& position, float& velocity, float limit) {
    // Reaching the limit exactly counts as out. With a limit of 100, a position of 103 becomes 100
    // and a velocity of 5 becomes -5.
    if (position >= limit)
        position = limit;
    else if (position <= -limit)
        position = -limit;
    else
        return false;
    velocity = -velocity;
    return true;
}
}  // namespace

bool BlockManager::CheckCollisionWallX(engine::GameObject* go, float scaleHalf) {
    BlackHole* hole = go ? go->GetComponent<BlackHole>() : nullptr;
    if (!hole) return false;
    // Half the picture's width is taken off the wall distance, so the picture's edge stops at the
    // wall rather than its centre.
    return Bounce(go->transform().localPosition.x, hole->move.x, WallX - scaleHalf);
}

bool BlockManager::CheckCollisionWallY(engine::GameObject* go, float scaleHalf) {
    BlackHole* hole = go ? go->GetComponent<BlackHole>() : nullptr;
    if (!hole) return false;
    return Bounce(go->transform().localPosition.y, hole->move.y, WallY - scaleHalf);
}

void BlockManager::BlackHoleMove() {
    // As with the conveyors, a set changeFlag leaves the request pending, because blackHoleFlag is
    // cleared only after this test.
    if (blackHoleNum <= 0 || !blackHoleFlag || changeFlag) return;
    blackHoleFlag = false;
    // Until this count is raised again, UpdateBlackHole moves every hole in the list.
    blackHoleAnimeNum = 0;

    std::vector<Block*> candidates;
    for (int y = 0; y < blocks.GetLength(0); ++y)
        for (int x = 0; x < blocks.GetLength(1); ++x) {
            Block* b = blocks(y, x).get();
            const BlockAttribute* attr = b ? b->attribute() : nullptr;
            if (!attr || b->blackHoleAnimeFlag || b->status() != BlockStatus::Wait || !attr->inBlackHoleFlag) continue;
            // ApplyCode gives a cell with a reborn lock a rebornCount of 3, so such a block cannot
            // be swallowed while the count stands there.
            if (b->rebornCount == 3 || b->releasePossibleStop) continue;
            candidates.push_back(b);
        }

    std::vector<Block*> taken;
    for (const engine::Ref<BlackHole>& ref : blackHoleList) {
        const BlackHole* hole = ref.get();
        if (!hole || candidates.empty()) continue;
        // The number of draws is fixed before the first one. A refused block stays in the pool and
        // can be drawn again, so the limit guarantees an end even if only refused blocks are left,
        // and a hole may finish without a block.
        const size_t tries = candidates.size();
        for (size_t t = 0; t < tries; ++t) {
            const size_t i = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())));
            Block* b = candidates[i];
            // A Lock block can be picked only for a hole whose changeType is Normal.
            if (b->type == static_cast<int>(Type::Lock) && hole->changeType != Type::Normal) continue;
            // Removing the picked block keeps a later hole from taking the same one.
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
            taken.push_back(b);
            break;
        }
    }
    // With fewer blocks than holes, the holes at the end of the list start no swallow this turn.
    for (size_t k = 0; k < taken.size() && k < blackHoleList.size(); ++k)
        if (BlackHole* hole = blackHoleList[k].get())
            taken[k]->StartBlackHoleTween(hole->gameObject(), hole->changeType);
}
