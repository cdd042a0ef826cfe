// The release wave: its points, its close once every release has finished, and the wave end with
// side damage to obstacles, particles, objective counters, the refill and the scoring step.
#include <algorithm>
#include <string>
#include <vector>

#include "app/MainManager.h"
#include "engine/core/time.h"
#include "engine/media/particle_system.h"
#include "foundation/core/Debug.h"
#include "puzzle/Block.h"
#include "puzzle/DamageEffect.h"
#include "puzzle/ReleaseEffect.h"
#include "stage/EnemyExplosion.h"
#include "storage/SaveData.h"

namespace {
using Type = BlockManager::Type;

// Seconds a wave may wait for its releases before it is closed anyway.
constexpr float kReleaseWaitLimit = 3.0f;

void Play(MainManager::SoundType sound) {
    if (MainManager* main = MainManager::instance.get()) main->PlaySound(sound);
}

// Points of a cell turned into a special by a row run, by the run length the kind asks for.
int SpecialCreatePoints(int length) {
    switch (length) {
        case 4: return 60;
        case 5: return 120;
        case 6: return 200;
        default: return 20;
    }
}
}  // namespace

void BlockManager::AddReleaseScore(Block* block) {
    const BlockAttribute* attr = block ? Attribute(block->type) : nullptr;
    if (!attr) return;
    if (attr->sameColorReleaseFlag) {
        releaseScore += 600;
    } else if (attr->lineXReleaseFlag || attr->lineYReleaseFlag) {
        releaseScore += 300;
    } else if (attr->nineReleaseFlag) {
        releaseScore += 150;
    } else if (block->specialCreateSameXType == -1) {
        releaseScore += 20;
    } else {
        const BlockAttribute* chosen = Attribute(block->specialCreateSameXType);
        int length = 0;
        if (chosen) {
            // 100 is the "never" of the run lengths.
            if (chosen->specialCreateSameX > 0 && chosen->specialCreateSameX != 100)
                length = chosen->specialCreateSameX;
            else if (chosen->specialCreateSameY > 0 && chosen->specialCreateSameY != 100)
                length = chosen->specialCreateSameY;
        }
        releaseScore += SpecialCreatePoints(length);
    }
}

void BlockManager::SlowStart(float timeScale, float time, bool showSlowGauge_) {
    // Switched off: the game runs at full speed whatever asks for slow motion.
    (void)timeScale;
    (void)time;
    (void)showSlowGauge_;
}

bool BlockManager::CheckSideRelease(Block* sideBlock, Block* myBlock) const {
    if (!sideBlock || !myBlock) return false;
    // A colour seed is grown only by its own colour.
    if (myBlock->colorFlower > 0 && sideBlock->blockColor + 1 != myBlock->colorFlower) return false;
    if (!sideBlock->releaseFlag) return false;
    const BlockAttribute* attr = Attribute(sideBlock->type);
    const bool spreads = attr && attr->sideReleaseFlag && !sideBlock->sideReleaseFlagStop;
    return !spreads && !sideBlock->specialTypeChange && sideBlock->type != static_cast<int>(Type::Lock);
}

void BlockManager::UpdateBlockRelease() {
    if (swapTotal != 0 || releaseTotal <= 0) return;
    if (releaseFinish < releaseTotal) {
        releaseWaitTime += engine::Time::deltaTime();
        if (releaseWaitTime > kReleaseWaitLimit) {
            Debug::LogError("releaseWaitTime > 3");
            Debug::LogError("releaseFinish = " + std::to_string(releaseFinish));
            Debug::LogError("releaseTotal = " + std::to_string(releaseTotal));
            releaseFinish = releaseTotal;
        }
        return;
    }
    releaseWaitTime = 0;
    comboCount += 1;
    ReleaseFinish();
}

void BlockManager::ReleaseFinish() {
    const int h = blocks.GetLength(0);
    const int w = blocks.GetLength(1);
    auto cell = [&](int x, int y) -> Block* { return blocks.Contains(y, x) ? blocks(y, x).get() : nullptr; };

    // Obstacles beside released blocks take one hit per wave, however many neighbours went.
    std::vector<engine::Ref<Block>> hinderReleases;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            Block* b = cell(x, y);
            const BlockAttribute* attr = b ? Attribute(b->type) : nullptr;
            if (!attr || !attr->sideReleaseFlag || b->sideReleaseFlagStop) continue;
            const bool hit = CheckSideRelease(cell(x, y - 1), b) || CheckSideRelease(cell(x, y + 1), b) ||
                             CheckSideRelease(cell(x - 1, y), b) || CheckSideRelease(cell(x + 1, y), b);
            if (!hit) continue;
            if (!attr->specialBlockToHinderList.empty()) {
                hinderReleases.push_back(b);
                continue;
            }
            b->AddLife(-1);
            attr = Attribute(b->type);
            if (!attr) continue;
            if (b->lifePoint < 1) {
                if (attr->eatFlag) {
                    eatBlockBreakFlag = true;
                    Play(MainManager::SoundType::MouseBorn);
                }
                // A beaten eater leaves as any other obstacle does; left with no life on the
                // board it would be hit again every wave and never go.
                if (attr->sideSpecialReleaseFlag) {
                    b->ReleaseTweenStart();
                } else {
                    // Marked only: no points.
                    b->releaseFlag = true;
                    ReleaseEffect::Create(b);
                }
            } else if (DamageEffect* shake = damageEffect.get()) {
                shake->Create(b);
            }
        }

    // Wave-end particles and the objective counters of the released cells.
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            Block* b = cell(x, y);
            if (!b || !b->releaseFlag) continue;
            const BlockAttribute* attr = Attribute(b->type);
            if (!attr) continue;
            if (b->particleFlag()) {
                if (attr->explosionMaterial && attr->explosionParticlePlay)
                    if (engine::media::ParticleSystem* burst = b->plateExplosion.get()) {
                        burst->material = attr->explosionMaterial;
                        burst->Play();
                    }
                if (!attr->bigParticleMaterialList.empty())
                    if (engine::media::ParticleSystem* big = b->bigParticle.get()) {
                        const auto& list = attr->bigParticleMaterialList;
                        if (b->blockColor >= 0 && static_cast<size_t>(b->blockColor) < list.size())
                            big->material = list[static_cast<size_t>(b->blockColor)];
                        big->Play();
                    }
            }
            b->SetParticleFlag(true);

            if (attr->enemyFlag) {
                enemyTotal -= 1;
                EnemyExplosion::Create(b);
            }
            const auto t = static_cast<Type>(b->type);
            if (t == Type::Sprout) flowerCurrent += 1;
            if (t == Type::Flower) flowerCurrent -= 1;
            if (t == Type::Ribbon1) ribbonTotal -= 1;
            if (t == Type::Hinder || t == Type::Hinder2) Play(MainManager::SoundType::HinderCrush);
            if (t == Type::Lock) Play(MainManager::SoundType::LockCrush);
            if (attr->eatFlag) {
                eatBlockBreakFlag = true;
                Play(MainManager::SoundType::MouseBorn);
            }
        }

    // Empty cells are refilled with the released ones; the wave's bomb and combo marks go, also
    // on a cell whose conversion stayed pending.
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            Block* b = cell(x, y);
            if (!b) continue;
            const BlockAttribute* attr = Attribute(b->type);
            if (attr && attr->emptyFlag) b->releaseFlag = true;
            b->bombReleaseFlag = false;
            b->nineBombFlag = false;
            b->specialTypeChange = false;
        }

    // Refill from the bottom up: a cell is refilled again while a released block is pulled into it.
    for (int x = 0; x < w; ++x)
        for (int y = h - 1; y >= 0; --y) {
            // Each pass moves one released block out of the column, so a column holds at most
            // h of them; the bound only guards against a kind that keeps re-marking itself.
            for (int pass = 0; pass <= h; ++pass) {
                Block* b = cell(x, y);
                if (!b || !b->releaseFlag) break;
                if (pass == h) {
                    Debug::LogError("refill did not settle at " + std::to_string(x) + "," + std::to_string(y));
                    b->releaseFlag = false;
                    break;
                }
                BlockReleaseAndCreate(x, y);
            }
        }

    // The stage flow's scoring step reads releaseScore and comboCount before they are reset.
    blockReleaseFuncs.Invoke();

    // The clash rises in pitch with the combo.
    SaveData* save = SaveData::instance.get();
    if (!(save && save->data.muteFlag))
        if (MainManager* main = MainManager::instance.get())
            main->PlayDelaydSound(MainManager::SoundType::BlockClash,
                                  std::min(0.7f + 0.1f * static_cast<float>(comboCount), 1.3f), 0.1f);

    // The wave is closed; the settled board is judged again.
    releaseScore = 0;
    releaseFinish = 0;
    releaseTotal = 0;
    releaseFlag = false;
    judgeFlag = true;

    // Obstacles that turn the specials into hinders go off now, opening the next wave.
    for (const engine::Ref<Block>& b : hinderReleases)
        if (Block* p = b.get()) p->ReleaseTweenStart();
}
