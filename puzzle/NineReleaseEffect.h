#pragma once
// The pooled blast of a bomb's 3 x 3 release.
// The board's template of this effect (BlockManager) keeps the pool of its copies.
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/sprite.h"

class Block;

class NineReleaseEffect : public engine::Behaviour {
    ENGINE_COMPONENT(NineReleaseEffect)
public:
    // The template's pool of copies.
    std::vector<engine::Ref<NineReleaseEffect>> effectList;
    // Shows the block's image.
    engine::Ref<engine::ui::Sprite> sprite;
    static constexpr engine::Vector3 goalScale{3, 3, 3};
    // The fade counter, written into the sprite's alpha.
    float alpha = 0;
    static constexpr float alphaMoveSpeed = 10.0f;  // per second
    static constexpr float alphaStart = 5.0f;

    // Shows a blast from this template's pool on the bomb block.
    void Create(Block* block);

    void OnActivate() override;
    void OnFrame() override;
};
