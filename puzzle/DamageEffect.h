#pragma once
// The pooled effect of a block that loses a life and keeps at least one.
// The board's template of this effect (BlockManager) keeps the pool of its copies.
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/sprite.h"

class Block;

class DamageEffect : public engine::Behaviour {
    ENGINE_COMPONENT(DamageEffect)
public:
    // The template's pool of copies.
    std::vector<engine::Ref<DamageEffect>> effectList;
    // Shows the block's image.
    engine::Ref<engine::ui::Sprite> sprite;
    static constexpr engine::Vector3 goalScale{1.4f, 0.6f};
    // The fade counter, written into the sprite's alpha.
    float alpha = 0;
    static constexpr float alphaMoveSpeed = 6.0f;  // per second
    static constexpr float alphaStart = 2.0f;

    // Shows a shake from this template's pool on the damaged block.
    void Create(Block* block);

    void OnActivate() override;
    void OnFrame() override;
};
