#pragma once
// The catalogue of everything bought with diamonds or coins, and the buy button that offers one of
// its rows: a tap fills the buy window from the row and opens it (or buys at once), and a
// successful purchase comes back here to be credited and reported.
#include <string>
#include <vector>

#include "economy/BuyDiamondWindow.h"
#include "engine/core/engine.h"
#include "engine/ui/sprite.h"
#include "foundation/core/CallMethod.h"
#include "storage/Mst_Skill.h"
#include "storage/Tbl_User_Item.h"

class BuyDiamondButton : public engine::Behaviour {
    ENGINE_COMPONENT(BuyDiamondButton)
public:
    enum class CurrencyType : int { Diamond = 0, Coin = 1 };

    // The catalogue rows; Max is itself a row (a placeholder that credits nothing).
    enum class ItemType : int {
        ContinueTicket = 0,
        LifeUp = 1,
        Hammer = 2,
        Rainbow = 3,
        LifeLimitPlus = 4,
        Slow = 5,
        Bomb = 6,
        Cross = 7,
        StagePlayUnlock = 8,
        EventContinueTicket = 9,
        HammerOne = 10,
        RainbowOne = 11,
        SlowOne = 12,
        BombOne = 13,
        CrossOne = 14,
        MovePlus = 15,
        Shuffle = 16,
        Skill = 17,
        CatCapacity2 = 18,
        CatCapacity3,
        CatCapacity4,
        CatCapacity5,
        CatCapacity6,
        CatCapacity7,
        CatCapacity8,
        CatCapacity9,
        CatCapacity10,
        CatCapacity11,
        CatCapacity12 = 28,
        BabyCapacity = 29,
        CouplingShortening = 30,
        Cat1 = 31,
        Cat2,
        Cat3,
        Cat4,
        Cat5,
        Cat6,
        Cat7 = 37,
        Bed1 = 38,
        Bed2,
        Bed3,
        Bed4,
        Bowl1 = 42,
        Bowl2,
        Bowl3,
        Bowl4,
        Pool1 = 46,
        Pool2,
        Pool3,
        Pool4,
        Ground1 = 50,
        Ground2,
        Ground3,
        Ground4,
        Food1 = 54,
        Food2,
        Food3,
        Food4,
        BackGround1 = 58,
        BackGround2,
        BackGround3,
        BackGround4,
        Fence1 = 62,
        Fence2,
        Fence3,
        Fence4,
        Hurdle1 = 66,
        Hurdle2,
        Hurdle3,
        Hurdle4,
        Toy1 = 70,
        Toy2,
        Toy3,
        Toy4,
        Max = 74,
    };
    static constexpr int ItemTypeCount = 75;

    // One catalogue row.
    struct Item {
        std::string titleJP;
        std::string titleEN;
        std::string textJP;
        std::string textEN;
        std::string itemSpriteName;  // empty for the dogs: their icon comes from the dog atlas
        std::string itemAtlasName;   // "Shop" for furniture
        CurrencyType currency = CurrencyType::Diamond;
        int itemPrice = 0;
        int addNum = 0;       // amount; the breed for a dog, the grade for furniture
        int unlockLevel = 0;  // player level a dog needs
        BuyDiamondWindow::Category category = BuyDiamondWindow::Category::None;
    };

    // The catalogue, in row order, built once.
    static const std::vector<Item>& itemList();
    // The row, or nothing (logged) for a number outside 0..74.
    static const Item* Row(int itemType);

    // ---- Scene fields.
    ItemType itemType = ItemType::ContinueTicket;
    engine::Ref<BuyDiamondWindow> buyDiamondWindow;
    bool onClickFlag = true;
    bool directFlag = false;
    bool immediateFlag = false;
    bool faceBookFlag = false;
    std::vector<CallMethod> buySccessMethodList;

    // ---- Catalogue accessors (a row outside 0..74 costs 0 and has empty texts).
    static int GetPrice(int itemType);
    static int GetPriceButton(int itemType) { return GetPrice(itemType); }
    // "ダイヤ10個と交換" / "10 Diamond", by the button language.
    static std::string GetPriceButtonText(int itemType, CurrencyType currency);
    static std::string GetDescriptionText(int itemType);
    static std::string GetDescriptionTextNonNewLine(int itemType);
    // What the player holds of the row's item; -1 for the rows not counted here.
    static int GetItemPossession(int itemType);
    // The row a purchase is reported under: a continue ticket bought in an event play is reported
    // as the event ticket.
    static int GetItemType(int itemType);
    static void SetAtlas(const Item& item, engine::ui::Sprite* sprite);

    // ---- The button.
    void OnClick();
    void OpenBuyWindow();

    // ---- After a successful purchase (first entry of the window's success list).
    // Credits and reports the button's row, then saves, all as one stored action.
    void BuySccessItem();
    void BuySccessItem(int itemType);
    // Credits one purchase of a category; saves nothing. The new counter value, or -1.
    int AddItem(BuyDiamondWindow::Category category, int addNum);
    // AddItem credits this category (the buy window refuses the others before taking any currency).
    static bool Creditable(BuyDiamondWindow::Category category);
    void BuySuccessCoupling(int itemNo);
    void BuySuccessSkill(const Mst_Skill& skill, const Tbl_User_Item& item, int stateNo, bool reset,
                         BuyDiamondWindow::ItemId itemId);

    static void RegisterMessages(engine::MessageTable& t);
};
