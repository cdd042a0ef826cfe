#pragma once
// Makes a room item movable by a long press. The drag and the throw come with the room's movement;
// what the dogs read of it is whether it is held.
#include "engine/core/engine.h"

class StationaryMove : public engine::Behaviour {
    ENGINE_COMPONENT(StationaryMove)
public:
    // The item is held by the finger.
    bool catchFlag = false;
};
