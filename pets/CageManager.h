#pragma once
// The dog room.
#include "engine/core/engine.h"
#include "engine/core/static_reset.h"

class CageManager : public engine::Behaviour {
    ENGINE_COMPONENT(CageManager)
public:
    // Dogs kept in the room.
    static inline int catNum = 0;
    // The room tutorial is done.
    static bool CatTutorialFlag() { return false; }
    ENGINE_STATIC_RESET_MEMBER([] { catNum = 0; });
};
