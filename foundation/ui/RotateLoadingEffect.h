#pragma once
// A spinner that turns its picture in steps, on real time, so it also turns while the game is paused.
#include "engine/core/engine.h"

class RotateLoadingEffect : public engine::Behaviour {
    ENGINE_COMPONENT(RotateLoadingEffect)
public:
    engine::Ref<engine::GameObject> loadingImage;
    float rotateTimer = 0.0f;
    // Degrees per step.
    float angle = 30.0f;
    // Seconds of real time between steps; a step never comes more than once a frame.
    static constexpr float StepTime = 0.05f;

    void OnFrame() override;
};
