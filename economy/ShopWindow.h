#pragma once
// The item shop and the furniture shop: one window lists catalogue rows, for the item shop a fixed
// set with inventory counters and the store's item pack, for the furniture shop the dogs or the
// four grades of one kind per tab. It decides what each row shows and which rows are locked.
#include <vector>

#include "economy/BuyDiamondButton.h"
#include "economy/BuyDiamondWindow.h"
#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"

class MessageWindow;
class PossessionItem;
class ShopItem;
class TabItem;

class ShopWindow : public engine::Behaviour {
    ENGINE_COMPONENT(ShopWindow)
public:
    engine::Ref<MessageWindow> messageWindow;
    BuyDiamondWindow::Category baseCategory = BuyDiamondWindow::Category::None;
    std::vector<BuyDiamondButton::ItemType> itemTypeList;
    std::vector<BuyDiamondWindow::Category> tabCategoryList;
    engine::Ref<ShopItem> shopItemBase;
    engine::Ref<ShopItem> itemPack;
    engine::Ref<PossessionItem> possessionItemBase;
    engine::Ref<TabItem> tabItemBase;
    engine::Ref<engine::GameObject> tabItemObject;
    engine::Ref<engine::ui::Panel> draggablePanel;
    engine::Ref<MessageWindow> buySuccessWindow;
    std::vector<engine::Ref<ShopItem>> shopItemList;
    std::vector<engine::Ref<TabItem>> tabItemList;
    engine::Ref<engine::ui::Label> haveItemLabel;
    engine::Ref<engine::ui::Sprite> haveItemSprite;
    bool nonTab = false;
    float itemDistanceY = 92;
    float possessionDistanceX = 90;
    float tabDistanceX = 104;

    void OnCreate() override;
    void OnActivate() override;

    // Builds the rows and tabs of baseCategory, or refreshes the ones made before.
    void CreateShopitemList();
    // The rows from the template's place downwards, itemDistanceY apart.
    void SetShopItemPosition();
    // Owned, placed and locked state of one row. lockFlag is shared by the rows of one build: a row
    // below its level, or the first one not owned, locks every later row.
    void CheckHaveItem(ShopItem* shopItemCopy, bool& lockFlag);
    void OpenBuySuccessWindow();
    // A dog was bought: the room reloads with the dog list open.
    void CheckBuyCat();

    static void RegisterMessages(engine::MessageTable& t);

private:
    // The inventory heading and the item-pack row.
    void InitHeadingAndItemPack();
    engine::Vector3 RowPosition(int step) const;

    bool create = false;
};
