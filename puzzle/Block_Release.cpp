// The release of one block and the cell counters a release touches: life, the plate under the
// cell and the reborn lock; the exit of a clear block at the bottom.
#include <algorithm>
#include <vector>

#include "app/MainManager.h"
#include "engine/media/particle_system.h"
#include "engine/ui/sprite.h"
#include "puzzle/Block.h"
#include "puzzle/DamageEffect.h"
#include "puzzle/RainbowBlockEffect.h"
#include "puzzle/ReleaseEffect.h"

namespace {
using Type = BlockManager::Type;
using Status = BlockStatus;
}  // namespace

void Block::AddLife(int point) { SetLife(lifePoint + point); }

void Block::ReleaseTweenStart(bool specialReleaseFlag, bool forcing) {
    if (releaseFlag) return;
    BlockManager* board = blockManager.get();
    const Attribute* attr = attribute();
    if (!board || !attr) return;
    if (!forcing && (!attr->releasePossible || releasePossibleStop || statusValue != Status::Wait)) return;

    AddLife(-1);
    if (lifePoint > 0) {
        // A hit that leaves life only shakes the block: it "falls" in place, which lands it on the
        // next frames and asks for a judge. Its landing lowers fallTotal, so the fall is counted
        // here as every other fall is; otherwise the counter would go negative and the board
        // would judge while blocks still move.
        if (DamageEffect* shake = board->damageEffect.get()) shake->Create(this);
        if (statusValue != Status::Fall) board->fallTotal += 1;
        SetStatus(Status::Fall);
        return;
    }

    releaseFlag = true;
    board->releaseFlag = true;
    board->releaseTotal += 1;
    board->AddReleaseScore(this);
    // The effect runs the kind's release-start action; its end runs the finish action.
    ReleaseEffect::Create(this);
    const std::vector<CallMethod> startMethods = attr->releaseTweenStartMethodList;
    for (const CallMethod& m : startMethods) m.Send();
    board->releaseFinish += 1;

    attr = attribute();
    if (!attr) return;
    // Only a block that really leaves breaks the plate under it; one that turns into another kind stays.
    if (attr->releaseChangeType.empty()) AddPlateLife(-1);
    if (RebornCount() == 3) SetRebornCount(0);
    if (attr->slowTime > 0.1f) board->SlowStart(attr->slowScale, attr->slowTime, true);

    const std::vector<int> toHinder = attr->specialBlockToHinderList;
    if (!toHinder.empty()) {
        const int h = board->blocks.GetLength(0);
        const int w = board->blocks.GetLength(1);
        int converted = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Block* cell = board->blocks(y, x).get();
                if (!cell || std::find(toHinder.begin(), toHinder.end(), cell->type) == toHinder.end()) continue;
                cell->SetParticleFlag(false);
                cell->TypeChangeTweenStart(static_cast<int>(Type::Hinder), false);
                ++converted;
            }
        if (converted > 0) board->SlowStart(0.2f, 0.4f);
    }

    if (specialReleaseFlag) SpecialRelease();
}

void Block::ReleaseTweenEnd() {
    const Attribute* attr = attribute();
    if (!attr || !attr->releaseTweenFinishMethodListBlock) return;
    // A copy: the action may change this block's kind and with it the rule record.
    engine::MethodRef<void(Block*)> finish = attr->releaseTweenFinishMethodListBlock;
    finish(this);
}

bool Block::CheckStone(Block* block) {
    return block && block->type == static_cast<int>(Type::Stone) && !block->releasePossibleStop;
}

Block* Block::GetBlock(int x, int y) const {
    BlockManager* board = blockManager.get();
    if (!board || !board->blocks.Contains(y, x)) return nullptr;
    return board->blocks(y, x).get();
}

void Block::AddPlateLife(int point) {
    BlockManager* board = blockManager.get();
    engine::ui::Sprite* plate = plateSprite.get();
    if (!board || !board->plateChangeFlag || !plate) return;

    if (plateLife <= 0) {
        // A loop plate without life is lit again by the same hit that unlights a lit one.
        plateLife += loopPlateFlag ? -point : point;
        if (plateLife > 0) {
            if (!plate->gameObject()->activeSelf()) plate->gameObject()->SetActive(true);
            if (loopPlateFlag) board->loopPlateTotal += 1;
        }
    } else {
        plateLife += point;
        if (plateLife > 0) {
            UpdatePlateSprite();
            return;
        }
        if (loopPlateFlag) {
            board->loopPlateTotal -= 1;
        } else {
            board->plateTotal -= 1;
            if (plate->gameObject()->activeSelf()) plate->gameObject()->SetActive(false);
        }
        if (engine::media::ParticleSystem* burst = plateExplosion.get()) {
            burst->material = board->plateExplosionMaterial;
            burst->Play();
        }
    }
    if (plateLife < 0) plateLife = 0;
    UpdatePlateSprite();
}

void Block::SetRebornCount(int value) {
    BlockManager* board = blockManager.get();
    engine::ui::Sprite* lock = rebornLockSprite.get();
    if (!board || !rebornLockFlag || !lock) return;
    const Attribute* attr = attribute();
    if (value > rebornCount && !(attr && attr->inRebornLockFlag)) return;
    rebornCount = std::clamp(value, 0, 3);
    const std::vector<std::string>& names = board->GetSpriteNamesRebornLock();
    if (static_cast<size_t>(rebornCount) < names.size()) lock->SetSpriteName(names[static_cast<size_t>(rebornCount)]);
    const bool locked = rebornCount == 3;
    fallFlagCustom = !locked;
    swapPossibleCustom = !locked;
}

void Block::ClearBlockTweenStart() {
    BlockManager* board = blockManager.get();
    if (!board || statusValue != Status::Wait) return;
    const int h = board->blocks.GetLength(0);
    for (int y = indexY + 1; y < h; ++y) {
        Block* below = GetBlock(indexX, y);
        const Attribute* a = below ? below->attribute() : nullptr;
        if (!a || !a->throughFlag) return;
    }
    if (RainbowBlockEffect* rainbow = board->rainbowBlockEffect.get()) rainbow->Create(this);
    board->fallTotal += 1;
    switch (blockColor) {
        case 2:
            board->clearBlockCTotal -= 1;
            board->clearBlockCExist -= 1;
            break;
        case 1:
            board->clearBlockBTotal -= 1;
            board->clearBlockBExist -= 1;
            break;
        case 0:
            board->clearBlockATotal -= 1;
            board->clearBlockAExist -= 1;
            break;
        default: break;
    }
    board->clearBlockExist -= 1;
    board->BlockReleaseAndCreate(indexX, indexY);
    board->fallTotal -= 1;
    if (MainManager* main = MainManager::instance.get()) main->PlaySound(MainManager::SoundType::ClearBlock);
}
