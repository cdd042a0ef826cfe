#pragma once
// The rewarded-video offer that the main manager shows while video ads are on offer: the button,
// the offer window with the heart gauge, the reward window, the "Loading" window and the cover of
// the gauge's run to a full heart.
#include "app/MainManager.h"
#include "services/ads/VideoAdsButton.h"

namespace scenes {

// Builds the offer under the main manager's object, hidden, and sets it as its `_video`.
VideoAdsButton* BuildVideoAds(MainManager& main);

}  // namespace scenes
