/*
 * Keeps one block of the puzzle board in step with its kind: picture, colour, life, plate, locks
 * and line arrows, and the tweens by which it is reset or converted. SetType is the centre: it
 * takes the kind's record from attribute() and passes on to ChangeBlockColor, SetLife and
 * SetLineSprite. Tweens report back through message names, so a name set in onComplete must also
 * stand in RegisterMessages. Conversions and resets are counted in the shared BlockManager, and
 * the block that brings resetBlockCount to zero has the board create new blocks.
 */
#include "puzzle/Block.h"

#include <algorithm>
#include <cmath>

#include "app/MainManager.h"
#include "engine/core/random.h"
#include "engine/media/particle_system.h"
#include "engine/ui/sprite.h"
#include "foundation/core/Debug.h"
#include "foundation/ui/BreathMoveColor.h"
#include "puzzle/TypeChangeEffect.h"
#include "stage/BossGauge.h"

namespace {
using engine::Vector3;
namespace tween = engine::tween;

void SetShown(engine::GameObject* go, bool shown) {
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}
template <class C>
void SetShown(const engine::Ref<C>& c, bool shown) {
    if (C* p = c.get()) SetShown(p->gameObject(), shown);
}
void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) { SetShown(go.get(), shown); }
}  // namespace

void Block::RegisterMessages(engine::MessageTable& t) {
    t.Add("SwapFinish", &Block::SwapFinish);
    t.Add("ResetTweenEnd", &Block::ResetTweenEnd);
    t.Add("TypeChangeTweenEnd", &Block::TypeChangeTweenEnd);
    t.Add("ReleaseTweenEnd", &Block::ReleaseTweenEnd);
    t.Add("ClearBlockTweenEnd", &Block::ClearBlockTweenEnd);
    t.Add("BlackHoleTweenFirst", &Block::BlackHoleTweenFirst);
    t.Add("MoveObjectTweenScaleEnd", &Block::MoveObjectTweenScaleEnd);
    t.Add("MoveObjectTweenRotateEnd", &Block::MoveObjectTweenRotateEnd);
    t.Add("BlackHoleTweenRotateEnd", &Block::BlackHoleTweenRotateEnd);
    t.Add("EndBlackHoleTween", &Block::EndBlackHoleTween);
}

// ---- Start.

void Block::OnFirstFrame() {
    InitMove();
    InitRelease();
    InitPlate();
    InitLock2();
    InitBlackHole();
    InitRebornCount();
}

void Block::InitMove() {
    tweenSwapTable = tween::Settings{};
    tweenSwapTable.x = 0;
    tweenSwapTable.y = 0;
    tweenSwapTable.time = BlockManager::swapTime;
    tweenSwapTable.isLocal = true;
    tweenSwapTable.ease = tween::Ease::InOutCubic;
    // Copied before the completion is set, so a tween started from the line table sends no
    // SwapFinish of its own.
    tweenSwapLineTable = tweenSwapTable;
    tweenSwapTable.onComplete = "SwapFinish";
    tweenSwapTable.onCompleteTarget = gameObject();
}

void Block::InitRelease() {
    tweenScaletable = tween::Settings{};
    tweenScaletable.x = 0.5f;
    tweenScaletable.y = 0.5f;
    tweenScaletable.isLocal = true;
    tweenScaletable.ease = tween::Ease::InOutCubic;
    tweenScaletable.onComplete = "ReleaseTweenEnd";
    tweenScaletable.onCompleteTarget = gameObject();

    tweenRotatetable = tween::Settings{};
    tweenRotatetable.z = static_cast<float>(engine::Random::Range(-180, 180));
    tweenRotatetable.ease = tween::Ease::InOutCubic;
    tweenRotatetable.isLocal = true;
}

void Block::InitPlate() {
    // Layers, loop plates and doors share this one picture, so it is hidden only when none of the
    // three needs it.
    if (plateLife <= 0 && !loopPlateFlag && !lockDoorFlag) SetShown(plateSprite, false);
}

void Block::InitLock2() { SetShown(lock2Sprite, lock2Flag()); }

void Block::InitBlackHole() {
    if (engine::GameObject* go = moveObject.get()) defaultScaleMoveObject = go->transform().localScale;
}

void Block::InitRebornCount() {
    if (rebornLockFlag && rebornLockSprite) SetShown(rebornLockSprite, true);
}

// ---- Properties.

void Block::SetStatus(Status value) {
    // Every status but Swap stops the tweens on the picture; a swap tween still running would go
    // on moving it away from the place ApplyBlockPos gives it.
    if (value != Status::Swap)
        if (engine::ui::Sprite* s = sprite.get()) tween::Stop(s->gameObject());
    // A fall needs a positive wait: 0 or less becomes 0.1, while a wait already set, say 0.3, is
    // kept.
    if (value == Status::Fall && fallWaitTimer <= 0) fallWaitTimer = 0.1f;
    statusValue = value;
}

void Block::ApplyBlockPos() {
    // Only the pictures are moved, the block's own transform stays. The overlay keeps 2 less in z:
    // a block at z 5 has it at 3.
    if (engine::ui::Sprite* s = sprite.get()) s->transform().localPosition = blockPosValue;
    if (engine::ui::Sprite* h = hideSprite.get())
        h->transform().localPosition = {blockPosValue.x, blockPosValue.y, blockPosValue.z - 2};
}

void Block::SetBlockPos(Vector3 value) {
    blockPosValue = value;
    ApplyBlockPos();
}

void Block::SetBlockPosX(float x) {
    blockPosValue.x = x;
    ApplyBlockPos();
}

void Block::SetBlockPosY(float y) {
    blockPosValue.y = y;
    ApplyBlockPos();
}

void Block::SetBlockPosZ(float z) {
    blockPosValue.z = z;
    ApplyBlockPos();
}

void Block::SetLock2Flag(bool value) {
    lock2FlagValue = value;
    SetShown(lock2Sprite, value);
}

void Block::SetLock2AngleType(int value) {
    // Kept in 0..3 for negative values too.
    lock2AngleTypeValue = ((value % 4) + 4) % 4;
}

void Block::SetLock2IsXFlag(bool value) {
    // The axis follows from the angle, so the other axis is reached by one step on; 3 wraps to 0.
    // An equal value leaves the angle alone.
    if (value != lock2IsXFlag()) SetLock2AngleType(lock2AngleTypeValue + 1);
}

void Block::SetLineFlag(bool value) {
    lineFlagValue = value;
    SetLineSprite();
}

// ---- Kind, colour, life.

void Block::ChangeBlockColor(int color) {
    // Stored before the checks, so the colour is kept even without a record or a picture to show
    // it.
    blockColor = color;
    const Attribute* attr = attribute();
    engine::ui::Sprite* s = sprite.get();
    if (!attr || !s) return;
    const std::vector<std::string>& names = attr->spriteNames;
    if (!names.empty()) {
        // A colour beyond the pictures (or below them) shows the first one; the colour itself stays.
        bool inRange = color >= 0 && static_cast<size_t>(color) < names.size();
        std::string name = names[inRange ? static_cast<size_t>(color) : 0];
        if (colorFlower > 0) {
            BlockManager* board = blockManager.get();
            const std::string& from = board->spriteNamesSeedNo;
            const std::string& to = board->spriteNamesColorSeedNo;
            // An empty search text would match at every place and the loop would never end. The
            // search goes on behind the inserted text, so a replacement that contains the searched
            // text is not replaced again.
            if (!from.empty())
                for (size_t at = name.find(from); at != std::string::npos; at = name.find(from, at + to.size()))
                    name.replace(at, from.size(), to);
            name += "_" + std::to_string(colorFlower);
        }
        s->SetSpriteName(std::move(name));
        s->SetColor(engine::Color::white());
    } else {
        // A kind without pictures is made transparent rather than inactive; the white above makes
        // the sprite visible again when the kind changes.
        s->SetColor(engine::Color(1, 1, 1, 0));
    }
    s->transform().localScale = attr->spriteScale;
}

void Block::SetType(int type_) { SetType(type_, true, true); }

void Block::SetType(int type_, bool spriteChangeFlag, bool initLifeFlag) {
    type = type_;
    // type is set first so that attribute() gives the new kind's record; without one the number
    // stays and nothing else changes.
    const Attribute* attr = attribute();
    if (!attr) return;
    // A colour beyond the new kind's pictures falls back to 0: 5 with four pictures becomes 0. A
    // fixed onlyColor then wins, -1 meaning that there is none.
    if (blockColor >= static_cast<int>(attr->spriteNames.size())) blockColor = 0;
    if (attr->onlyColor != -1) blockColor = attr->onlyColor;
    // With initLifeFlag false the block keeps its countdown and its life through the change of
    // kind.
    if (initLifeFlag) timeBombCount = attr->timeBombCount;

    if (spriteChangeFlag) {
        ChangeBlockColor(blockColor);

        if (engine::media::ParticleSystem* glow = bonusParticle.get()) {
            if (attr->bonusParticleMaterialList.empty()) {
                glow->Stop();
            } else {
                // A colour without a material of its own plays with the one set before.
                if (blockColor >= 0 && static_cast<size_t>(blockColor) < attr->bonusParticleMaterialList.size())
                    glow->material = attr->bonusParticleMaterialList[static_cast<size_t>(blockColor)];
                glow->Play();
            }
        }

        if (engine::ui::Sprite* overlay = hideSprite.get()) {
            if (!attr->onSpriteName.empty()) {
                SetShown(overlay->gameObject(), true);
                overlay->SetSpriteName(attr->onSpriteName);
                // A time bomb's picture follows its remaining count, replacing the name set above;
                // at 0 the overlay is hidden.
                if (attr->timeBombCount > 0) {
                    if (timeBombCount > 0)
                        overlay->SetSpriteName(blockManager->GetTimeBombSprite(timeBombCount));
                    else
                        SetShown(overlay->gameObject(), false);
                }
                overlay->transform().localScale = attr->onSpriteScale;
            } else {
                SetShown(overlay->gameObject(), false);
            }
        }

        SetShown(background, attr->backgroundUse);
    }

    if (initLifeFlag) lifePoint = attr->lifePoint;
    // Comes after the picture change, because SetLife hands the sprite's name to CreateBossGauge
    // when a boss has no gauge yet.
    SetLife(lifePoint);
    SetLineSprite();
}

void Block::SetLife(int point) {
    lifePoint = point;
    BlockManager* board = blockManager.get();
    const Attribute* attr = attribute();
    if (!board || !attr) return;
    SetShown(life, attr->lifePoint > 1 && !attr->bossFlag);
    // The share of the full life, 3 of 4 giving 0.75; a kind with life 0 gives 0 and avoids the
    // division.
    float fraction = attr->lifePoint != 0 ? static_cast<float>(point) / static_cast<float>(attr->lifePoint) : 0.0f;

    if (!attr->bossFlag) {
        if (engine::GameObject* bar = lifeValue.get()) bar->transform().localScale = {fraction, 1, 1};
        return;
    }

    if (!attr->bossGauge) {
        std::string face = sprite ? sprite->spriteName() : std::string();
        board->CreateBossGauge(face, this);
        attr = attribute();  // the gauge was stored in the kind's record
    }
    BossGauge* gauge = attr ? attr->bossGauge.get() : nullptr;
    if (!gauge || !gauge->gauge) {
        Debug::Log(std::to_string(indexX) + "," + std::to_string(indexY) + "," +
                   BlockManager::TypeNames().Name(static_cast<BlockManager::Type>(type)));
        return;
    }
    gauge->gauge->SetFillAmount(fraction);

    if (lifePoint <= 0) {
        // The beaten boss's gauge shrinks away; the others close up.
        engine::GameObject* go = gauge->gameObject();
        tween::Settings shrink;
        shrink.Values(go->transform().localScale * 0.01f);
        shrink.time = 2;
        shrink.isLocal = true;
        tween::ScaleTo(go, shrink);
        auto& list = board->bossGauges;
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->get() == gauge) {
                // erase invalidates the iterator, so the loop must end at once.
                list.erase(it);
                break;
            }
        for (size_t i = 0; i < list.size(); ++i) {
            BossGauge* g = list[i].get();
            if (!g) continue;
            tween::Settings move;
            // The place follows the index after the removal: with the first of three gone, the
            // others move to 0 and one bossGaugeSpanX.
            move.Values({static_cast<float>(i) * BlockManager::bossGaugeSpanX, 0, 0});
            move.time = 2;
            move.isLocal = true;
            tween::MoveTo(g->gameObject(), move);
        }
    }
}

void Block::SetLineSprite() {
    if (!lineFlag()) return;
    BlockManager* board = blockManager.get();
    if (!board) return;
    bool shown = !board->CheckNotLineMoveType(this);
    lineDispFlag = shown;
    engine::ui::Sprite* mark = lineSprite.get();
    if (!mark || mark->gameObject()->activeSelf() == shown) return;
    SetShown(mark->gameObject(), shown);
    if (lineXFlag) SetShown(lineXSprite, shown);
    if (lineYFlag) SetShown(lineYSprite, shown);
    // A shown arrow pulses in phase with the board's first one.
    if (!shown) return;
    if (const BreathMoveColor* phase = board->lineMoveColor.get())
        for (engine::ui::Sprite* arrow : {lineXSprite.get(), lineYSprite.get()})
            if (arrow)
                if (BreathMoveColor* pulse = arrow->gameObject()->GetComponent<BreathMoveColor>())
                    pulse->animationCurve = phase->animationCurve;
}

void Block::TypeRandom() {
    SetType(static_cast<int>(BlockManager::Type::Normal));
    BlockManager* board = blockManager.get();
    if (!board) return;
    // The index in the list is the kind's number. The loop does not stop at a hit, so of several
    // drawn kinds the last wins; probability 0 is never drawn, and without a hit the block stays
    // Normal.
    for (size_t k = 0; k < board->blockAttributeList.size(); ++k) {
        int p = board->blockAttributeList[k].autoCreateProbability;
        if (p != 0 && engine::Random::Range(0, p) == 0) SetType(static_cast<int>(k));
    }
}

void Block::TypeChangeTweenStart(int changeType_) { TypeChangeTweenStart(changeType_, true); }

void Block::TypeChangeTweenStart(int changeType_, bool specialReleaseFlag) {
    BlockManager* board = blockManager.get();
    const Attribute* attr = attribute();
    if (!board || !attr) return;
    if (releaseFlag || !attr->releasePossible || releasePossibleStop || attr->enemyFlag ||
        statusValue != Status::Wait) {
        // Kept for the cell: the next judge pass converts whatever block then stands here.
        changeTypeTemp = changeType_;
        return;
    }

    using T = BlockManager::Type;
    const auto target = static_cast<T>(changeType_);
    MainManager* main = MainManager::instance.get();
    if (main) {
        // A range test on the enum's order: a kind placed between these two gets this sound as
        // well.
        if (target >= T::Bomb && target <= T::AutoReleaseLineYRelease)
            main->PlaySound(MainManager::SoundType::SpecialBlockCreate);
        else if (target == T::SameColorRelease || target == T::AutoReleaseSameColorRelease)
            main->PlaySound(MainManager::SoundType::RainbowBlockCreate);
        else if (target == T::CrossRelease || target == T::AutoReleaseCrossRelease)
            main->PlaySound(MainManager::SoundType::SpecialMixLine);
    }

    // The block leaves with the wave like a released one; the wave's refill gives its cell the new kind.
    changeType = changeType_;
    changeTypeTemp = 0;
    // Set before SpecialRelease, so a further conversion asked of this block meanwhile is only
    // kept in changeTypeTemp.
    releaseFlag = true;
    board->releaseFlag = true;
    board->releaseTotal += 1;
    board->AddReleaseScore(this);
    tween::StopWithChildren(gameObject());
    TypeChangeEffect::Create(this);
    // Total and finished both rise within this call, as this function itself starts no tween that
    // would call ReleaseTweenEnd.
    board->releaseFinish += 1;

    attr = attribute();
    if (!attr) return;
    if (attr->releaseChangeType.empty()) AddPlateLife(-1);
    if (RebornCount() == 3) SetRebornCount(0);
    // A special that is converted goes off first.
    if (specialReleaseFlag) SpecialRelease();
}

void Block::ResetTweenStart() {
    engine::ui::Sprite* s = sprite.get();
    if (!s) return;
    tween::Settings shrink;
    shrink.x = 0.01f;
    shrink.y = 0.01f;
    shrink.time = 2;
    shrink.isLocal = true;
    shrink.ease = tween::Ease::InOutCubic;
    shrink.onComplete = "ResetTweenEnd";
    shrink.onCompleteTarget = gameObject();
    tween::ScaleTo(s->gameObject(), shrink);

    tween::Settings turn;
    turn.z = static_cast<float>(engine::Random::Range(-180, 180));
    // Shorter than the 2 s shrink, so the turn is over before ResetTweenEnd puts the angles back.
    turn.time = 1.8f;
    turn.ease = tween::Ease::InOutCubic;
    turn.isLocal = true;
    tween::RotateTo(s->gameObject(), turn);
}

void Block::ResetTweenEnd() {
    BlockManager* board = blockManager.get();
    if (!board) return;
    // Each block takes itself off the count, which must have been set to the number of resetting
    // blocks before their tweens end; three leave 2, 1 and 0, and only the last one goes on to
    // CreateBlocks.
    board->resetBlockCount -= 1;
    releaseFlag = false;
    if (engine::ui::Sprite* s = sprite.get()) {
        if (const Attribute* attr = attribute()) s->transform().localScale = attr->spriteScale;
        Block* templ = board->blockBase.get();
        if (templ && templ->sprite) s->transform().SetLocalEulerAngles(templ->sprite->transform().localEulerAngles());
    }
    if (engine::media::ParticleSystem* burst = particle.get()) burst->Play();
    if (board->resetBlockCount == 0) {
        board->CreateBlocks();
        SetStatus(Status::Fall);
        board->fallTotal += 1;
    }
}

// ---- Plates, locks, doors.

void Block::UpdatePlateSprite() {
    BlockManager* board = blockManager.get();
    engine::ui::Sprite* plate = plateSprite.get();
    if (!board || !board->plateChangeFlag || !plate) return;
    if (plateLife > 0) {
        if (loopPlateFlag) {
            if (!loopInit && !board->spriteNamesLoopPlate.empty()) {
                plate->SetSpriteName(board->spriteNamesLoopPlate[0]);
                loopInit = true;
            }
        } else if (!board->plateSpriteNames.empty()) {
            // A plate of more layers than pictures shows the thickest one.
            size_t i = std::min(static_cast<size_t>(plateLife - 1), board->plateSpriteNames.size() - 1);
            // Life 1 shows picture 0; life 5 with three pictures gives min(4, 2), picture 2.
            plate->SetSpriteName(board->plateSpriteNames[i]);
        }
    } else if (!loopPlateFlag) {
        plate->SetColor(engine::Color(1, 1, 1, 0));
    }
}

void Block::SetPlateLife(int point) {
    BlockManager* board = blockManager.get();
    if (!board || !board->plateChangeFlag || !plateSprite) return;
    // Remembered before the change, so the picture is hidden only when the last layer goes; a door
    // on a cell without layers keeps it.
    bool hadLife = plateLife > 0;
    plateLife = point;
    if (hadLife && plateLife <= 0 && !loopPlateFlag) SetShown(plateSprite, false);
    if (plateLife < 0) plateLife = 0;
    UpdatePlateSprite();
}

bool Block::Lock2SwapSuccessCheck(Block* swapBlock_) const {
    if (!lock2Flag()) return true;
    if (!swapBlock_) return false;
    // A lock on X needs the partner in the same column: a block at x 2, y 3 can swap with x 2, y 4
    // but not with x 3, y 3.
    return lock2IsXFlag() ? swapBlock_->indexX == indexX : swapBlock_->indexY == indexY;
}

bool Block::Lock2SwapSuccessCheck(Block* blockA, Block* blockB) {
    if (!blockA || !blockB) return false;
    // Each block may carry a lock of its own, so both must agree.
    return blockA->Lock2SwapSuccessCheck(blockB) && blockB->Lock2SwapSuccessCheck(blockA);
}

void Block::SetLockDoorSprite(const std::string& spriteName) {
    engine::ui::Sprite* plate = plateSprite.get();
    if (spriteName.empty()) {
        SetShown(plateSprite, false);
        lockDoorFlag = false;
        return;
    }
    if (plate) {
        SetShown(plate->gameObject(), true);
        plate->SetSpriteName(spriteName);
    }
    // Set even without a plate picture; InitPlate reads it and then leaves the picture shown.
    lockDoorFlag = true;
}
