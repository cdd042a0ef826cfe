/*
 * Loads, shows and reloads one rewarded video and reports through two callbacks: _played follows
 * the show, _reward pays out. Load answers are matched by load number and ad events by the ad, but
 * the reward is matched by show number, because it may arrive after the close has cleared shownAd.
 * SDK answers are posted through the owner link before they touch this state.
 */
#include "services/ads/AdmobReward.h"

#include <utility>

#include "foundation/core/Debug.h"
#include "foundation/ui/LoadingManager.h"
#include "services/ads/AdmobManager.h"

using engine::sdk::AdError;

void AdmobReward::LoadRewardedAd() {
    if (rewardedAd) {
        rewardedAd->Destroy();
        rewardedAd.reset();
    }
    // Raised before the request, so the answer to an older load no longer equals loads and
    // OnAdLoaded destroys its ad.
    const int load = ++loads;
    Ad::Load(adMob_AdUnitId, {}, [link = link, load](std::shared_ptr<Ad> ad, std::optional<AdError> error) {
        AdmobManager::PostToOwner(
            link, [load, ad = std::move(ad), error](AdmobManager& m) { m.adMobReward.OnAdLoaded(load, ad, error); });
    });
}

void AdmobReward::OnAdLoaded(int load, std::shared_ptr<Ad> ad, std::optional<AdError> error) {
    if (load != loads) {
        if (ad) ad->Destroy();
        return;
    }
    if (error || !ad) {
        OnAdFailedToLoad(error.value_or(AdError{engine::sdk::kAdErrorInternal, "No ad."}));
        return;
    }
    Debug::Log("Rewarded ad loaded with response : " + ad->ResponseInfo());
    retry_.Reset();
    rewardedAd = ad;
    std::weak_ptr<Ad> weak = ad;
    ad->SetEvents({[link = link, weak] {
                       AdmobManager::PostToOwner(link, [weak](AdmobManager& m) { m.adMobReward.OnAdOpening(weak); });
                   },
                   [link = link, weak] {
                       AdmobManager::PostToOwner(link, [weak](AdmobManager& m) { m.adMobReward.OnAdClosed(weak); });
                   },
                   [link = link, weak](const AdError& e) {
                       AdmobManager::PostToOwner(
                           link, [weak, e](AdmobManager& m) { m.adMobReward.OnAdFailedToShow(weak, e); });
                   }});
}

void AdmobReward::Show(std::function<void()> reward, std::function<void(bool)> played) {
    // The overlay goes before the ad opens, unlike the interstitial, which keeps it until the
    // opening event.
    LoadingManager::Close();
    // Nothing loaded, or the ad on screen already: nothing is shown and nothing granted.
    if (!rewardedAd || !rewardedAd->CanShowAd()) {
        if (played) played(false);
        return;
    }
    EndPlayed();  // a caller still waiting on an earlier show hears its end first
    // Replaces a reward still unclaimed from the previous show, whose number stops matching at
    // ++shows.
    _reward = std::move(reward);
    _played = std::move(played);
    shownAd = rewardedAd;
    answered = false;
    const int show = ++shows;
    AdmobManager::AfterRealSeconds(link, ShowAnswerTimeout,
                                   [show](AdmobManager& m) { m.adMobReward.OnShowTimeout(show); });
    shownAd->Show([link = link, show](const engine::sdk::AdReward&) {
        AdmobManager::PostToOwner(link, [show](AdmobManager& m) { m.adMobReward.OnUserEarnedReward(show); });
    });
}

void AdmobReward::OnAdOpening(const std::weak_ptr<Ad>& ad) {
    // The answered check keeps a repeated opening from reporting true twice.
    if (!IsShown(ad) || answered) return;
    answered = true;
    if (_played) _played(true);
}

void AdmobReward::OnShowTimeout(int show) {
    // The SDK said nothing about this show: it ends unwatched, and a late reward finds no caller.
    if (!shownAd || show != shows || answered) return;
    Debug::LogWarning("The rewarded ad did not answer its show; it ends without a reward.");
    // Cleared first because EndShow leaves _reward in place; otherwise a late reward of this show
    // would still be paid.
    _reward = nullptr;
    EndShow();
}

void AdmobReward::OnUserEarnedReward(int show) {
    // Only the latest show's first reward counts, also when it comes just after the close.
    if (show != shows) return;
    // An earned reward counts as an answer, so the timeout does not end the show even if no
    // opening was reported.
    if (shownAd) answered = true;
    // Moved out and cleared before the call, so a second reward event for the same show finds
    // nothing to run.
    std::function<void()> reward = std::move(_reward);
    _reward = nullptr;
    if (reward) reward();
}

void AdmobReward::OnAdClosed(const std::weak_ptr<Ad>& ad) {
    if (IsShown(ad)) EndShow();
}

void AdmobReward::OnAdFailedToShow(const std::weak_ptr<Ad>& ad, const AdError& error) {
    (void)error;
    if (IsShown(ad)) EndShow();
}

void AdmobReward::OnAdFailedToLoad(const AdError& error) {
    (void)error;
    // Another feature's overlay stays; only a waiting show of this format ends here.
    if (shownAd) {
        shownAd.reset();
        LoadingManager::Close();
        EndPlayed();
    }
    if (rewardedAd) {
        rewardedAd->Destroy();
        rewardedAd.reset();
    }
    // Remembered so that the retry is skipped when a newer load has started during the wait.
    const int load = loads;
    AdmobManager::AfterRealSeconds(link, retry_.Take(), [load](AdmobManager& m) {
        if (m.adMobReward.loads == load) m.adMobReward.LoadRewardedAd();
    });
}

void AdmobReward::EndShow() {
    // _reward is not touched here: if the close of show 5 arrives before its reward,
    // OnUserEarnedReward(5) still pays, as long as show 6 has not started.
    shownAd.reset();
    LoadingManager::Close();
    EndPlayed();
    LoadRewardedAd();
}

void AdmobReward::EndPlayed() {
    // Emptied before the call, so this caller hears false once even if it starts another show from
    // inside the callback.
    std::function<void(bool)> played = std::move(_played);
    _played = nullptr;
    if (played) played(false);
}
