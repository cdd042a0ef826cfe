// Per-frame motion of a block: the idle wobble, the fall under gravity, the out-and-back motion of a
// refused swap, the burst emitter's material, the loop plate's frames and the lock mark's easing.
#include <cmath>

#include "app/MainManager.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/media/particle_system.h"
#include "engine/ui/sprite.h"
#include "puzzle/Block.h"

namespace {
using engine::Mathf;
using engine::Vector3;

// Seconds a refused swap takes to reach its partner and come back.
constexpr float kRefusedSwapTime = 0.35f;
// Share of the remaining turn the lock mark makes each fixed step.
constexpr float kLock2Easing = 0.2f;
}  // namespace

void Block::OnFrame() {
    UpdateMove();
    UpdateParticle();
    UpdateLoopPlateAnimation();
}

void Block::OnFixedStep() { UpdateLock2(); }

void Block::UpdateMove() {
    BlockManager* board = blockManager.get();
    const Attribute* attr = attribute();
    if (!board || !attr) return;
    engine::ui::Sprite* picture = sprite.get();

    switch (statusValue) {
        case Status::Wait: {
            float& t = waitAnimationTimer;
            t -= engine::Time::deltaTime();
            if (t < 0) {
                if (waitAnimationType != 0) {
                    // A pause before the next animation.
                    t = engine::Random::Range(1.0f, 160.0f);
                    waitAnimationType = 0;
                    return;
                }
                t = 1;
                waitAnimationType = engine::Random::Range(0, 4);
            }
            if (!picture) return;
            const Vector3 s = attr->spriteScale;
            engine::Transform& tr = picture->transform();
            switch (waitAnimationType) {
                case 3:  // squash
                    tr.localScale = {s.x - std::sin(t * Mathf::PI) * waitScale2 + std::sin(t * 300) * waitScale3,
                                     s.y + std::sin(t * Mathf::PI) * waitScale2, s.z};
                    break;
                case 2:  // wobble
                    tr.localScale = {s.x + std::sin((t + 1) * Mathf::PI * 4) * waitScale1,
                                     s.y + std::cos(t * Mathf::PI * 4) * waitScale1, s.z};
                    break;
                case 1:  // rock
                    tr.SetLocalEulerAngles({0, 0, std::sin(t * Mathf::PI * 2) * waitRotateZ});
                    break;
                default: break;
            }
            return;
        }

        case Status::Fall: {
            if (type == static_cast<int>(BlockManager::Type::Empty)) {
                SetStatus(Status::Wait);
                board->fallTotal -= 1;
                return;
            }
            fallWaitTimer -= engine::Time::deltaTime();
            if (fallWaitTimer > 0) return;
            // Smoothed time, so one long frame does not throw the block far past its cell.
            const float dt = engine::Time::smoothDeltaTime();
            posMoveY += dt * BlockManager::gravity;
            SetBlockPosY(blockPosValue.y + posMoveY * dt);
            SetBlockPosX(0);
            if (picture) {
                picture->transform().localScale = attr->spriteScale;
                picture->transform().SetLocalEulerAngles({0, 0, 0});
                picture->transform().localPosition = blockPosValue;
            }
            if (blockPosValue.y <= 0) {
                posMoveY = 0;
                SetBlockPosY(0);
                board->fallTotal -= 1;
                board->judgeFlag = true;
                SetStatus(Status::Wait);
                if (MainManager* main = MainManager::instance.get())
                    main->PlaySound(MainManager::SoundType::FallFinish, true);
                if (attr->clearBlockFlag) ClearBlockTweenStart();
                CheckKeyBottom();
            }
            return;
        }

        case Status::Swap: {
            if (blackHoleAnimeFlag) return;
            swapTimer += engine::Time::smoothDeltaTime();
            if (swapSuccess) {
                // The swap tween moves the picture; the offset follows it.
                if (picture) SetBlockPos(picture->transform().localPosition);
                return;
            }
            // A half sine toward the partner's cell and back.
            float v = std::sin(swapTimer * Mathf::PI / kRefusedSwapTime);
            Vector3 delta;
            if (Block* partner = swapBlock.get())
                delta = partner->transform().localPosition - transform().localPosition;
            SetBlockPos({delta.x * v, delta.y * v, blockPosValue.z});
            if (swapTimer >= kRefusedSwapTime) SwapFinish();
            return;
        }
    }
}

void Block::UpdateParticle() {
    engine::media::ParticleSystem* burst = particle.get();
    if (!burst || !burst->isStopped()) return;
    BlockManager* board = blockManager.get();
    const Attribute* attr = attribute();
    if (!board || !attr) return;
    // Set only when it changes: the copy of a handle is not free, and this runs for every block
    // at rest every frame.
    auto use = [burst](const engine::Ref<engine::media::Material>& m) {
        if (!burst->material.Same(m)) burst->material = m;
    };
    if (attr->explosionMaterial) {
        use(attr->explosionMaterial);
    } else if (blockColor >= 0 && static_cast<size_t>(blockColor) < board->particleMaterials.size()) {
        // A colour beyond the list (the tutorial's colour 9) keeps the material it has.
        use(board->particleMaterials[static_cast<size_t>(blockColor)]);
    }
}

void Block::UpdateLoopPlateAnimation() {
    if (!loopPlateFlag) return;
    BlockManager* board = blockManager.get();
    engine::ui::Sprite* plate = plateSprite.get();
    if (!board || !plate || board->spriteNamesLoopPlate.empty()) return;
    const auto& frames = board->spriteNamesLoopPlate;
    const int count = static_cast<int>(frames.size());
    // At rest on frame 0 with life, on the middle frame without.
    const int restFrame = plateLife > 0 ? 0 : count / 2;
    if (loopAnimeIndex == restFrame) return;
    loopAnimeTimer += engine::Time::deltaTime();
    if (loopAnimeTimer < LoopAnimeTime) return;
    loopAnimeTimer = 0;
    loopAnimeIndex = (loopAnimeIndex + 1) % count;
    plate->SetSpriteName(frames[static_cast<size_t>(loopAnimeIndex)]);
}

void Block::UpdateLock2() {
    if (!lock2Flag()) return;
    engine::ui::Sprite* mark = lock2Sprite.get();
    if (!mark) return;
    engine::Transform& tr = mark->transform();
    Vector3 angles = tr.localEulerAngles();
    float e = angles.z;
    const float target = static_cast<float>(lock2AngleTypeValue) * 90.0f;
    // The shorter way round, in either direction.
    if (target - e > 180)
        e += 360;
    else if (e - target > 180)
        e -= 360;
    angles.z = e + (target - e) * kLock2Easing;
    tr.SetLocalEulerAngles(angles);
}

void Block::SwapFinish() {
    BlockManager* board = blockManager.get();
    SetStatus(Status::Wait);
    swapTimer = 0;
    SetBlockPos(Vector3::zero());
    if (!board) return;
    board->judgeFlag = true;
    board->swapTotal -= 1;

    const Attribute* attr = attribute();
    const Vector3 scale = attr ? attr->spriteScale : Vector3::one();
    Block* templ = board->blockBase.get();
    if (engine::ui::Sprite* s = sprite.get()) {
        s->transform().localScale = scale;
        s->transform().SetLocalEulerAngles({0, 0, 0});
        s->transform().localPosition = blockPosValue;
        if (templ && templ->sprite) s->SetDepth(templ->sprite->depth());
    }
    if (engine::ui::Sprite* h = hideSprite.get())
        if (templ && templ->hideSprite) h->SetDepth(templ->hideSprite->depth());
    if (engine::ui::Sprite* line = lineSprite.get()) {
        line->transform().localScale = scale;
        line->transform().SetLocalEulerAngles({0, 0, 0});
        line->transform().localPosition = blockPosValue;
        if (templ && templ->lineSprite) line->SetDepth(templ->lineSprite->depth());
    }
    SwapCombos();
    // An empty kind swapped in (a slide into a hole) is filled at once rather than at the next sweep.
    if (const Attribute* now = attribute(); now && now->emptyFlag) board->BlockReleaseAndCreate(indexX, indexY);
}

void Block::CheckKeyBottom() {
    BlockManager* board = blockManager.get();
    if (!board || type != static_cast<int>(BlockManager::Type::LockDoorKey)) return;
    // Only cells that let blocks through may lie below it.
    for (int y = indexY + 1; y < board->blocks.GetLength(0); ++y) {
        const Block* below = board->blocks.Contains(y, indexX) ? board->blocks(y, indexX).get() : nullptr;
        const Attribute* attr = below ? below->attribute() : nullptr;
        if (!attr || !attr->throughFlag) return;
    }
    board->keyCreateNum += 1;
    ReleaseTweenStart(false, true);
}
