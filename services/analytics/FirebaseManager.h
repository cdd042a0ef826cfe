#pragma once
// The analytics SDK's owner.
#include <string>

#include "engine/core/engine.h"

class FirebaseManager : public engine::Behaviour {
    ENGINE_COMPONENT(FirebaseManager)
public:
    // Resets the analytics data of this install.
    static void ResetAnalyticsData() {}
    // Starts the analytics with the device id as user id; comes with the analytics.
    static void Initialize(const std::string& userId) { (void)userId; }
};
