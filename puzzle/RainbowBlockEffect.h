#pragma once
// The pooled effect of a block swept by a rainbow.
// The board's template of this effect (BlockManager) keeps the pool of its copies.
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/sprite.h"

class Block;

class RainbowBlockEffect : public engine::Behaviour {
    ENGINE_COMPONENT(RainbowBlockEffect)
public:
    // The template's pool of copies.
    std::vector<engine::Ref<RainbowBlockEffect>> effectList;
    // Shows the block's image.
    engine::Ref<engine::ui::Sprite> sprite;
    static constexpr engine::Vector3 goalScale{2.6f, 2.6f, 2.6f};
    // The fade counter, written into the sprite's alpha.
    float alpha = 0;
    static constexpr float alphaMoveSpeed = 3.0f;  // per second
    static constexpr float alphaStart = 3.0f;

    // Shows an effect from this template's pool on the block.
    void Create(Block* block);

    void OnActivate() override;
    void OnFrame() override;
};
