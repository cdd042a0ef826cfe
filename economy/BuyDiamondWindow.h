#pragma once
// The buy window: the dialog through which diamonds or coins are spent on one catalogue row, the
// item-transaction report every part of the game sends, and the one grant routine through which
// every reward reaches the save record.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "foundation/core/CallMethod.h"
#include "foundation/ui/MessageWindow.h"
#include "storage/ORMAccess.h"

class BuyDiamondWindow : public engine::Behaviour {
    ENGINE_COMPONENT(BuyDiamondWindow)
public:
    // The kind of an item, reward, price or report; also inside the game server's records. The
    // owned kinds 41..50 are the ORMAccess::CategoryType values plus 40.
    enum class Category : int {
        None = -1,
        AdFree = 0,
        Coin = 1,
        Cash = 2,
        ContinueTicket = 3,
        GachaTicket = 4,
        LifeUp = 5,
        Hammer = 11,
        Rainbow = 12,
        LifeLimitPlus = 13,
        Slow = 14,
        Bomb = 15,
        Cross = 16,
        StagePlayUnlock = 17,
        CatCapacity = 18,
        BabyCatCapacity = 19,
        ItemPack = 20,
        Diamond = 21,
        Diamond_2 = 22,
        Diamond_3 = 23,
        Diamond_4 = 24,
        Diamond_5 = 25,
        Diamond_6 = 26,
        StageUnlock = 31,
        DifficultStageUnlock = 32,
        EventContinueTicket = 33,
        Badge = 34,
        MovePlus = 35,
        Shuffle = 36,
        Skill = 37,
        SkillUnlock = 38,
        Cat = 41,
        Bed = 42,
        Bowl = 43,
        Pool = 44,
        Ground = 45,
        Toy = 46,
        Food = 47,
        BackGround = 48,
        Fence = 49,
        Hurdle = 50,
        FurnitureMax = 69,
        CouplingShortening = 71,
        Sale = 85,
        CoinPack1 = 10001,
        CoinPack2 = 10002,
        CoinPack3 = 10003,
        CoinPack4 = 10004,
        CoinPack5 = 10005,
        CoinPack6 = 10006,
    };
    // The transaction kind of a report.
    enum class ItemId : int { Buy = 0, Use = 1, Get = 2, Roulette = 3, BuyCoin = 4 };

    static constexpr int BuyCatMax = 7;
    static constexpr int Infinite = 9999999;
    // Dog breeds a grant may name.
    static constexpr int CatBreedMax = 31;

    // ---- Scene fields; the buy button fills the texts, price, currency, flags and success list.
    engine::Ref<engine::ui::Label> title;
    std::string titleJp;
    std::string titleEn;
    int itemNo = -1;
    engine::Ref<engine::ui::Sprite> itemSprite;
    engine::Ref<engine::ui::Label> text;
    std::string textJp;
    std::string textEn;
    engine::Ref<engine::ui::Label> text2;
    engine::Ref<engine::ui::Label> diamondText;
    int itemPrise = 0;
    int currency = 0;  // BuyDiamondButton::CurrencyType
    engine::Ref<engine::GameObject> plusButton;
    engine::Ref<engine::GameObject> coinButton;
    std::vector<CallMethod> buySccessMethodList;
    std::vector<CallMethod> buyCloseMethodList;
    engine::Ref<MessageWindow> window;
    bool directFlag = false;
    bool faceBookFlag = false;
    engine::Ref<engine::GameObject> faceBookButton;
    engine::Ref<engine::GameObject> lineButton;
    engine::Ref<engine::GameObject> yesButton;
    engine::Ref<engine::ui::Label> facebookButtonLabel;

    // ---- Lifecycle.
    void OnCreate() override { InitBuy(); }
    void OnFrame() override { UpdateFacebookButtonLabel(); }

    // ---- The dialog.
    void Open();
    void InitBuy();
    void OnClick();
    void Close();
    void SetyesButtonPosDefault();
    void UpdateFacebookButtonLabel();

    // ---- Spending. The payment, its success list and a save are one stored action: when the
    // save cannot be committed, or the credit call finds no receiver, nothing is spent.
    void BuyStart();
    void BuyStartDirectDiamond();
    static bool CheckCurrencyNum(int currency, int itemPrise);

    // ---- The item-transaction report ("/history/insertUserItems"); inside a stored action it
    // leaves once the action is committed. The answer is ignored.
    static void SendUserItemsData(int itemCategory, int itemId, int stageNumber, int itemNum, int itemBefore,
                                  int itemAfter, int diamondValue, int diamondBefore, int diamondAfter);

    // ---- Grants.
    // Brings one reward into the save record and saves, as one stored action. The new counter
    // value, or 0.
    static int GetItem(int category, int itemId, int itemNum, int scale, bool reloadScene);
    // GetItem brings something of this category into the record (counters, stage unlocks, owned
    // things, the coin packs the list holds).
    static bool Grantable(int category);
    static int GetItemNum(int category);
    static int GetItemType(int category);
    static std::string GetItemPost(int category);
    static std::string GetItemSpriteName(int category, int itemId);
    static std::string GetShopItemSpriteName(int category, int itemId);
    // The furniture shop icon on the sprite; empty (sprite untouched) outside the kind's grades.
    static std::string GetItemSpriteName(engine::ui::Sprite* sprite, int itemId, int category);
    static std::string SetSpriteName(engine::ui::Sprite* sprite, int category, int itemId);
    static std::string GetItemNameCity(int category, int itemNo);
    static void NotSupport(engine::ui::Sprite* icon, engine::ui::Label* name);

    // SaveData::Credit, the rule of every grant; the new value.
    static int Credit(int& counter, long long add);
    // The counter grants of the record shared by purchases and rewards: adds num to the
    // category's counter (the life limit also to the lives) and gives the new value; nothing for
    // another category. Purchases (purchase) also raise the slow blocks and the two capacities.
    static std::optional<int> CreditCounter(int category, long long num, bool purchase);
    // An owned dog or furniture piece as a new Waiting row, numbered after the rows of its kind and
    // number, reported to the game server once stored. The identity given, or -1 when nothing
    // was inserted (number out of range, no database, a failed write).
    static int GrantOwned(ORMAccess::CategoryType kind, int itemNo, int scale);
    // 1 + the largest identity among the rows of that kind and number; 0 for none or a number out
    // of range.
    static int NextIdentityNo(ORMAccess::CategoryType kind, int itemNo);

    // ---- The furniture shop's tabs (kinds 41..50; other categories get empty texts).
    // The new-marks are stored under FurnitureShopTabKey + the category number.
    static constexpr const char* FurnitureShopTabKey = "FurnitureShopTabKey";
    // The current mark of each kind: a tab is new while its stored value is below it.
    static constexpr int NewCat = 0, NewBed = 0, NewBowl = 0, NewPool = 0, NewGround = 0, NewFood = 0,
                         NewBackGround = 0, NewFence = 0, NewHurdle = 0, NewToy = 0;
    // Sets and gives the tab picture of the kind.
    static std::string SetTabSprite(engine::ui::Sprite* sprite, int category);
    // Sets and gives the tab caption of the kind, by the button language.
    static std::string SetTabLabel(engine::ui::Label* label, int category);
    // The kind's name, by the button language.
    static std::string GetItemName(int category);
    static int GetTabNewValue(int category);
    static int GetTabKeyValue(int category);
    static bool GetTabIsNew(int category);
    static void UpdateTabKeyValue(int category);

    static void RegisterMessages(engine::MessageTable& t);

private:
    // The dialog is closing after a purchase: a second confirm must not buy again.
    bool Closing();
    // The row is one that AddItem credits; logged when not.
    bool Sellable() const;
    // A breeding shortening with no breeding running would buy nothing: refused before any payment.
    bool NothingToShorten() const;
    void FillLabels();
    // Takes the price and runs the lists, as one stored action; false when nothing was spent.
    bool Spend(bool playSound);
    // The plus or coin button's messages, as its tap sends them.
    static void SendTouchMessages(engine::GameObject* button);

    engine::Vector3 yesButtonPosDefault{};
    engine::Vector3 pos{};
    // A purchase went through since the last Open().
    bool purchased = false;
};
