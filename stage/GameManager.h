#pragma once
// The stage flow: its set-up and its scoring step at every wave end of the board.
#include "engine/core/engine.h"
#include "puzzle/Effect.h"

class GameManager : public engine::Behaviour {
    ENGINE_COMPONENT(GameManager)
public:
    // The play scene's combo praise.
    engine::Ref<Effect> effect;
    // The stage flow's set-up; it initialises the board.
    void Init() {}
    // Scores the wave that just ended.
    void BlockReleaseBonus() {}
};
