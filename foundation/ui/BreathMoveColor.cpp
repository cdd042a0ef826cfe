/*
 * Advances a phase angle each frame and paints the sprite with a cosine blend of its starting
 * colour and aimColor. Painting goes through a member pointer that stays a no-op until InitColor
 * finds a sprite.
 */
#include "foundation/ui/BreathMoveColor.h"

#include <cmath>
#include <numbers>

#include "engine/core/time.h"

void BreathMoveColor::InitColor() {
    if (!uiSpriteTarget) return;
    defaultColor = uiSpriteTarget->color();
    updateSprite = &BreathMoveColor::UpdateSpriteColor;
}

void BreathMoveColor::UpdateSpriteColor(engine::Color c) {
    if (uiSpriteTarget) uiSpriteTarget->SetColor(c);
}

engine::Color BreathMoveColor::ColorAt(float angle) const {
    float c = std::cos(angle) * 0.5f;
    // The weights add up to 1: angle 0 gives the own colour, π/2 half of each, π the aim colour.
    float own = 0.5f + c, aim = 0.5f - c;
    return {defaultColor.r * own + aimColor.r * aim, defaultColor.g * own + aimColor.g * aim,
            defaultColor.b * own + aimColor.b * aim, defaultColor.a * own + aimColor.a * aim};
}

void BreathMoveColor::UpdateColor() {
    float angle = animationCurve + speed * engine::Time::deltaTime() * 2 * std::numbers::pi_v<float>;
    if (angle > AngleWrap) angle -= AngleWrap;
    animationCurve = angle;
    (this->*updateSprite)(ColorAt(angle));
}
