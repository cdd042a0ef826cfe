#pragma once
// The room's bowl: portions of food the dogs eat. Filling it by touch and its pictures come with the
// furniture.
#include "pets/FurnitureManager.h"

class BowlManager : public FurnitureManager {
    ENGINE_COMPONENT(BowlManager)
public:
    // Portions in the bowl, 0 to 3; not saved.
    int foodCount = 0;

    bool CanEat() const { return foodCount > 0; }
    // One portion less.
    void EatFood() {
        if (foodCount > 0) --foodCount;
    }
};
