#pragma once
// The banner at the bottom of the screen: created on the first open, reloaded by each open, removed
// by each close.
#include <memory>
#include <string>

#include "engine/sdk/ads.h"

class AdmobBanner {
public:
    std::string _adUnitId;
    std::shared_ptr<engine::sdk::BannerView> _bannerView;

    void LoadAd();
    void CreateBannerView();
    void DestroyAd();
};
