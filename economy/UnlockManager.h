#pragma once
// The notices of what a first stage clear opens (a dog, an item, the dog room, the special stage).
// They come with the unlock notices; until then they show and grant nothing.
#include "engine/core/engine.h"

class UnlockManager : public engine::Behaviour {
    ENGINE_COMPONENT(UnlockManager)
public:
    // The dog-unlock notice for the dog the current normal stage opens.
    void CheckUnlockCat() {}
    // The item or feature notice of the current normal stage, with its one gift.
    void CheckUnlockItem() {}
    // The new-dog notice window for that breed.
    void UnlockCat(int catNo) { (void)catNo; }
    // The achievement notice with its reward icon.
    void UnlockAchieve(int category, int itemId, int itemNum) { (void)category, (void)itemId, (void)itemNum; }
};
