#pragma once
// Whether the offer wall of a place shows, by the remote settings' list (entry = place).
#include "app/DiamondShop.h"

namespace app {

inline bool OfferWallShows(DiamondShop::TapjoyPlace place) {
    const auto index = static_cast<size_t>(place);
    return index < DiamondShop::TapjoyAndCARewardList.size() && DiamondShop::TapjoyAndCARewardList[index].show;
}

}  // namespace app
