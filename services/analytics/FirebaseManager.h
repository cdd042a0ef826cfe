#pragma once
// Starts the analytics SDK for this install once its dependency check says it is available. The
// SDK's user id is the SHA-256 digest (hex) of the game's device id, never the id itself: the
// device id is the player's only credential.
#include <atomic>
#include <cstdint>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"

class FirebaseManager : public engine::Behaviour {
    ENGINE_COMPONENT(FirebaseManager)
public:
    // Resets the analytics data of this install.
    static void ResetAnalyticsData();
    // Starts a dependency check whose continuation starts the analytics with this user. Checks may
    // finish in any order; only the latest call's continuation configures the SDK.
    static void Initialize(const std::string& userId);

    // With a save record that has a device id: Initialize with it.
    void OnCreate() override;

    // Lower-case hex SHA-256 of the text.
    static std::string Digest(const std::string& text);

private:
    static inline std::atomic<uint64_t> latestCall_{0};
    ENGINE_STATIC_RESET_MEMBER([] { latestCall_ = 0; });
};
