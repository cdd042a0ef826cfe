/*
 * Fills a shop counter's icon and object name from the BuyDiamondButton row of its item type, then
 * polls the held count each frame.
 */
#include "economy/PossessionItem.h"

#include <string>

void PossessionItem::OnCreate() {
    const BuyDiamondButton::Item* item = BuyDiamondButton::Row(static_cast<int>(itemType));
    if (!item) return;
    if (engine::ui::Sprite* sprite = itemSprite.get()) {
        BuyDiamondButton::SetAtlas(*item, sprite);
        sprite->SetSpriteName(item->itemSpriteName);
    }
    gameObject()->name = item->titleEN;
    UpdateCount();
}

void PossessionItem::OnFrame() { UpdateCount(); }

void PossessionItem::UpdateCount() {
    engine::ui::Label* label = possessionLabel.get();
    if (!label) return;
    std::string text = "x" + std::to_string(BuyDiamondButton::GetItemPossession(static_cast<int>(itemType)));
    // Compared first, so an unchanged count does not set the label again each frame.
    if (label->text() != text) label->SetText(std::move(text));
}
