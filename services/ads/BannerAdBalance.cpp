/*
 * Settles the layout at creation without waiting for ads, while the banner itself is switched from
 * a routine that polls once a frame until ads are ready.
 */
#include "services/ads/BannerAdBalance.h"

#include "app/DiamondShop.h"
#include "app/MainManager.h"

void BannerAdBalance::OnCreate() {
    if (DiamondShop::BannerDisp()) return;
    if (engine::GameObject* balance = iPhoneBalanceObject.get()) balance->transform().localPosition = engine::Vector3();
    // Taken before the move; afterwards it would come out zero.
    differencePos = newPosition - transform().localPosition;
    transform().localPosition = newPosition;
    success = true;
}

void BannerAdBalance::OnFirstFrame() { StartRoutine(Balance()); }

engine::Routine BannerAdBalance::Balance() {
    while (!MainManager::IsAdmobInitialized()) co_await engine::NextFrame{};
    if (MainManager* main = MainManager::instance.get()) main->SetBannerAdCheck();
    co_await engine::NextFrame{};
    if (MainManager* main = MainManager::instance.get()) main->SetIOSBanner(DiamondShop::BannerDisp());
}
