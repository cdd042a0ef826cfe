#include "scenes/ad_objects.h"

#include "scenes/ui_parts.h"

namespace scenes {

BannerAdBalance* AddBannerAdBalance(engine::GameObject* layout) {
    auto* balance = layout->AddComponent<BannerAdBalance>();
    balance->newPosition = layout->transform().localPosition + engine::Vector3(0, -kBannerHeight, 0);
    return balance;
}

AdPlacement* AddAdPlacement(engine::GameObject* parent, const char* name, Brivo::AdSetting setting,
                            engine::Vector3 localPosition, int depth, int size) {
    engine::ui::Button* icon = parts::MakeButton(parent, name, "ad_icon", "", size, size, depth, localPosition);
    auto* placement = icon->gameObject()->AddComponent<AdPlacement>();
    placement->setting = setting;
    // The widget kit's click reaches every component of the button, the placement's OnClick too.
    return placement;
}

}  // namespace scenes
