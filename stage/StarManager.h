#pragma once
// The stars of the result window: the result's stars one per second, then the new ones flying to
// the level meter.
#include "engine/core/engine.h"

class StarManager : public engine::Behaviour {
    ENGINE_COMPONENT(StarManager)
public:
    // At least one star of this result is new to the player.
    bool newStarFlag = false;

    // Builds the stars of a result (0, 0 for a game over).
    void InitStar(int starTotal, int prevStarTotal) {
        (void)starTotal;
        (void)prevStarTotal;
    }
    // Shows the new stars, which then fly.
    void StartNewStarTween() {}
};
