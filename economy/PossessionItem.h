#pragma once
// One inventory counter of the item shop: the row's icon and how many the player holds.
#include "economy/BuyDiamondButton.h"
#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

class PossessionItem : public engine::Behaviour {
    ENGINE_COMPONENT(PossessionItem)
public:
    BuyDiamondButton::ItemType itemType = BuyDiamondButton::ItemType::ContinueTicket;
    engine::Ref<engine::ui::Sprite> itemSprite;
    engine::Ref<engine::ui::Label> possessionLabel;

    void OnCreate() override;
    void OnFrame() override;

private:
    void UpdateCount();
};
