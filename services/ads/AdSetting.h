#pragma once
// Ad placements by number, as the server's ad table numbers its rows (a row for devices outside
// Japan carries the number + 1000).
namespace Brivo {

enum class AdSetting : int {
    None = -1,
    Mediation = 1,
    InitInterstitical = 2,
    TitleExitDialog = 3,
    TitleInterstiticalIcon = 4,
    ResultIconLeft = 5,
    ResultIconCenter = 6,
    ResultIconRight = 7,
    ResultInterstitical = 8,
    NoLifeIconLeft = 9,
    NoLifeIconCenter = 10,
    NoLifeIconRight = 11,
    NoLifeGameFeatWall = 12,
    ReferrerInterstitical = 13,
    ReferrerExitDialog = 14,
    ScreenSwitchingInterstitical = 15,
    CloseEventInterstitical = 16,
    CloseShopInterstitical = 17,
    CloseMenuInterstitical = 18,
    CloseFurnitureShopInterstitical = 19,
    RewardInterstitial = 20,
    ResultFooterIcon = 21,
    ReturnVisitInterstitical = 22,
    TitleCatInterstitialIcon = 23,
    CageCatInterstitialIcon = 24,
    ResultHeaderIcon = 25,
    PurchaseResultInterstitical = 26,
    PurchaseScreenSwitchingInterstitical = 27,
};

}  // namespace Brivo
