#pragma once
// Moves the layout to newPosition when no banner is shown, and switches the banner on or off once
// ads are ready. The screens read success, differencePos and the object's position to follow.
#include "engine/core/engine.h"
#include "engine/routine/routine.h"

class BannerAdBalance : public engine::Behaviour {
    ENGINE_COMPONENT(BannerAdBalance)
public:
    // ---- Scene fields
    engine::Vector3 newPosition;
    engine::Ref<engine::GameObject> iPhoneBalanceObject;

    // The layout was moved, by differencePos.
    bool success = false;
    engine::Vector3 differencePos;

    void OnCreate() override;
    void OnFirstFrame() override;
    engine::Routine Balance();
};
