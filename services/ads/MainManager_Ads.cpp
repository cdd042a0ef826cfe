// The main manager's ad members: SDK readiness, the server ad flags, the pending interstitial and
// the video-ad offer object.
#include <string>

#include "app/DiamondShop.h"
#include "app/MainManager.h"
#include "engine/core/engine.h"
#include "foundation/core/Debug.h"
#include "foundation/core/Global.h"
#include "foundation/net/JsonManager.h"
#include "foundation/net/URL.h"
#include "services/ads/AdmobManager.h"
#include "storage/SaveData.h"

namespace {

using Brightvale::Runtime::Web::Json::JsonManager;
using Brightvale::Runtime::Web::Json::URL;

}  // namespace

// Counts the adapters that have answered, ready or not, so one that reports NotReady does not hold
// the count back: two ready and one not ready add 3.
void MainManager::OnAdsInitialized(const engine::sdk::InitializationStatus& status) {
    // On the SDK's thread: only the atomic count and the log are touched here.
    for (const auto& [name, adapter] : status.adapters) {
        switch (adapter.state) {
            case engine::sdk::AdapterState::NotReady:
                Debug::Log("Adapter: " + name + " not ready.");
                AdmobInitializedCount.fetch_add(1);
                break;
            case engine::sdk::AdapterState::Ready:
                Debug::Log("Adapter: " + name + " is initialized.");
                AdmobInitializedCount.fetch_add(1);
                break;
            default: break;
        }
    }
}

void MainManager::ForceAdsReadyAfterDelay() {
    // Overwrites the count rather than adding to it, whatever the adapters have reported by then.
    engine::DelayTask(ForceAdsReadyDelay, [] { AdmobInitializedCount = 999; });
}

void MainManager::InitAdvertisement() {
    auto operation =
        JsonManager::Create(URL::LoadAdStatus(), RequestCallback(this, &MainManager::LoadAdvertisementFlagSuccess),
                            RequestCallback(this, &MainManager::LoadAdvertisementFlagFailure), RequestCallback(),
                            {"device_id", Global::deviceId, "country_code", Global::country});
    if (operation) operation->Start();
}

// A null request or a reply that gives no AdList drops the flags of an earlier load, so GetAdFlag
// then answers nullopt.
void MainManager::LoadAdvertisementFlagSuccess(Request* request) {
    const AdList* reply = request ? request->GetJson<AdList>() : nullptr;
    if (reply)
        adList = *reply;
    else
        adList.reset();
}

// nullopt means either no list or no such id; with a repeated id the first entry wins.
std::optional<MainManager::AdList::Ad> MainManager::GetAdFlag(int id) const {
    if (!adList) return std::nullopt;
    for (const AdList::Ad& ad : adList->adList)
        if (ad.id == id) return ad;
    return std::nullopt;
}

// Only marks the request; UpdateSpecialAd shows it. Without a save the request is dropped, not
// kept for later.
void MainManager::PlaySpecialAd(Brivo::AdSetting setting) {
    (void)setting;
    const SaveData* saveData = SaveData::instance.get();
    if (!saveData) return;
    // Signed on both sides: an AdDispStage of 0 gives -1 and passes, where unsigned arithmetic
    // would wrap to a huge number. With 10, nine entries in stageStars are enough.
    const auto starred = static_cast<long long>(saveData->data.stageStars.size());
    if (starred >= static_cast<long long>(DiamondShop::AdDispStage()) - 1) specialAdPlay = true;
}

void MainManager::PlaySpecialAd(int index) { PlaySpecialAd(static_cast<Brivo::AdSetting>(index)); }

void MainManager::UpdateSpecialAd() {
    if (!specialAdPlay) return;
    // Requests raised in the same frame give one interstitial.
    specialAdPlay = false;
    AdmobManager::ShowAdInterstatial(nullptr);
}

// Only switches the offer object on; VideoAdsActive turning false leaves it active.
void MainManager::UpdateVideoAdsManager() {
    if (DiamondShop::VideoAdsActive()) SetVideoRiward();
}

void MainManager::SetVideoRiward() {
    engine::GameObject* video = _video.get();
    if (video && !video->activeSelf()) video->SetActive(true);
}

// BannerAdCheck asks DiamondShop itself, so this call can leave the banner unopened.
void MainManager::SetBannerAdCheck() {
    if (BannerAdCheck* check = bannerAdCheck.get()) check->Set();
}

void MainManager::SetIOSBanner(bool active) {
    if (active)
        AdmobManager::OpenBanner();
    else
        AdmobManager::CloseBanner();
}
