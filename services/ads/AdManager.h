#pragma once
// The ad table's chances of the interstitials.
#include "engine/core/engine.h"
#include "engine/core/static_reset.h"

namespace Brivo::Android::Ad {

class AdManager : public engine::Behaviour {
    ENGINE_COMPONENT(AdManager)
public:
    // The chance in percent of an interstitial at a scene change; 0 until the ad table is applied.
    static inline int SceneChangeInterStatialPercent = 0;
    // The chance in percent of an interstitial after a stage result; 0 until the ad table is applied.
    static inline int ResultInterStatialPercent = 0;
    ENGINE_STATIC_RESET_MEMBER([] { SceneChangeInterStatialPercent = ResultInterStatialPercent = 0; });
};

}  // namespace Brivo::Android::Ad
