#pragma once
// The rewarded video: one ad kept loaded; the reward runs at most once per show, for the ad shown.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/sdk/ads.h"
#include "services/ads/AdOwnerLink.h"

class AdmobReward {
public:
    using Ad = engine::sdk::RewardedAd;

    std::string adMob_AdUnitId;
    std::string adMob_AdUnitId_iOS;
    std::shared_ptr<Ad> rewardedAd;
    std::function<void()> _reward;
    std::weak_ptr<AdOwnerLink> link;

    void LoadRewardedAd();
    void Show(std::function<void()> reward);

    // On the main thread, each for the show, ad or load it came from.
    void OnUserEarnedReward(int show);
    void OnAdLoaded(int load, std::shared_ptr<Ad> ad, std::optional<engine::sdk::AdError> error);
    void OnAdClosed(const std::weak_ptr<Ad>& ad);
    void OnAdFailedToShow(const std::weak_ptr<Ad>& ad, const engine::sdk::AdError& error);
    void OnAdFailedToLoad(const engine::sdk::AdError& error);

    bool Showing() const { return shownAd != nullptr; }
    const AdLoadRetry& retry() const { return retry_; }

private:
    bool IsShown(const std::weak_ptr<Ad>& ad) const { return shownAd && ad.lock() == shownAd; }
    void EndShow();

    std::shared_ptr<Ad> shownAd;
    int shows = 0;
    int loads = 0;
    AdLoadRetry retry_;
};
