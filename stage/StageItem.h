#pragma once
// One pre-stage item slot of the ready window: the owned count, or the price while none is owned,
// the lock and the check mark of a chosen item.
#include "economy/BuyDiamondButton.h"
#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

class StageItem : public engine::Behaviour {
    ENGINE_COMPONENT(StageItem)
public:
    // ---- Scene fields.
    BuyDiamondButton::ItemType itemType = BuyDiamondButton::ItemType::Max;
    engine::Ref<BuyDiamondButton> buyButton;
    engine::Ref<engine::ui::Label> numLabel;
    engine::Ref<engine::ui::Sprite> itemSprite;
    engine::Ref<engine::ui::Sprite> lockSprite;
    // Shown while the item is chosen.
    engine::Ref<engine::ui::Sprite> checkSprite;
    engine::Ref<engine::GameObject> price;
    engine::Ref<engine::ui::Label> priceLabel;
    // Cleared when the stage starts, so the counts stand still while the scene changes.
    bool update = true;

    // What the player owns of the item type; 0 for a type without a counter here.
    static int OwnedCount(BuyDiamondButton::ItemType itemType);

    void OnFrame() override;
};
