#pragma once
// The run-long owner of the interstitial, the rewarded video and the banner. Screens reach it
// through its static operations; a show covers the wait for the ad with the loading overlay.
#include <functional>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "engine/routine/routine.h"
#include "services/ads/AdOwnerLink.h"
#include "services/ads/AdmobBanner.h"
#include "services/ads/AdmobInterstitial.h"
#include "services/ads/AdmobReward.h"

class AdmobManager : public engine::Behaviour {
    ENGINE_COMPONENT(AdmobManager)
public:
    // The copy that screens use.
    static inline engine::Ref<AdmobManager> Instance;
    ENGINE_STATIC_RESET_MEMBER([] { Instance = nullptr; });

    // Seconds the loading overlay may cover a show.
    static constexpr float ShowOverlayTimeout = 30.0f;

    AdmobBanner admobBanner;
    AdmobReward adMobReward;
    AdmobInterstitial admobInterstitial;
    bool initializeInterstitial = false;

    // The ad units from the SDK settings, and the link the SDK's callbacks come back through.
    void OnCreate() override;
    // Registers the instance, stays over scene loads and starts the loads once ads are ready.
    void OnFirstFrame() override;
    engine::Routine InitializeSDK();

    // Shows the loaded interstitial; close runs once, when it has gone, failed, or never answered.
    static void ShowAdInterstatial(std::function<void()> close);
    // Shows the loaded rewarded video; reward runs when it was watched to its end. played (optional)
    // hears true when the video opens and false once when the show has ended, however it ended.
    static void ShowAdReward(std::function<void()> reward, std::function<void(bool)> played = {});
    // A rewarded video is loaded and not on screen: a show would play it.
    static bool RewardReady();
    static void OpenBanner();
    static void CloseBanner();

    // True with the given chance in percent: a whole random number 0..99 below it.
    static bool JudgeShow(int percent);

    // Runs fn on the main thread with the owner behind link, when it still stands. Safe from any thread.
    static void PostToOwner(std::weak_ptr<AdOwnerLink> link, std::function<void(AdmobManager&)> fn);
    // Runs fn on the main thread after `seconds` of real time, when the owner still stands.
    static void AfterRealSeconds(std::weak_ptr<AdOwnerLink> link, double seconds,
                                 std::function<void(AdmobManager&)> fn);

private:
    std::shared_ptr<AdOwnerLink> link_;
};
