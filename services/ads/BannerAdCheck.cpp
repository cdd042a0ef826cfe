/*
 * Opens the banner on DiamondShop's yes; a no closes nothing.
 */
#include "services/ads/BannerAdCheck.h"

#include "app/DiamondShop.h"
#include "services/ads/AdmobManager.h"

void BannerAdCheck::Set() {
    if (DiamondShop::BannerDisp()) AdmobManager::OpenBanner();
}
