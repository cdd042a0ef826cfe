#pragma once
// The stage's result window; its open motion and stars land with the result.
#include "engine/core/engine.h"

class ResultWindow : public engine::Behaviour {
    ENGINE_COMPONENT(ResultWindow)
public:
    // Puts the window back to its closed start before the stage.
    void InitOpenAnimation() {}
};
