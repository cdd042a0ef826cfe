#pragma once
// The unlock notices of the stage result and the stage map: a new dog, the items a stage opens.
#include "engine/core/engine.h"

class UnlockManager : public engine::Behaviour {
    ENGINE_COMPONENT(UnlockManager)
public:
    // Opens the new-dog notice with the dog's picture and a way to the dog room.
    void UnlockCat(int catNo) { (void)catNo; }
    void CheckUnlockCat() {}
    void CheckUnlockItem() {}
};
