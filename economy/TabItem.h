#pragma once
// One tab of the furniture shop (or, without a tab bar, a category button on the screen): it
// switches the shop to its kind and carries the kind's new-mark.
#include "economy/BuyDiamondWindow.h"
#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

class ShopWindow;

class TabItem : public engine::Behaviour {
    ENGINE_COMPONENT(TabItem)
public:
    engine::Ref<ShopWindow> shopWindow;
    BuyDiamondWindow::Category category = BuyDiamondWindow::Category::None;
    engine::Ref<engine::ui::Sprite> tabSprite;
    engine::Ref<engine::ui::Label> tabLabel;
    engine::Ref<engine::ui::Sprite> newSprite;
    engine::Ref<engine::ui::Label> itemNameLabel;
    bool newFlag = false;

    void OnCreate() override;
    void OnFrame() override;
    void OnClick();

    // The category's name as the code spells it ("Bed"); its number for a kind without one.
    static std::string CategoryName(BuyDiamondWindow::Category category);

    static void RegisterMessages(engine::MessageTable& t);
};
