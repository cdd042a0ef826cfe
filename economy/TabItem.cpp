/*
 * Lets one category button drive a shop window. The tab names its object and looks up its new-mark
 * by category when created, so the category has to be set by then. While running it keeps its own
 * picture and text in step with the category. A click writes the category into the shop, which
 * then rebuilds its rows from it.
 */
#include "economy/TabItem.h"

#include <string>

#include "economy/ShopWindow.h"
#include "foundation/ui/MessageWindow.h"

std::string TabItem::CategoryName(BuyDiamondWindow::Category category) {
    using C = BuyDiamondWindow::Category;
    switch (category) {
        case C::Cat: return "Cat";
        case C::Bed: return "Bed";
        case C::Bowl: return "Bowl";
        case C::Pool: return "Pool";
        case C::Ground: return "Ground";
        case C::Toy: return "Toy";
        case C::Food: return "Food";
        case C::BackGround: return "BackGround";
        case C::Fence: return "Fence";
        case C::Hurdle: return "Hurdle";
        default: return std::to_string(static_cast<int>(category));
    }
}

void TabItem::OnCreate() {
    gameObject()->name = CategoryName(category);
    newFlag = BuyDiamondWindow::GetTabIsNew(static_cast<int>(category));
    if (engine::ui::Sprite* badge = newSprite.get()) badge->gameObject()->SetActive(newFlag);
}

void TabItem::OnFrame() {
    const ShopWindow* shop = shopWindow.get();
    const int c = static_cast<int>(category);
    if (shop && shop->nonTab) {
        if (engine::ui::Label* label = itemNameLabel.get()) label->SetText(BuyDiamondWindow::GetItemName(c));
        return;
    }
    // The call with null supplies the name to compare with, so the sprite is written only when it
    // differs.
    if (engine::ui::Sprite* sprite = tabSprite.get())
        if (sprite->spriteName() != BuyDiamondWindow::SetTabSprite(nullptr, c))
            BuyDiamondWindow::SetTabSprite(sprite, c);
    if (engine::ui::Label* label = tabLabel.get())
        if (label->text() != BuyDiamondWindow::SetTabLabel(nullptr, c)) BuyDiamondWindow::SetTabLabel(label, c);
}

void TabItem::OnClick() {
    ShopWindow* shop = shopWindow.get();
    // A click on the category already chosen rebuilds nothing, but the new-mark below is still
    // cleared.
    if (shop && shop->baseCategory != category) {
        shop->baseCategory = category;
        shop->CreateShopitemList();
    }
    if (newFlag) {
        newFlag = false;
        if (engine::ui::Sprite* badge = newSprite.get()) badge->gameObject()->SetActive(false);
        BuyDiamondWindow::UpdateTabKeyValue(static_cast<int>(category));
    }
    // Opened last, after the rows have been switched to this category.
    if (shop && shop->nonTab)
        if (MessageWindow* window = shop->messageWindow.get()) window->Open();
}

void TabItem::RegisterMessages(engine::MessageTable& t) { t.Add("OnClick", &TabItem::OnClick); }
