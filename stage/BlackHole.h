#pragma once
// A black hole on the board; the board moves it.
#include "engine/core/engine.h"

class BlackHole : public engine::Behaviour {
    ENGINE_COMPONENT(BlackHole)
public:
    // Velocity amplitude in board units per second.
    engine::Vector3 move;
    // Seconds until the next random change of move.x and move.y.
    float timerX = 0;
    float timerY = 0;
};
