#pragma once
// The pooled flash of a block that changes kind. The pool and the template are class-wide.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "engine/media/particle_system.h"
#include "engine/ui/sprite.h"

class Block;

class TypeChangeEffect : public engine::Behaviour {
    ENGINE_COMPONENT(TypeChangeEffect)
public:
    static inline std::vector<engine::Ref<TypeChangeEffect>> effectList;
    // The template that Create copies.
    static inline engine::Ref<TypeChangeEffect> original;
    static inline const engine::detail::StaticResetRegistrar resetPool_{[] {
        effectList.clear();
        original = nullptr;
    }};

    engine::Ref<engine::ui::Sprite> sprite;
    // Plays whenever it becomes active.
    engine::Ref<engine::media::ParticleSystem> particle;
    static constexpr engine::Vector3 goalScale{2, 2};
    // The fade counter, written into the sprite's alpha.
    float alpha = 0;
    static constexpr float alphaMoveSpeed = 15.0f;  // per second
    static constexpr float alphaStart = 5.0f;

    // Shows the flash on a block whose new kind is in changeType.
    static void Create(Block* block);
    // Whether a flash still plays; the board is not at rest meanwhile.
    static bool CheckActive();
    // The picture of a kind change: entry 0 of a list of fewer than 4, else the colour's
    // (entry 0 for a colour outside the list); empty for a kind without pictures.
    static std::string PictureFor(const std::vector<std::string>& spriteNames, int blockColor);

    void OnActivate() override;
    void OnFrame() override;
};
