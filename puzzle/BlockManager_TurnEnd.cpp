// The turn end: once a turn's waves have settled the gimmicks take their move (steppers, colour
// changers, jumpers; after a player swap the countdowns, eaters and reborn locks), then the board
// tells the stage flow the turn is over. The slow motion's countdown lives here too.
#include <string>
#include <vector>

#include "app/MainManager.h"
#include "engine/core/random.h"
#include "engine/media/particle_system.h"
#include "engine/ui/sprite.h"
#include "puzzle/Block.h"
#include "puzzle/BlockManager.h"
#include "puzzle/ReleaseEffect.h"
#include "puzzle/TimeBombBlockEffect.h"

namespace {
using Status = BlockStatus;

// Tries an enemy or an eater makes to find a cell before it stays.
constexpr int kMoveTries = 10;
// The text every move-counting bomb or enemy sends when it reaches zero: one move lost.
const std::string kMovesLost = "1";

// A neighbour of (x, y) by direction: 0 up, 1 down, 2 left, 3 right.
Block* Neighbour(const BlockManager& board, int x, int y, int direction) {
    static constexpr int dx[4] = {0, 0, -1, 1};
    static constexpr int dy[4] = {-1, 1, 0, 0};
    const int nx = x + dx[direction];
    const int ny = y + dy[direction];
    return board.blocks.Contains(ny, nx) ? board.blocks(ny, nx).get() : nullptr;
}

// A cell an enemy may move into: at rest, movable, and not a countdown about to go off.
bool EnemyTarget(const BlockManager& board, const Block* b) {
    if (!b || b->status() != Status::Wait || !b->swapPossibleCustom || b->timeBombCount == 1) return false;
    const BlockAttribute* attr = board.Attribute(b->type);
    return attr && attr->swapPossible;
}

void Play(MainManager::SoundType sound) {
    if (MainManager* main = MainManager::instance.get()) main->PlaySound(sound);
}

// Exchanges the enemy's content with the target's and animates both, as a legal swap.
void Exchange(BlockManager& board, Block* enemy, Block* target) {
    board.BlockSwap(enemy, target, true);
    enemy->SwapStart(target, true);
    target->SwapStart(enemy, true);
}

void PlayParticles(BlockManager& board, Block* b) {
    engine::media::ParticleSystem* p = b->particle.get();
    const BlockAttribute* attr = board.Attribute(b->type);
    if (!p || !attr) return;
    if (b->blockColor >= 0 && static_cast<size_t>(b->blockColor) < attr->particleMaterialList.size())
        p->material = attr->particleMaterialList[static_cast<size_t>(b->blockColor)];
    p->Play();
}

}  // namespace

void BlockManager::UpdateCombo() {
    if (comboCount <= 0 || fallTotal != 0 || releaseTotal != 0 || swapTotal != 0) return;
    comboCount = 0;
    const int h = blocks.GetLength(0);
    const int w = blocks.GetLength(1);

    // Enemies and colour changers, column by column from the left, each from the top.
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            Block* b = blocks(y, x).get();
            const BlockAttribute* attr = b ? Attribute(b->type) : nullptr;
            if (!attr || b->status() != Status::Wait) continue;
            if (attr->autoMoveFlag) {
                for (int t = 0; t < kMoveTries; ++t) {
                    Block* n = Neighbour(*this, x, y, engine::Random::Range(0, 4));
                    if (!EnemyTarget(*this, n)) continue;
                    Exchange(*this, b, n);
                    break;
                }
            } else if (attr->autoColorChangeFlag) {
                const int color = engine::Random::Range(0, static_cast<int>(attr->spriteNames.size()));
                b->ChangeBlockColor(color);
                b->UpdateParticle();
                if (engine::media::ParticleSystem* glow = b->bonusParticle.get())
                    if (static_cast<size_t>(color) < attr->bonusParticleMaterialList.size())
                        glow->material = attr->bonusParticleMaterialList[static_cast<size_t>(color)];
                if (engine::media::ParticleSystem* p = b->particle.get()) p->Play();
                judgeFlag = true;
            } else if (attr->autoLongSwapFlag) {
                for (int t = 0; t < kMoveTries; ++t) {
                    const int ty = engine::Random::Range(0, h);
                    const int tx = engine::Random::Range(0, w);
                    Block* target = blocks(ty, tx).get();
                    if (!EnemyTarget(*this, target)) continue;
                    PlayParticles(*this, b);
                    // A jumper that drew its own cell stays where it is.
                    if (target != b) Exchange(*this, b, target);
                    break;
                }
            }
        }

    // Countdowns, eaters and reborn locks count only the turns a player swap began.
    std::vector<engine::Ref<Block>> eaters;
    const bool counted = userSwapFlag && !changeFlag;
    auto movesLost = [this] {
        for (const CallMethod& m : std::vector<CallMethod>(restTouchTimeBombCallMethodList)) m.Send(kMovesLost);
    };
    if (counted) {
        bool bombWentOff = false;
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y) {
                Block* b = blocks(y, x).get();
                const BlockAttribute* attr = b ? Attribute(b->type) : nullptr;
                if (!attr) continue;
                if (timeBlockBreakFlag <= 0 && !b->releasePossibleStop && b->timeBombCount > 0) {
                    b->timeBombCount -= 1;
                    engine::ui::Sprite* overlay = b->hideSprite.get();
                    if (b->timeBombCount > 0) {
                        if (overlay) overlay->SetSpriteName(GetTimeBombSprite(b->timeBombCount));
                    } else if (attr->restTouchTimeBombFlag) {
                        movesLost();
                        if (TimeBombBlockEffect* effect = timeBombBlockEffect.get()) {
                            effect->Create(b, b);
                            effect->CreateRestTouch(b);
                        }
                        b->ReleaseTweenStart(true, false);
                        if (overlay) overlay->gameObject()->SetActive(false);
                        bombWentOff = true;
                        Play(MainManager::SoundType::TimeBomb);
                    } else if (attr->restTouchEnemyFlag) {
                        movesLost();
                        b->timeBombCount = attr->timeBombCount;
                        if (overlay) overlay->SetSpriteName(GetTimeBombSprite(b->timeBombCount));
                        Play(MainManager::SoundType::TimeBomb);
                    }
                    attr = Attribute(b->type);  // a release may have changed the kind
                }
                if (attr && attr->eatFlag) eaters.push_back(b);
                b->SetRebornCount(b->RebornCount() + 1);
            }
        if (bombWentOff) timeBlockBreakFlag = 2;
    }

    // The player's swap is spent by the turn end that counted it, also when eating rests (after a
    // bomb, a beaten eater or a special combo): the cascades that enemies set off later must not
    // count it again.
    if (EatBlockCheck(eaters, false) || counted) userSwapFlag = false;
    // The rest after a bomb lasts for the next turn a player swap begins: the turn ends of cascades
    // in between (the bomb's own wave among them) leave it, so it is not spent before that turn.
    if (counted || timeBlockBreakFlag <= 0) CheckEatBlockBreakFlag();

    LineMove();
    BlackHoleMove();

    SendCallMethodList(comboFinishCallMethodList);
    SendCallMethodList(judgeTimingCallMethodList);
}

bool BlockManager::EatBlockCheck(std::vector<engine::Ref<Block>>& eatBlockList, bool eatCreateFrag) {
    if (eatBlockBreakFlag || eatCreateFrag || !userSwapFlag) return false;
    const size_t total = eatBlockList.size();
    for (size_t n = 0; n < total && !eatBlockList.empty(); ++n) {
        const int i = engine::Random::Range(0, static_cast<int>(eatBlockList.size()));
        Block* eater = eatBlockList[static_cast<size_t>(i)].get();
        if (eater && !eater->releasePossibleStop) {
            for (int t = 0; t < kMoveTries; ++t) {
                Block* n2 = Neighbour(*this, eater->indexX, eater->indexY, engine::Random::Range(0, 4));
                const BlockAttribute* attr = n2 ? Attribute(n2->type) : nullptr;
                if (!attr || n2->status() != Status::Wait || !n2->swapPossibleCustom) continue;
                if (!attr->swapPossible || attr->enemyFlag || attr->clearBlockFlag || attr->inedibleFlag) continue;
                n2->SetType(static_cast<int>(Type::EatBlock));
                ReleaseEffect::Create(n2);
                Play(MainManager::SoundType::MouseCrush);
                return true;
            }
        }
        eatBlockList.erase(eatBlockList.begin() + i);
    }
    return true;
}

void BlockManager::CheckEatBlockBreakFlag() {
    if (timeBlockBreakFlag >= 2) {
        timeBlockBreakFlag -= 1;
        eatBlockBreakFlag = true;
    } else if (timeBlockBreakFlag == 1) {
        timeBlockBreakFlag = 0;
        eatBlockBreakFlag = false;
    } else {
        eatBlockBreakFlag = false;
    }
}

void BlockManager::UpdateSlow() {
    if (slowTimer <= 0) return;
    slowTimer -= engine::Time::deltaTime();
    if (showSlowGauge) {
        if (engine::ui::Sprite* logo = slowTimeLogo.get()) {
            engine::Color c = logo->color();
            const float fade = 3 * engine::Time::fixedDeltaTime();
            logo->SetColor(engine::Color(c.r, c.g, c.b, c.a - fade));
        }
        if (engine::GameObject* gauge = slowGauge.get()) {
            engine::Vector3 s = gauge->transform().localScale;
            s.x = slowTime > 0 ? slowTimer / slowTime : 0;
            gauge->transform().localScale = s;
        }
    }
    if (slowTimer > 0) return;
    slowTimer = 0;
    if (engine::ui::Sprite* logo = slowTimeLogo.get()) logo->SetColor(engine::Color(1, 1, 1, 0));
    engine::Time::SetTimeScale(1);
    if (engine::media::ParticleSystem* p = slowParticle.get()) p->Stop();
    if (engine::GameObject* ui = slowUI.get(); ui && ui->activeSelf()) ui->SetActive(false);
}
