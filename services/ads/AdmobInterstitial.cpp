/*
 * Runs the cycle of load, show and reload for one interstitial. SDK answers are posted through the
 * owner link before they touch this state. A load is matched by its number, an ad event by the ad
 * itself and a timeout by its show number; what no longer matches is dropped. A started show ends
 * by clearing shownAd, closing the overlay and running the waiting close.
 */
#include "services/ads/AdmobInterstitial.h"

#include <utility>

#include "foundation/core/Debug.h"
#include "foundation/ui/LoadingManager.h"
#include "services/ads/AdmobManager.h"

using engine::sdk::AdError;

void AdmobInterstitial::LoadInterstitialAd() {
    if (interstitialAd) {
        interstitialAd->Destroy();
        interstitialAd.reset();
    }
    Debug::Log("Loading the interstitial ad.");
    // Captured by value below: if load 2 starts before load 1 answers, answer 1 finds loads == 2
    // and its ad is destroyed.
    const int load = ++loads;
    Ad::Load(_adUnitId, {}, [link = link, load](std::shared_ptr<Ad> ad, std::optional<AdError> error) {
        AdmobManager::PostToOwner(link, [load, ad = std::move(ad), error](AdmobManager& m) {
            m.admobInterstitial.OnAdLoaded(load, ad, error);
        });
    });
}

void AdmobInterstitial::OnAdLoaded(int load, std::shared_ptr<Ad> ad, std::optional<AdError> error) {
    if (load != loads) {
        // A later load has started since: this answer is not kept.
        if (ad) ad->Destroy();
        return;
    }
    if (error || !ad) {
        OnAdFailedToLoad(error.value_or(AdError{engine::sdk::kAdErrorInternal, "No ad."}));
        return;
    }
    Debug::Log("Interstitial ad loaded with response : " + ad->ResponseInfo());
    retry_.Reset();
    interstitialAd = ad;
    // The ad holds these handlers, so a shared pointer inside them would make the ad keep itself
    // alive.
    std::weak_ptr<Ad> weak = ad;
    auto post = [link = link, weak](void (AdmobInterstitial::*handler)(const std::weak_ptr<Ad>&)) {
        return [link, weak, handler] {
            AdmobManager::PostToOwner(link, [weak, handler](AdmobManager& m) { (m.admobInterstitial.*handler)(weak); });
        };
    };
    ad->SetEvents({post(&AdmobInterstitial::OnAdOpening), post(&AdmobInterstitial::OnAdClosed),
                   [link = link, weak](const AdError& e) {
                       AdmobManager::PostToOwner(
                           link, [weak, e](AdmobManager& m) { m.admobInterstitial.OnAdFailedToShow(weak, e); });
                   }});
}

void AdmobInterstitial::Show(std::function<void()> close) {
    if (shownAd) {
        // One ad shows already: the earlier caller goes on now, the new one waits for its end.
        std::function<void()> earlier = std::move(_close);
        // Stored before the earlier close runs, because that callback may call Show again and must
        // find the new one in place.
        _close = std::move(close);
        if (earlier) earlier();
        return;
    }
    if (!interstitialAd || !interstitialAd->CanShowAd()) {
        // Nothing loaded: the show ends at once; the load under way goes on.
        LoadingManager::Close();
        if (close) close();
        return;
    }
    _close = std::move(close);
    shownAd = interstitialAd;
    // When show 3 has opened in time, or show 4 has started by then, the timer of show 3 does
    // nothing.
    answered = false;
    const int show = ++shows;
    AdmobManager::AfterRealSeconds(link, ShowAnswerTimeout,
                                   [show](AdmobManager& m) { m.admobInterstitial.OnShowTimeout(show); });
    shownAd->Show();
}

void AdmobInterstitial::OnAdOpening(const std::weak_ptr<Ad>& ad) {
    if (!IsShown(ad)) return;
    answered = true;
    LoadingManager::Close();
    Debug::Log("Interstitial ad full screen content opened.");
}

void AdmobInterstitial::OnAdClosed(const std::weak_ptr<Ad>& ad) {
    if (IsShown(ad)) EndShow();
}

void AdmobInterstitial::OnAdFailedToShow(const std::weak_ptr<Ad>& ad, const AdError& error) {
    (void)error;
    if (IsShown(ad)) EndShow();
}

void AdmobInterstitial::OnShowTimeout(int show) {
    // The SDK said nothing about this show: it ends as a close, and a late close finds no show.
    if (shownAd && show == shows && !answered) EndShow();
}

void AdmobInterstitial::OnAdFailedToLoad(const AdError& error) {
    // Another feature's overlay stays; only a waiting show of this format ends here.
    if (shownAd) {
        shownAd.reset();
        LoadingManager::Close();
        RunClose();
    }
    Debug::LogError("Interstitial ad failed to load with error : " + error.message);
    if (interstitialAd) {
        interstitialAd->Destroy();
        interstitialAd.reset();
    }
    // The retry is dropped if another load has started during the wait. With failures in a row the
    // waits are 10, 20, 40, 80, 160 and then 300 seconds.
    const int load = loads;
    AdmobManager::AfterRealSeconds(link, retry_.Take(), [load](AdmobManager& m) {
        if (m.admobInterstitial.loads == load) m.admobInterstitial.LoadInterstitialAd();
    });
}

void AdmobInterstitial::EndShow() {
    // Cleared before the callback, so a repeated close event no longer matches and Showing() is
    // already false. The reload comes last and destroys the used ad.
    shownAd.reset();
    LoadingManager::Close();
    RunClose();
    LoadInterstitialAd();
}

void AdmobInterstitial::RunClose() {
    // Taken out of the member first: the callback may start a show that stores a new _close, and
    // clearing afterwards would lose it.
    std::function<void()> close = std::move(_close);
    _close = nullptr;
    if (close) close();
}
