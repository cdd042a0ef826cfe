#pragma once
// The interstitial: one ad kept loaded, shown on request, loaded again after every show or failure.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/sdk/ads.h"
#include "services/ads/AdOwnerLink.h"

class AdmobInterstitial {
public:
    using Ad = engine::sdk::InterstitialAd;

    std::string _adUnitId;
    std::shared_ptr<Ad> interstitialAd;
    // The caller waiting for the shown ad to end.
    std::function<void()> _close;
    std::weak_ptr<AdOwnerLink> link;

    // A show whose ad reports nothing (not even opened) for this long of real time ends as closed.
    static constexpr double ShowAnswerTimeout = 30.0;

    void LoadInterstitialAd();
    void Show(std::function<void()> close);

    // On the main thread, each for the ad (or the load) it came from; others' events are ignored.
    void OnAdLoaded(int load, std::shared_ptr<Ad> ad, std::optional<engine::sdk::AdError> error);
    void OnAdOpening(const std::weak_ptr<Ad>& ad);
    void OnAdClosed(const std::weak_ptr<Ad>& ad);
    void OnAdFailedToShow(const std::weak_ptr<Ad>& ad, const engine::sdk::AdError& error);
    void OnAdFailedToLoad(const engine::sdk::AdError& error);
    void OnShowTimeout(int show);

    // A show is under way: its ad was asked to show and has not ended.
    bool Showing() const { return shownAd != nullptr; }
    const AdLoadRetry& retry() const { return retry_; }

private:
    bool IsShown(const std::weak_ptr<Ad>& ad) const { return shownAd && ad.lock() == shownAd; }
    void EndShow();
    void RunClose();

    std::shared_ptr<Ad> shownAd;
    bool answered = false;
    int shows = 0;
    int loads = 0;
    AdLoadRetry retry_;
};
