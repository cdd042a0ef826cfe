#pragma once
// The room's empty floor as a touch surface. Its touches come with the room's movement; the dogs ask
// whether it is held and tell it to let go.
#include "engine/core/engine.h"

class EmptyCollision : public engine::Behaviour {
    ENGINE_COMPONENT(EmptyCollision)
public:
    // The floor is held.
    bool catchFlag = false;
    // Drops the hold.
    void InitStationary() { catchFlag = false; }
};
