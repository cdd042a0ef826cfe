#include "scenes/ad_objects.h"

namespace scenes {

BannerAdBalance* AddBannerAdBalance(engine::GameObject* layout) {
    auto* balance = layout->AddComponent<BannerAdBalance>();
    balance->newPosition = layout->transform().localPosition + engine::Vector3(0, -kBannerHeight, 0);
    return balance;
}

}  // namespace scenes
