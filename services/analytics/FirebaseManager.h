#pragma once
// The analytics SDK's owner.
#include "engine/core/engine.h"

class FirebaseManager : public engine::Behaviour {
    ENGINE_COMPONENT(FirebaseManager)
public:
    // Resets the analytics data of this install.
    static void ResetAnalyticsData() {}
};
