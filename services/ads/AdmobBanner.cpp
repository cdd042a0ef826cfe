/*
 * Manages one banner view: LoadAd creates it when missing and then requests an ad, and DestroyAd
 * removes it.
 */
#include "services/ads/AdmobBanner.h"

#include "foundation/core/Debug.h"

void AdmobBanner::LoadAd() {
    if (!_bannerView) CreateBannerView();
    Debug::Log("Loading banner ad.");
    _bannerView->LoadAd({});
}

void AdmobBanner::CreateBannerView() {
    Debug::Log("Creating banner view");
    // Drops a view still held, so a direct call does not leave the old banner behind.
    DestroyAd();
    _bannerView =
        engine::sdk::BannerView::Create(_adUnitId, engine::sdk::AdSize::Banner, engine::sdk::AdPosition::Bottom);
}

void AdmobBanner::DestroyAd() {
    if (!_bannerView) return;
    Debug::Log("Destroying banner ad.");
    _bannerView->Destroy();
    _bannerView.reset();
}
