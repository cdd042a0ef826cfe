#pragma once
// One row of the diamond shop or the coin shop: its record, its labels and, on a diamond row, the
// store buy button of its product.
#include "economy/DiamondInfo.h"
#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "services/purchase/BillingControllerCustom.h"

class CoinShop;

class DiamondShopItem : public engine::Behaviour {
    ENGINE_COMPONENT(DiamondShopItem)
public:
    engine::Ref<Brivo::Android::BillingControllerCustom> billingControllerCustom;
    engine::Ref<Brivo::Android::BuyButtonController> buyButtonController;
    engine::Ref<engine::ui::Sprite> itemSprite;
    engine::Ref<engine::ui::Sprite> saleSprite;
    engine::Ref<engine::ui::Label> velueLabel;
    engine::Ref<engine::ui::Label> addNumLabel;
    engine::Ref<engine::ui::Label> descriptionLabel;
    int index = 0;
    // Set on coin-shop rows.
    engine::Ref<CoinShop> coinShop;
    std::optional<DiamondInfo> diamondInfo;

    // The coin row's button: exchanges diamonds for the row's pack.
    void BuyCoin();
    // Fills icon, badge, amount, price and description from the record; `priceText` is the price
    // as the shop shows it.
    void Fill(const DiamondInfo& info, const std::string& priceText);

    // A copy of the row template under the template's parent, with its scale and rotation, moved
    // down by offsetY from it, with that name; nullptr without a template or its row component.
    static DiamondShopItem* CopyRow(engine::GameObject* base, const std::string& name, float offsetY);

    static void RegisterMessages(engine::MessageTable& t);
};
