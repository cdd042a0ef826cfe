/*
 * Gives screens static entry points to the ads and carries SDK answers back to the main thread.
 * OnCreate must hand out the ad unit ids and the link before InitializeSDK starts the first loads,
 * which use both. Instance is set on the first frame; until then the show calls end at once
 * through their callbacks.
 */
#include "services/ads/AdmobManager.h"

#include <utility>

#include "app/MainManager.h"
#include "engine/core/main_thread.h"
#include "engine/core/random.h"
#include "engine/sdk/sdk_settings.h"
#include "foundation/ui/LoadingManager.h"

void AdmobManager::OnCreate() {
    // link_ is the owning pointer and the formats hold weak ones, so a callback that arrives after
    // this object is gone finds nothing to lock.
    link_ = std::make_shared<AdOwnerLink>();
    link_->owner = this;
    const auto& settings = engine::sdk::SdkSettings::Current();
    admobBanner._adUnitId = settings.bannerAdUnitId;
    adMobReward.adMob_AdUnitId = settings.rewardedAdUnitId;
    admobInterstitial._adUnitId = settings.interstitialAdUnitId;
    adMobReward.link = link_;
    admobInterstitial.link = link_;
}

void AdmobManager::OnFirstFrame() {
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
    StartRoutine(InitializeSDK());
}

engine::Routine AdmobManager::InitializeSDK() {
    while (!MainManager::IsAdmobInitialized()) co_await engine::NextFrame{};
    adMobReward.LoadRewardedAd();
    admobInterstitial.LoadInterstitialAd();
}

void AdmobManager::ShowAdInterstatial(std::function<void()> close) {
    // Opened before the instance check, so the path without an instance has to close it again.
    LoadingManager::Open(ShowOverlayTimeout);
    if (AdmobManager* m = Instance.get()) {
        m->admobInterstitial.Show(std::move(close));
        return;
    }
    LoadingManager::Close();
    if (close) close();
}

void AdmobManager::ShowAdReward(std::function<void()> reward, std::function<void(bool)> played) {
    LoadingManager::Open(ShowOverlayTimeout);
    if (AdmobManager* m = Instance.get()) {
        m->adMobReward.Show(std::move(reward), std::move(played));
        return;
    }
    LoadingManager::Close();
    if (played) played(false);
}

bool AdmobManager::RewardReady() {
    const AdmobManager* m = Instance.get();
    return m && m->adMobReward.Ready();
}

void AdmobManager::OpenBanner() {
    if (AdmobManager* m = Instance.get()) m->admobBanner.LoadAd();
}

void AdmobManager::CloseBanner() {
    if (AdmobManager* m = Instance.get()) m->admobBanner.DestroyAd();
}

// With percent 20 the draws 0 to 19 pass; 0 or less gives false, 100 or more gives true.
bool AdmobManager::JudgeShow(int percent) { return engine::Random::Range(0, 100) < percent; }

void AdmobManager::PostToOwner(std::weak_ptr<AdOwnerLink> link, std::function<void(AdmobManager&)> fn) {
    engine::MainThread::Post([link = std::move(link), fn = std::move(fn)] {
        // Locked inside the posted task and not before, because the owner may be destroyed between
        // posting and running.
        auto l = link.lock();
        if (!l) return;
        if (AdmobManager* m = l->owner.get()) fn(*m);
    });
}

void AdmobManager::AfterRealSeconds(std::weak_ptr<AdOwnerLink> link, double seconds,
                                    std::function<void(AdmobManager&)> fn) {
    engine::DelayTask(seconds, [link = std::move(link), fn = std::move(fn)] {
        // The wait can outlast the owner, so it is looked up when the time is up.
        auto l = link.lock();
        if (!l) return;
        if (AdmobManager* m = l->owner.get()) fn(*m);
    });
}
