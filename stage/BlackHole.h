#pragma once
// A black hole on the board; the board moves it.
#include "engine/core/engine.h"
#include "engine/ui/sprite.h"
#include "puzzle/BlockManager.h"

class BlackHole : public engine::Behaviour {
    ENGINE_COMPONENT(BlackHole)
public:
    // The hole picture, turned as it wanders.
    engine::Ref<engine::ui::Sprite> sprite;
    // Velocity amplitude in board units per second.
    engine::Vector3 move;
    // Seconds until the next random change of move.x and move.y.
    float timerX = 0;
    float timerY = 0;
    // The kind that swallowed blocks become.
    BlockManager::Type changeType = BlockManager::Type::Normal;
};
