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
    // The caller playing the show: true when the video opens, false once when the show has ended
    // (closed, failed, timed out, or nothing to show).
    std::function<void(bool)> _played;
    std::weak_ptr<AdOwnerLink> link;

    // A show the SDK says nothing about (not even opened) for this long of real time ends unwatched.
    static constexpr double ShowAnswerTimeout = 30.0;

    void LoadRewardedAd();
    void Show(std::function<void()> reward, std::function<void(bool)> played = {});

    // On the main thread, each for the show, ad or load it came from.
    void OnUserEarnedReward(int show);
    void OnAdOpening(const std::weak_ptr<Ad>& ad);
    void OnShowTimeout(int show);
    void OnAdLoaded(int load, std::shared_ptr<Ad> ad, std::optional<engine::sdk::AdError> error);
    void OnAdClosed(const std::weak_ptr<Ad>& ad);
    void OnAdFailedToShow(const std::weak_ptr<Ad>& ad, const engine::sdk::AdError& error);
    void OnAdFailedToLoad(const engine::sdk::AdError& error);

    bool Showing() const { return shownAd != nullptr; }
    bool Ready() const { return !shownAd && rewardedAd && rewardedAd->CanShowAd(); }
    const AdLoadRetry& retry() const { return retry_; }

private:
    bool IsShown(const std::weak_ptr<Ad>& ad) const { return shownAd && ad.lock() == shownAd; }
    void EndShow();
    void EndPlayed();

    std::shared_ptr<Ad> shownAd;
    bool answered = false;
    int shows = 0;
    int loads = 0;
    AdLoadRetry retry_;
};
