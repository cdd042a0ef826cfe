// Refill of released cells: a kind change in place, or the pull of the column above into the hole
// with a new block at the top; the diagonal slide into empty cells under fixed blocks.
#include <vector>

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite.h"
#include "puzzle/Block.h"

namespace {
using Type = BlockManager::Type;
using Status = BlockStatus;

// The tutorial's "no colour queued" mark.
constexpr int kNoQueuedColor = 9;

// Upright picture at its kind's scale, drawn at the block's offset.
void StraightenPicture(Block* b, bool placeOverlay) {
    const BlockAttribute* attr = b->attribute();
    if (engine::ui::Sprite* s = b->sprite.get()) {
        s->transform().SetLocalEulerAngles({0, 0, 0});
        if (attr) s->transform().localScale = attr->spriteScale;
    }
    if (placeOverlay) b->SetBlockPos(b->blockPos());
}
}  // namespace

void BlockManager::BlockReleaseAndCreate(int idxX, int idxY) {
    if (!blocks.Contains(idxY, idxX)) return;
    Block* cell = blocks(idxY, idxX).get();
    if (!cell || !cell->attribute()) return;

    // The kind's release-finish actions (the time block's bonus); a copy, as an action may rebuild
    // the rule table.
    const std::vector<CallMethod> finishMethods = cell->attribute()->releaseFinishMethodList;
    for (const CallMethod& m : finishMethods) m.Send();
    const BlockAttribute* attr = cell->attribute();
    if (!attr) return;

    // A kind change keeps the block in its cell.
    if (cell->changeType != 0) {
        cell->releaseFlag = false;
        cell->SetType(cell->changeType);
        cell->changeType = 0;
        return;
    }
    if (!attr->releaseChangeType.empty()) {
        const std::vector<int>& next = attr->releaseChangeType;
        const int pick = next[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(next.size())))];
        cell->releaseFlag = false;
        cell->SetType(pick);
        return;
    }

    // The colour objectives count plain releases.
    if (attr->sameCheckFlag && !cell->sameCheckFlagStop && cell->blockColor >= 0) {
        // The build sizes the list by the colour set; a colour past it still counts.
        const size_t c = static_cast<size_t>(cell->blockColor);
        if (colorReleaseCountsValue.size() <= c) colorReleaseCountsValue.resize(c + 1, 0);
        colorReleaseCountsValue[c] += 1;
    }

    // The hole climbs the column; pass-through cells keep their place.
    int hole = idxY;
    bool stopped = false;
    for (int y = idxY - 1; y >= 0; --y) {
        Block* above = blocks(y, idxX).get();
        const BlockAttribute* a = above ? above->attribute() : nullptr;
        if (!a) {
            stopped = true;
            break;
        }
        if (a->throughFlag) continue;
        if (!a->fallFlag || !above->fallFlagCustom || above->status() == Status::Swap) {
            stopped = true;
            break;
        }
        Block* down = blocks(hole, idxX).get();
        const bool wasWaiting = above->status() == Status::Wait;
        BlockSwap(down, above, true);
        if (wasWaiting) fallTotal += 1;
        down->SetStatus(Status::Fall);
        // Drawn where it was, so it falls from there.
        down->SetBlockPosY(down->blockPosY() + blockOffsetY * static_cast<float>(hole - y));
        StraightenPicture(down, true);
        hole = y;
    }

    Block* top = blocks(hole, idxX).get();
    if (!top) return;

    // A fixed block stopped the pull: the hole stays empty until a sweep or a slide fills it.
    if (stopped) {
        top->SetType(static_cast<int>(Type::Empty));
        top->releaseFlag = false;
        StraightenPicture(top, false);
        return;
    }

    // A new block drops in from above the board.
    if (top->status() == Status::Wait) fallTotal += 1;
    int color = -1;
    if (tutorialIndex != -1 && idxX < static_cast<int>(tutorialNextColor.size()) &&
        tutorialNextColor[static_cast<size_t>(idxX)] != kNoQueuedColor) {
        color = tutorialNextColor[static_cast<size_t>(idxX)];
        // The column's queue moves up one row.
        const size_t stride = static_cast<size_t>(blockTotalX > 0 ? blockTotalX : 1);
        size_t i = static_cast<size_t>(idxX);
        for (; i + stride < tutorialNextColor.size(); i += stride) tutorialNextColor[i] = tutorialNextColor[i + stride];
        tutorialNextColor[i] = kNoQueuedColor;
    } else {
        color = engine::Random::Range(0, blockColorTotal);
    }
    top->ChangeBlockColor(color);
    top->TypeRandom();
    top->SetStatus(Status::Fall);
    top->releaseFlag = false;
    top->SetBlockPosY(top->blockPosY() + blockOffsetY + blockCreateHeight);
    StraightenPicture(top, true);

    if (clearBlockExist < clearBlockExistMax) {
        std::vector<int> wanted;
        if (clearBlockAExist < clearBlockATotal) wanted.push_back(0);
        if (clearBlockBExist < clearBlockBTotal) wanted.push_back(1);
        if (clearBlockCExist < clearBlockCTotal) wanted.push_back(2);
        if (!wanted.empty()) {
            const int c = wanted[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(wanted.size())))];
            top->ChangeBlockColor(c);
            top->SetType(static_cast<int>(Type::Clear));
            (c == 0 ? clearBlockAExist : c == 1 ? clearBlockBExist : clearBlockCExist) += 1;
        }
        clearBlockExist += 1;
    }
    if (keyCreateNum > 0) {
        keyCreateNum -= 1;
        top->SetType(static_cast<int>(Type::LockDoorKey));
    }
}

bool BlockManager::Nadare(int x, int y, Block* changeBlock) {
    const BlockAttribute* attr = changeBlock ? changeBlock->attribute() : nullptr;
    if (!attr || !attr->fallFlag || !changeBlock->fallFlagCustom) return false;
    if (!blocks.Contains(y, x) || y >= blocks.GetLength(0) - 1) return false;

    auto at = [&](int cx, int cy) -> Block* { return blocks.Contains(cy, cx) ? blocks(cy, cx).get() : nullptr; };
    auto emptyAtRest = [](Block* b) {
        const BlockAttribute* a = b ? b->attribute() : nullptr;
        return a && a->emptyFlag && b->status() == Status::Wait;
    };
    auto notFalling = [](Block* b) { return b && b->status() != Status::Fall; };

    Block* target = nullptr;
    if (x > 0 && emptyAtRest(at(x - 1, y + 1)) && notFalling(at(x - 1, y)))
        target = at(x - 1, y + 1);
    else if (emptyAtRest(at(x, y + 1)) && notFalling(at(x, y)))
        target = at(x, y + 1);
    else if (x < blocks.GetLength(1) - 1 && emptyAtRest(at(x + 1, y + 1)) && notFalling(at(x + 1, y)))
        target = at(x + 1, y + 1);
    if (!target || changeBlock->status() != Status::Wait) return false;

    changeBlock->nadareMoveList.push_back(target->transform().position());
    if (Nadare(target->indexX, target->indexY, changeBlock)) return true;

    BlockSwap(changeBlock, target, true);
    const std::vector<engine::Vector3> path = changeBlock->nadareMoveList;
    target->SwapStart(changeBlock, true, engine::tween::Ease::Linear, false, false, engine::Vector3::zero(), true,
                      path);
    return true;
}
