#pragma once
// The pooled effect of a block that is cleared. The pool and the template are class-wide.
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "engine/media/particle_system.h"
#include "engine/ui/sprite.h"

class Block;

class ReleaseEffect : public engine::Behaviour {
    ENGINE_COMPONENT(ReleaseEffect)
public:
    static inline std::vector<engine::Ref<ReleaseEffect>> effectList;
    // The template that Create copies.
    static inline engine::Ref<ReleaseEffect> original;
    static inline const engine::detail::StaticResetRegistrar resetPool_{[] {
        effectList.clear();
        original = nullptr;
    }};

    engine::Ref<engine::ui::Sprite> sprite;
    // Plays whenever it becomes active.
    engine::Ref<engine::media::ParticleSystem> particle;
    // The fade counter, written into the sprite's alpha.
    float alpha = 0;
    static constexpr float alphaMoveSpeed = 6.0f;  // per second
    static constexpr float alphaStart = 2.0f;
    // The cleared block is a seed, sprout or flower.
    bool flower = false;
    engine::Ref<Block> target;

    // Shows the effect on a block that starts its clear, or that an eater has just taken.
    static void Create(Block* block);
    // The end of the main tween: the cleared kind's finish action, then a flower's particles.
    void TweenEnd();

    void OnActivate() override;
    void OnFrame() override;

    static void RegisterMessages(engine::MessageTable& t);
};
