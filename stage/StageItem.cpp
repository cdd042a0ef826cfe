/*
 * Refreshes one item slot each frame from the save, so a purchase shows without a call from
 * elsewhere. OwnedCount picks the counter, and OnFrame shows either that count or the price.
 */
#include "stage/StageItem.h"

#include <string>

#include "storage/SaveData.h"

int StageItem::OwnedCount(BuyDiamondButton::ItemType itemType) {
    using T = BuyDiamondButton::ItemType;
    const SaveData* save = SaveData::instance.get();
    if (!save) return 0;
    const SaveData::Data& d = save->data;
    switch (itemType) {
        // An item and its One variant draw on the same counter.
        case T::Rainbow:
        case T::RainbowOne: return d.rainbowPoint;
        case T::Slow:
        case T::SlowOne: return d.slowPoint;
        case T::Bomb:
        case T::BombOne: return d.bombPoint;
        case T::Cross:
        case T::CrossOne: return d.crossPoint;
        case T::MovePlus: return d.movePlus;
        default: return 0;
    }
}

void StageItem::OnFrame() {
    // Max, the field's default, marks a slot with no item.
    if (!update || itemType == BuyDiamondButton::ItemType::Max) return;
    const int count = OwnedCount(itemType);
    const bool locked = lockSprite && lockSprite->gameObject()->activeSelf();
    // The price tag is the exact opposite of this: a locked Bomb slot with 3 owned shows its
    // price, a locked MovePlus slot with 3 shows "x3".
    const bool countShown = count > 0 && (!locked || itemType == BuyDiamondButton::ItemType::MovePlus);
    if (engine::ui::Label* label = numLabel.get()) {
        label->SetText("x" + std::to_string(count));
        label->gameObject()->SetActive(countShown);
    }
    if (engine::GameObject* tag = price.get()) tag->SetActive(!countShown);
    if (engine::ui::Label* label = priceLabel.get())
        label->SetText("x" + std::to_string(BuyDiamondButton::GetPriceButton(static_cast<int>(itemType))));
}
