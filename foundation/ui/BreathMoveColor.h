#pragma once
// A sprite's colour swinging from its own colour to aimColor and back, speed times a second.
// The phase is a field, so several pulses (the conveyor arrows) can share one.
#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/ui/sprite.h"

class BreathMoveColor : public engine::Behaviour {
    ENGINE_COMPONENT(BreathMoveColor)
public:
    // The phase wraps after 50 cycles, keeping the float precise.
    static constexpr float AngleWrap = 314.15927f;

    // ---- Scene fields.
    engine::Color aimColor = engine::Color::white();
    engine::Ref<engine::ui::Sprite> uiSpriteTarget;
    // Cycles per second.
    float speed = 1;

    // The phase angle in radians.
    float animationCurve = 0;
    // The sprite's colour at the first frame.
    engine::Color defaultColor = engine::Color::white();
    // Paints the colour; nothing until a sprite is bound.
    using UpdateSprite = void (BreathMoveColor::*)(engine::Color);
    UpdateSprite updateSprite = &BreathMoveColor::UpdateSpriteDummy;

    void OnFirstFrame() override { InitColor(); }
    void OnFrame() override { UpdateColor(); }

    void InitColor();
    void UpdateColor();
    // The colour at a phase angle.
    engine::Color ColorAt(float angle) const;

    void UpdateSpriteColor(engine::Color c);
    void UpdateSpriteDummy(engine::Color) {}
};
