#pragma once
// The ad objects a screen with a banner carries.
#include "engine/core/engine.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/BannerAdBalance.h"

namespace scenes {

// Height in layout pixels that the banner takes at the bottom of the screen.
inline constexpr float kBannerHeight = 50.0f;

// Puts the banner balance on `layout`, the object whose children make the bottom of the screen:
// with no banner shown it moves down by the banner's height (the rest of the screen reads by how
// much through the balance).
BannerAdBalance* AddBannerAdBalance(engine::GameObject* layout);

// An ad icon of `setting` under `parent`: shown while the ad table gives the placement an ad, a
// tap opens the row's link or an interstitial.
AdPlacement* AddAdPlacement(engine::GameObject* parent, const char* name, Brivo::AdSetting setting,
                            engine::Vector3 localPosition, int depth, int size = 64);

}  // namespace scenes
