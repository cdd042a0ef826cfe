/*
 * Fills one shop row from a record and passes its buy press on to the coin shop. Rows are made by
 * copying a template, then linked to their shop and filled by the caller; the press uses the
 * record stored by the fill, so a row that was not filled or not linked ignores it.
 */
#include "economy/DiamondShopItem.h"

#include "economy/CoinShop.h"
#include "foundation/core/Global.h"

void DiamondShopItem::BuyCoin() {
    CoinShop* shop = coinShop.get();
    if (diamondInfo && shop) shop->BuyCoin(*diamondInfo);
}

void DiamondShopItem::Fill(const DiamondInfo& info, const std::string& priceText) {
    // Keeps a copy, so a later change of the shop's list does not alter what this row shows or
    // buys.
    diamondInfo = info;
    index = info.index;
    if (auto* sprite = itemSprite.get()) sprite->SetSpriteName(info.itemSpriteName);
    if (auto* sale = saleSprite.get()) sale->gameObject()->SetActive(info.saleFlag);
    if (auto* amount = addNumLabel.get()) amount->SetText("x" + std::to_string(info.num));
    if (auto* price = velueLabel.get()) price->SetText(priceText);
    if (auto* description = descriptionLabel.get()) {
        const std::string& text = Global::country == "JP" ? info.descriptionJP : info.descriptionEN;
        description->SetText(text);
        // An empty description hides its label, and a later fill with text shows it again.
        description->gameObject()->SetActive(!text.empty());
    }
}

DiamondShopItem* DiamondShopItem::CopyRow(engine::GameObject* base, const std::string& name, float offsetY) {
    if (!base) return nullptr;
    engine::Transform* parent = base->transform().parent();
    engine::GameObject* row = engine::Instantiate(base, parent ? parent->gameObject() : nullptr);
    row->name = name;
    row->transform().localScale = base->transform().localScale;
    row->transform().SetLocalRotation(base->transform().localRotation());
    engine::Vector3 at = base->transform().localPosition;
    // The offset is added, so a negative value such as -90 moves the row down.
    at.y += offsetY;
    row->transform().localPosition = at;
    return row->GetComponent<DiamondShopItem>();
}

void DiamondShopItem::RegisterMessages(engine::MessageTable& t) { t.Add("BuyCoin", &DiamondShopItem::BuyCoin); }
