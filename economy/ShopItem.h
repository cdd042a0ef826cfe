#pragma once
// One row of the item shop or the furniture shop: its catalogue row, buy button and labels, what
// the player owns of it, and the button that places the piece in the room or takes it out.
#include "economy/BuyDiamondButton.h"
#include "economy/BuyDiamondWindow.h"
#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

class CageManager;
class ShopWindow;

class ShopItem : public engine::Behaviour {
    ENGINE_COMPONENT(ShopItem)
public:
    engine::Ref<CageManager> cageManager;  // the dog room; may be empty
    engine::Ref<ShopWindow> shopWindow;
    engine::Ref<BuyDiamondButton> buyDiamondButton;
    BuyDiamondButton::ItemType itemType = BuyDiamondButton::ItemType::ContinueTicket;
    BuyDiamondWindow::Category category = BuyDiamondWindow::Category::None;
    engine::Ref<engine::GameObject> useButton;
    engine::Ref<engine::ui::Sprite> itemSprite;
    engine::Ref<engine::ui::Sprite> lockSprite;
    engine::Ref<engine::ui::Label> priceLabel;
    engine::Ref<engine::ui::Label> descriptionLabel;
    engine::Ref<engine::ui::Label> addNumLabel;
    engine::Ref<engine::ui::Label> useLabel;
    engine::Ref<engine::ui::Label> useButtonLabel;
    engine::Ref<engine::ui::Sprite> useButtonSprite;
    engine::Ref<engine::ui::Label> gradeLabel;
    bool useFlag = false;   // placed in the room
    bool haveFlag = false;  // owned
    bool lockFlag = false;  // cannot be bought yet
    int unlockLevel = 0;

    void OnCreate() override { Init(); }
    void OnFrame() override;

    // Takes the row's catalogue entry: buy button, icon, amount, name. Also when a row is reused.
    void Init();
    // The use button: places the piece (the kind's placed one goes back) or takes it out, as one
    // stored action; the room's picture follows only once it is stored.
    void Click();
    // Kinds that stay in the room: they are only replaced.
    bool NotRemoveItem() const;

    static void RegisterMessages(engine::MessageTable& t);

private:
    engine::Vector2 defaultSize{};
    int catIconSize = 80;
};
