#pragma once
// The enemy death effect of the board: a copy of the enemy's picture that pops, turns, flies up
// along a curve and fades. Copies are pooled for the run and reused once inactive.
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "engine/media/animation_curve.h"
#include "engine/media/particle_system.h"
#include "engine/ui/sprite.h"

class Block;

class EnemyExplosion : public engine::Behaviour {
    ENGINE_COMPONENT(EnemyExplosion)
public:
    // Weak handles: a copy destroyed with its scene leaves a dead entry at worst.
    static inline std::vector<engine::Ref<EnemyExplosion>> effectList;
    static inline engine::Ref<EnemyExplosion> original;
    ENGINE_STATIC_RESET_MEMBER([] {
        effectList.clear();
        original = nullptr;
    });

    engine::Ref<engine::ui::Sprite> sprite;
    engine::Ref<engine::media::ParticleSystem> particle;
    engine::Vector2 goalScale{2, 2};
    float alpha = 5;
    static constexpr float alphaMoveSpeed = 1.0f;  // per second
    // Height of the flight over time, in units of 800.
    engine::media::AnimationCurve positionYCurve;
    float timer = 0;

    // Shows the effect at the released enemy block; without any template an error line, no effect.
    static void Create(Block* block);

    void OnActivate() override;
    void OnFrame() override;
    void OnRemoved() override;
};
