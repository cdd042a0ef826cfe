#pragma once
// The pooled beam of a line block's row or column release; one template lies along a row, one
// along a column, each with its own pool.
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/sprite.h"

class Block;

class LineReleaseEffect : public engine::Behaviour {
    ENGINE_COMPONENT(LineReleaseEffect)
public:
    // The template's pool of copies.
    std::vector<engine::Ref<LineReleaseEffect>> effectList;
    engine::Ref<engine::ui::Sprite> sprite;
    // The fade counter, written into the sprite's alpha.
    float alpha = 0;
    static constexpr float alphaMoveSpeed = 3.0f;  // per second
    static constexpr float alphaStart = 2.0f;
    // The beam's length along its axis and the speed it stretches at.
    float scaleX = 0;
    float scaleMoveX = 0;
    static constexpr float scaleMoveSpeed = 10.0f;

    // Shows a beam from this template's pool along the line block's row or column.
    void Create(Block* block);

    void OnActivate() override;
    void OnFrame() override;
};
