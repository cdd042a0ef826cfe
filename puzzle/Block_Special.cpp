// What a special block clears when it goes off, and the combinations two blocks set off when a
// swap animation ends. Kinds change only at the wave end: a converted block keeps its kind (and
// goes off, when asked, with it) until the refill gives its cell the new one, so the second block
// of a swap still sees its partner's old kind.
#include <algorithm>
#include <vector>

#include "app/MainManager.h"
#include "engine/core/random.h"
#include "engine/ui/sprite.h"
#include "puzzle/Block.h"
#include "puzzle/LineReleaseEffect.h"
#include "puzzle/NineReleaseEffect.h"
#include "puzzle/RainbowBlockEffect.h"
#include "puzzle/TimeBombBlockEffect.h"

namespace {
using Type = BlockManager::Type;

constexpr int Kind(Type t) { return static_cast<int>(t); }

bool Listed(const std::vector<int>& kinds, int kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

void Play(MainManager::SoundType sound) {
    if (MainManager* main = MainManager::instance.get()) main->PlaySound(sound);
}

// Whether the block takes part in runs, by its kind and its cell.
bool Matches(const Block* b) {
    const BlockAttribute* attr = b->attribute();
    return attr && attr->sameCheckFlag && !b->sameCheckFlagStop;
}

// Calls visit on every block of the board, rows top down, columns left to right.
template <class F>
void EachCell(BlockManager& board, F&& visit) {
    const int h = board.blocks.GetLength(0);
    const int w = board.blocks.GetLength(1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (Block* b = board.blocks(y, x).get()) visit(b);
}

// Calls visit on every block of the 3 x 3 around (cx, cy), clipped to the board, rows top down.
template <class F>
void EachAround(BlockManager& board, int cx, int cy, F&& visit) {
    for (int y = cy - 1; y <= cy + 1; ++y)
        for (int x = cx - 1; x <= cx + 1; ++x)
            if (board.blocks.Contains(y, x))
                if (Block* b = board.blocks(y, x).get()) visit(b);
}

// A hit of a line, the bomb or the plus: a stone a special may break goes by force (true: it
// shields what lies behind it); anything else is released with its own effect.
bool Hit(Block* b) {
    if (Block::CheckStone(b)) {
        b->ReleaseTweenStart(true, true);
        return true;
    }
    b->ReleaseTweenStart(true, false);
    return false;
}

// Releases from (x, y) + step on to the board's edge, stopping after a stone.
void HitLine(Block& from, int dx, int dy) {
    for (int x = from.indexX + dx, y = from.indexY + dy;; x += dx, y += dy) {
        Block* b = from.GetBlock(x, y);
        if (!b || Hit(b)) return;
    }
}

// A conversion set off by a combination: without the converted kind's own effect, and the judge
// waits for it.
void ComboConvert(BlockManager& board, Block* b, Type kind) {
    b->TypeChangeTweenStart(Kind(kind), false);
    board.SetChangeFlagTrue();
}
}  // namespace

void Block::SpecialRelease() {
    BlockManager* board = blockManager.get();
    const Attribute* record = attribute();
    if (!board || !record) return;
    // The kind's tests, read before any hit: a hit special can set off actions that touch the
    // rule table.
    struct Tests {
        bool lineX, lineY, ownColour, partnerColour, nine, random, plus;
    };
    const Tests is{record->lineXReleaseFlag,     record->lineYReleaseFlag,
                   record->sameColorReleaseFlag, !record->swapReleaseTypeSameColorList.empty(),
                   record->nineReleaseFlag,      record->randomReleaseFlag,
                   record->plusReleaseFlag};

    if (is.lineX) {
        HitLine(*this, 1, 0);
        HitLine(*this, -1, 0);
        if (LineReleaseEffect* e = board->lineXReleaseEffect.get()) e->Create(this);
    }
    if (is.lineY) {
        HitLine(*this, 0, 1);
        HitLine(*this, 0, -1);
        if (LineReleaseEffect* e = board->lineYReleaseEffect.get()) e->Create(this);
    }
    if (is.ownColour) {
        const int color = blockColor;
        EachCell(*board, [&](Block* b) {
            if (b->blockColor == color && Matches(b)) b->ReleaseTweenStart(true, false);
        });
    }
    if (is.partnerColour) {
        // The colour of the last swap partner; a block never swapped clears its own.
        if (!swapBlock) swapBlock = this;
        const int color = swapBlock->blockColor;
        RainbowBlockEffect* rainbow = board->rainbowBlockEffect.get();
        EachCell(*board, [&](Block* b) {
            if (b->blockColor == color && Matches(b)) {
                b->ReleaseTweenStart(true, false);
                if (rainbow && b->type == Kind(Type::Normal)) rainbow->Create(b);
            } else if (b->colorFlower - 1 == color && !b->sameCheckFlagStop) {
                b->ReleaseTweenStart(true, false);
            }
        });
        if (rainbow) rainbow->Create(this);
    }
    if (is.nine) {
        EachAround(*board, indexX, indexY, [&](Block* b) {
            Hit(b);
            // Nothing the blast reaches becomes a special in this wave.
            if (releaseFlag) b->bombReleaseFlag = true;
        });
        if (NineReleaseEffect* e = board->nineReleaseEffect.get()) e->Create(this);
    }
    if (is.random) {
        static constexpr Type eligible[] = {Type::Normal,       Type::SameColorRelease, Type::Bomb, Type::LineXRelease,
                                            Type::LineYRelease, Type::CrossRelease,     Type::Lock};
        std::vector<Block*> pool;
        EachCell(*board, [&](Block* b) {
            if (std::any_of(std::begin(eligible), std::end(eligible), [&](Type t) { return b->type == Kind(t); }))
                pool.push_back(b);
        });
        TimeBombBlockEffect* effect = board->timeBombBlockEffect.get();
        for (int i = 0; i < RandomReleaseNum && !pool.empty(); ++i) {
            const auto pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
            Block* b = pool[pick];
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
            b->ReleaseTweenStart(true, false);
            if (effect) effect->Create(b, b);
        }
        if (effect) effect->Create(this, this);
    }
    if (is.plus) {
        for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
            Block* b = GetBlock(indexX + dx, indexY + dy);
            if (b && Hit(b)) break;
        }
    }
}

void Block::NineBomb(Block* block) {
    BlockManager* board = blockManager.get();
    if (!board || !block) return;
    EachAround(*board, block->indexX, block->indexY, [&](Block* b) {
        if (b->type != Kind(Type::Normal) || b->nineBombFlag) return;
        b->TypeChangeTweenStart(Kind(Type::AutoReleaseBomb), false);
        b->nineBombFlag = true;
        b->specialTypeChange = true;
    });
    Play(MainManager::SoundType::SpecialMixBomb);
    ComboConvert(*board, block, Type::AutoReleaseBomb);
    specialTypeChange = true;
}

void Block::SwapCombos() {
    // The two blocks of a pair end their animations one after the other, mostly in one frame. The
    // first waits for its partner: a partner still moving can be neither converted nor released,
    // so otherwise what a combination does would hang on which of the two the player dragged.
    Block* partner = swapBlock.get();
    if (partner && partner != this && partner->statusValue == Status::Swap && partner->swapBlock.get() == this) {
        swapComboWait = true;
        return;
    }
    if (partner && partner->swapComboWait) {
        partner->swapComboWait = false;
        partner->RunSwapCombos();
    }
    RunSwapCombos();
}

void Block::RunSwapCombos() {
    BlockManager* board = blockManager.get();
    if (!board || !attribute()) return;
    Block* partner = swapBlock.get();
    // The rule record is read afresh for every step: a release before it may run actions.
    auto rules = [this] { return attribute(); };
    auto partnerIn = [&](const std::vector<int> Attribute::*list) {
        const Attribute* a = rules();
        return partner && a && Listed(a->*list, partner->type);
    };

    // 1. The colour block and a line or cross: every plain block of the partner's colour becomes
    // an auto line.
    if (partnerIn(&Attribute::swapReleaseTypeSameColorLineReleaseList)) {
        Play(MainManager::SoundType::SpecialMixLine);
        board->SlowStart(0.4f, 1);
        TypeChangeTweenStart(Kind(Type::Empty), false);
        if (partner->type == Kind(Type::LineYRelease))
            partner->TypeChangeTweenStart(Kind(Type::AutoReleaseLineYRelease), false);
        else if (partner->type == Kind(Type::LineXRelease))
            partner->TypeChangeTweenStart(Kind(Type::AutoReleaseLineXRelease), false);
        const int color = partner->blockColor;
        EachCell(*board, [&](Block* b) {
            if (b->type != Kind(Type::Normal) || b->blockColor != color) return;
            const bool column = engine::Random::Range(0, 2) == 0;
            ComboConvert(*board, b, column ? Type::AutoReleaseLineYRelease : Type::AutoReleaseLineXRelease);
            specialTypeChange = true;
        });
    }
    // 2. The colour block and a bomb: every block of the partner's colour becomes an auto bomb.
    // The bomb itself is of that colour, so it also keeps a pending change and goes off twice.
    if (partnerIn(&Attribute::swapReleaseTypeDoubleSameColorReleaseList)) {
        Play(MainManager::SoundType::SpecialMixBomb);
        board->SlowStart(0.4f, 1);
        TypeChangeTweenStart(Kind(Type::Empty), false);
        if (partner->type == Kind(Type::Bomb)) partner->TypeChangeTweenStart(Kind(Type::AutoReleaseBomb), false);
        const int color = partner->blockColor;
        EachCell(*board, [&](Block* b) {
            if (b->blockColor != color || !Matches(b)) return;
            ComboConvert(*board, b, Type::AutoReleaseBomb);
            specialTypeChange = true;
        });
    }
    // 3. Two lines: each block of the drag becomes an auto cross.
    if (partnerIn(&Attribute::swapReleaseTypeCrossReleaseList) &&
        (board->catchBlockPrev.get() == this || board->swapBlockPrev.get() == this)) {
        ComboConvert(*board, this, Type::AutoReleaseCrossRelease);
        specialTypeChange = true;
    }
    // 4. A bomb and a line: the plain blocks and bombs of the 3 x 3 around the cell the drag went
    // to become auto crosses. Without such a cell (a swap the player did not make) there is no
    // centre, and nothing is converted.
    if (partnerIn(&Attribute::swapReleaseTypeNineCrossReleaseList))
        if (Block* centre = board->swapBlockPrev.get()) {
            EachAround(*board, centre->indexX, centre->indexY, [&](Block* b) {
                if (b->type != Kind(Type::Normal) && b->type != Kind(Type::Bomb)) return;
                ComboConvert(*board, b, Type::AutoReleaseCrossRelease);
                b->specialTypeChange = true;
            });
            if (engine::ui::Sprite* overlay = partner->hideSprite.get())
                overlay->SetSpriteName(board->onSpriteNameCrossRelease);
        }
    // 5. Two bombs, found in the drag cells: each of the pair runs the bomb pair once.
    if (const Attribute* a = rules(); a && !a->swapReleaseTypeNineBombList.empty()) {
        const std::vector<int> bombs = a->swapReleaseTypeNineBombList;
        for (Block* cell : {board->swapBlockPrev.get(), board->catchBlockPrev.get()})
            if (cell && cell != this && Listed(bombs, cell->type)) NineBomb(this);
    }
    // 6. Two colour blocks: every block of the board goes, without special effects.
    if (partnerIn(&Attribute::swapReleaseTypeAllReleaseList)) {
        board->SlowStart(0.2f, 0.8f);
        RainbowBlockEffect* rainbow = board->rainbowBlockEffect.get();
        EachCell(*board, [&](Block* b) {
            b->ReleaseTweenStart(false, false);
            if (b->type == Kind(Type::Normal) && !b->releasePossibleStop) {
                if (rainbow) rainbow->Create(b);
                board->SetChangeFlagTrue();
            }
        });
    }
    // 7. The colour block and a plain or time block: it clears the partner's colour.
    if (partnerIn(&Attribute::swapReleaseTypeSameColorList)) ReleaseTweenStart(true, false);
    // 8. The slow block goes whenever it is swapped.
    if (const Attribute* a = rules(); a && a->swapReleaseFlag) ReleaseTweenStart(true, false);
    // 9. A door and its key: the door opens and the block goes.
    if (partner) {
        if (type == Kind(Type::LockDoor) && partner->type == Kind(Type::LockDoorKey)) {
            board->BreakDoor(partner, 0, LockDoor::LockType::Key);
            ReleaseTweenStart(false, true);
        } else if (type == Kind(Type::LockDoorKey) && partner->type == Kind(Type::LockDoor)) {
            board->BreakDoor(this, 0, LockDoor::LockType::Key);
            ReleaseTweenStart(false, true);
        }
    }
}
