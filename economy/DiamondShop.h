#pragma once
// The diamond shop and the remote settings it carries for the run.
#include <string>

#include "engine/core/engine.h"
#include "engine/store/store.h"

class DiamondShop : public engine::Behaviour {
    ENGINE_COMPONENT(DiamondShop)
public:
    // Asks the game server for the remote settings.
    static void LoadProductInfo() {}

    // Ads start once the number of normal stages with stars reaches this value - 1; kept in the
    // settings store from run to run.
    static inline const std::string AdDispStageKey = "AdDispStageKey";
    static constexpr int AdDispStageDefault = 99999;
    static int AdDispStage() { return engine::Settings::GetInt(AdDispStageKey, AdDispStageDefault); }
    static void AdDispStage(int value) { engine::Settings::SetInt(AdDispStageKey, value); }

    // Video ads are on offer.
    static bool VideoAdsActive() { return false; }
    static void VideoAdsActive(bool value) { (void)value; }
};
