#pragma once
// The timed sale of the dog room and the stage-select screen: it asks the game server for the sale
// definitions, picks the first one whose version, screen, history and player conditions fit, shows
// its button with a countdown, opens its window by itself the first time a forcing sale is shown,
// and sells its bundle for diamonds or through a store product. Showings, openings and purchases
// are kept in the sale's history row (category Sale), whose countdown columns the sale timers of
// the save state write.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/BuyDiamondWindow.h"
#include "economy/Mst_Sale.h"
#include "engine/core/engine.h"
#include "engine/json/date_time.h"
#include "engine/json/record.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "storage/SaveData.h"
#include "storage/Tbl_User_Item.h"

class BuyDiamondButton;
class DiamondShop;
class MessageWindow;
namespace Brightvale::Runtime::Web::Json {
class JsonOperation;
}

class SaleManager : public engine::Behaviour {
    ENGINE_COMPONENT(SaleManager)
public:
    // The reply of "/user/loadMstSale2".
    struct MstSaleList {
        std::vector<Mst_Sale> mstSaleList;
        engine::json::DateTime insertTime;  // when the server registered this player
        engine::json::DateTime nowTime;     // the server's clock
        ENGINE_JSON_FIELDS(mstSaleList, insertTime, nowTime)
    };
    // One piece of a bundle.
    struct ItemInfo {
        BuyDiamondWindow::Category category = BuyDiamondWindow::Category::None;
        int itemNo = 0;
        int itemNum = 0;
        friend bool operator==(const ItemInfo&, const ItemInfo&) = default;
    };
    enum class ConditionsType : int {
        LoginNum1 = 1,
        LoginNum2 = 2,
        LoginNum3 = 3,
        UserLevel = 4,
        StageNo = 5,
        NotPurchase = 6,
        OnePurchase = 7,
        MorePurchase = 8,
        JPOnly = 9,
        NotJPOnly = 10,
        NotExtension = 11,
        Extension = 12,
        AnimalCapacity = 13,
        PlayTime = 14,
        Max = 99,
    };

    static constexpr float SpriteMinPosY = 120.0f;
    static constexpr float NameTwoPosY = 17.5f;
    // The highest need_ver this client shows.
    static constexpr int ClientVersion = 105;

    // ---- Scene fields ----
    engine::Ref<MessageWindow> messageWindow;
    engine::Ref<MessageWindow> successWindow;
    engine::Ref<engine::GameObject> saleButton;
    engine::Ref<engine::ui::Label> restTimeButtonLabel;
    engine::Ref<BuyDiamondWindow> buyDiamondWindow;
    engine::Ref<BuyDiamondButton> buyDiamondButtonDummy;
    engine::Ref<engine::ui::Label> titleLabel;
    std::vector<engine::Ref<engine::ui::Sprite>> spriteList;
    std::vector<engine::Ref<engine::ui::Label>> nameList;
    std::vector<engine::Ref<engine::ui::Label>> numList;
    engine::Ref<engine::ui::Label> beforeLabel;
    engine::Ref<engine::ui::Label> afterLabel;
    engine::Ref<engine::ui::Label> offLabel;
    engine::Ref<engine::ui::Label> restTimeLabel;
    engine::Ref<engine::ui::Label> dateLabel;
    engine::Ref<engine::ui::Label> successTitleLabel;
    engine::Ref<DiamondShop> diamondShop;
    engine::Ref<engine::GameObject> priceObject;
    engine::Ref<engine::GameObject> purchaseObject;
    engine::Ref<engine::GameObject> timeObject;
    engine::Ref<engine::ui::Sprite> diamondSprite;
    engine::Ref<engine::ui::Label> description;
    engine::Ref<engine::ui::Label> diamondNum;
    engine::Ref<engine::ui::Label> diamondPrice;

    // ---- State ----
    std::optional<Mst_Sale> sale;
    std::vector<ItemInfo> itemInfoList;
    std::vector<Tbl_User_Item> userSaleList;
    // The chosen sale's countdown, by id: the entry itself lives in the save state's list.
    std::optional<int> saleRestTime;
    double restTime = 0;
    int money = 0;
    bool dialogOpen = false;
    int saleTimeTemp = 0;
    int identityNo = 0;
    bool first = false;
    std::string productId;
    bool isPurchase = false;
    // The chosen sale was bought on this screen: Buy does nothing until the next Check.
    bool bought = false;

    // ---- Lifecycle ----
    void OnFirstFrame() override;
    void OnFrame() override;

    // ---- The sale list ----
    void LoadMstSaleList();
    void LoadMstSaleListSuccess(Brightvale::Runtime::Web::Json::JsonOperation* reply);
    static void LoadMstSaleListFailed(Brightvale::Runtime::Web::Json::JsonOperation* reply) { (void)reply; }
    // The reply's record (none: it did not read).
    void ApplyMstSaleList(const MstSaleList* reply);

    // ---- Choosing ----
    void Check();
    bool CheckConditions(int condition, int conditionNum, int loopDay, int loopNum);
    // Whole days from the player's registration to the server's clock.
    static int RegisteredDays();
    // The pieces of item_info a purchase can grant, in order; unusable ones are logged and left out.
    static std::vector<ItemInfo> ParseItemInfo(const std::string& itemInfo, int saleId);
    // floor((1 - after / before) * 100) in single precision; 0 below a price of 1.
    static int OffPercent(int before, int after);
    // "HH:mm:ss" under a day, else the whole days and "日" or "Day".
    static std::string RestTimeText(double seconds, bool japanese);

    // ---- History ----
    bool GetUserSaleBuy(int id) const;
    int GetUserSaleTime(int id) const;
    int GetUserSaleLoopNum(int id) const;
    bool GetUserSaleFirst(int id) const;
    static bool TryPerceInt(const std::string& text, int& value);
    // The Sale rows, ascending item_id; empty without a user database.
    static std::vector<Tbl_User_Item> LoadUserSaleList();
    void SaveUserSale(int id, bool buy, bool button, bool dialog, int saleTime);
    // The row write of SaveUserSale, for a sale bought without its window (a delivery after a
    // restart or on another screen).
    static void WriteUserSale(int id, int identity, int price, int sceneNo, bool buy, bool button, bool dialog,
                              int saleTime);

    // ---- Showing ----
    void SetSaleButton(bool active);
    void OpenSale();
    void CloseSale();
    void CheckDialog();
    void SaveCheck(int saleTime);
    void UpdateRestTime();
    void UpdateSpriteAndLabel();
    void UpdatePurchase();
    static int GetSceneNo();

    // ---- Buying ----
    void Buy();
    void SetProduct(const std::string& productId);
    void CheckProduct(std::function<void()> onLoaded);
    void ConnectSuccess();
    void Purchase();
    void BuyDiamond();

    // ---- A store-priced sale's part of the purchase ----
    // What a started purchase carries for the sale: its id, repetition, price and bundle.
    static std::string PurchaseExtra(int id, int identity, int price, const std::string& itemInfo);
    // Grants the bundle, marks the sale bought, ends its timer and saves, inside the purchase's
    // save scope; false (the purchase stays pending) when the addition does not read or a grant
    // failed.
    static bool GrantPurchaseExtra(const std::string& productId, const std::string& extra);
    // Makes GrantPurchaseExtra the main manager's purchase addition; the run's sale timers call it.
    static void RegisterPurchaseGrant();

    static void RegisterMessages(engine::MessageTable& t);

private:
    static std::string LowerAscii(std::string text);
    // Grants each piece through the catalogue button; the first three categories for the report.
    static bool GrantItems(BuyDiamondButton* button, const std::vector<ItemInfo>& items, int categories[3]);
    // The purchase is stored: the window shows it and Buy rests.
    void ShowBought();
    bool Passes(const Mst_Sale& row);
};
