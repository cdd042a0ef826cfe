#pragma once
// Ad placements by number, as the server's ad table numbers its rows.
namespace Brivo {

enum class AdSetting : int {
    ResultInterstitical = 8,
    ScreenSwitchingInterstitical = 15,
    RewardInterstitial = 20,
};

}  // namespace Brivo
