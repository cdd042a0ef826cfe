#pragma once
// The pooled flower effect: the time bomb's spin and fall. Nothing on the board shows it yet.
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/sprite.h"

class Block;

class FlowerEffect : public engine::Behaviour {
    ENGINE_COMPONENT(FlowerEffect)
public:
    // The template's pool of copies.
    std::vector<engine::Ref<FlowerEffect>> effectList;
    // Shows the block's image.
    engine::Ref<engine::ui::Sprite> sprite;
    static constexpr engine::Vector3 goalScale{2.6f, 2.6f, 2.6f};
    // The fade counter, written into the sprite's alpha.
    float alpha = 0;
    static constexpr float alphaMoveSpeed = 3.0f;  // per second
    static constexpr float alphaStart = 3.0f;

    // Shows an effect from this template's pool at block1 with block2's picture.
    void Create(Block* block1, Block* block2);
    // Starts the effect's tweens and its fade.
    void SetTWeen();

    void OnCreate() override;
    void OnFrame() override;
};
