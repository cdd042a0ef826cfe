#pragma once
// The diamond shop and the remote settings it carries: switches and offers the game server
// delivers through "/user/loadProductInfo". The switches live in static fields for the run (their
// first-use values below, reset at the run's first load and before each reply is applied); a few
// values live in the settings store from run to run. The shop window's members join this class.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/DiamondInfo.h"
#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "engine/json/date_time.h"
#include "engine/json/record.h"
#include "engine/store/store.h"
#include "foundation/net/JsonOperation.h"
#include "foundation/net/Post.h"

class MessageWindow;

class DiamondShop : public engine::Behaviour {
    ENGINE_COMPONENT(DiamondShop)
public:
    using Request = Brightvale::Runtime::Web::Json::JsonOperation;

    // ---- Records ----
    // One store product or coin pack.
    using DiamondInfo = ::DiamondInfo;

    // Reply of "/user/loadProductInfo"; productList is not read. A null entry is skipped.
    struct ProductInfo {
        struct ProductData {
            int id = 0;
            std::string productId;
            std::string name;
            std::string spriteName;
            int volume = 0;
            int priceJp = 0;
            std::string price;
            std::string descriptionJp;
            std::string description;
            int deleteFlg = 0;
            int categoryId = 0;
            ENGINE_JSON_FIELDS(id, productId, name, spriteName, volume, priceJp, price, descriptionJp, description,
                               deleteFlg, categoryId)
        };
        std::vector<std::optional<ProductData>> productList;
        std::vector<std::optional<ProductData>> othersList;
        std::vector<std::optional<ProductData>> coinList;
        ENGINE_JSON_FIELDS(productList, othersList, coinList)
    };

    // The offer walls, one entry per place. Nothing switches them on.
    enum class TapjoyPlace : int {
        DiamondShop = 0,
        NoLife = 1,
        StageSelect = 2,
        FurnitureShop = 3,
        NormalShop = 4,
        CoinShop = 5
    };
    struct TapjoyAndCAReward {
        bool show = false;
        int caRewardPercentage = 0;
        TapjoyPlace tapjoyPlace = TapjoyPlace::DiamondShop;
    };
    static std::vector<TapjoyAndCAReward> DefaultTapjoyAndCARewardList() {
        std::vector<TapjoyAndCAReward> list;
        for (int place = 0; place <= static_cast<int>(TapjoyPlace::CoinShop); ++place)
            list.push_back({false, 0, static_cast<TapjoyPlace>(place)});
        return list;
    }

    // When the rewarded video is on offer.
    enum class VideoAdsType : int { None = 0, Daily = 1, Start = 2, AnyTime = 3, Max = 4 };

    // ---- Switches of the run ----
    static inline bool RewardDispFlag = false;
    static inline bool RewardTopFlag = false;
    static inline std::vector<TapjoyAndCAReward> TapjoyAndCARewardList = DefaultTapjoyAndCARewardList();
    static inline int ItemPackPriceJp = 240;
    static inline std::string ItemPackPriceEn = "1.99";
    static inline int ItemPackNum = 1;
    static inline std::string ItemPackDesJp = "[s]￥480[/s][-]→[8BFF6EFF]￥240";
    static inline std::string ItemPackDesEn = "[s]＄3.99[/s][-]→[8BFF6EFF]＄1.99";
    static inline bool ItemPackFlag = false;
    static inline bool ItemPackTopFlag = true;
    static inline bool EventButtonActive = false;
    static inline bool WeeklyEventButtonActive = false;
    static inline bool VisitButtonActive = false;
    static inline bool DifficultStageButtonActive = false;
    static inline bool DifficultStageFree = false;
    static inline int ResultFooterAdPercentage = 0;
    static inline int ResultFooterNormalPercentage = 0;
    static inline int ResultFooterAdNum = 0;
    static inline int ResultFooterNormalNum = 0;
    static inline int ResultHeaderPercentage = 0;
    static inline int ResultHeaderNum = 0;
    static inline bool RouletteTwitterFlag = false;
    static inline bool ResultSocialFlag = false;
    static inline bool ResultSocialLineFlag = false;
    static inline bool ResultSocialRandomFlag = false;
    static inline std::string ResultSocial1URL;
    static inline std::string ResultSocial2URL;
    static inline std::string ResultSocial1URLiOS;
    static inline std::string ResultSocial2URLiOS;
    static inline bool SaleFlag = false;
    static inline bool CoinSaleFlag = false;
    static inline VideoAdsType videoAdsType = VideoAdsType::None;
    static inline int VideoAdsDailyDispNum = 1;
    static inline int VideoAdsHeartMaxNum = 1;
    static inline int VideoAdsParcent = 0;
    static inline int AppLovinParcent = 0;
    static constexpr int VideoAdsDefaultPercentage = 100;
    static inline int VideoAdsPercentage = VideoAdsDefaultPercentage;
    static inline bool FacebookFlag = false;
    // The store products.
    static inline std::vector<DiamondInfo> diamondInfoList;
    // The run's first load resets everything before asking.
    static inline bool firstLoad = true;

    // This app's version: entries 112 and 119 carry the highest version that gets the feature.
    static constexpr int AppVersion = Brightvale::Runtime::Web::Json::Post::AppVerCode;

    // ---- Values kept from run to run (settings store) ----
    static inline const std::string AdDispStageKey = "AdDispStageKey";
    static inline const std::string AdUserNoKey = "AdUserNoKey";
    static inline const std::string VideoAdsStartKey = "VideoAdsStartKey";
    static inline const std::string BannerDispKey = "BannerDispKey";
    static inline const std::string BannerNoDispAdUserKey = "BannerNoDispAdUserKey";
    static inline const std::string FirstSaleFlagkey = "FirstSaleFlagkey";
    static inline const std::string FirstSaleTimerKey = "FirstSaleTimerKey";
    static inline const std::string FirstSaleStageKey = "FirstSaleStageKey";
    static constexpr int AdDispStageDefault = 99999;
    static constexpr int AdUserNoDefault = -1;
    static constexpr int FirstSaleTimerDefault = 86400;
    static constexpr int FirstSaleStageDefault = 18;

    // Ads start once the number of normal stages with stars reaches this value - 1.
    static int AdDispStage() { return InRange(AdDispStageKey, AdDispStageDefault, StageCountMax); }
    static void AdDispStage(int value) { SetInRange(AdDispStageKey, value, StageCountMax); }
    // The ad-user number chosen by the server.
    static int AdUserNo() { return engine::Settings::GetInt(AdUserNoKey, AdUserNoDefault); }
    static void AdUserNo(int value) { engine::Settings::SetInt(AdUserNoKey, value); }
    // Stored inverted: on while the key holds 0.
    static bool VideoAdsStart() { return engine::Settings::GetInt(VideoAdsStartKey, 0) == 0; }
    static void VideoAdsStart(bool value) { engine::Settings::SetInt(VideoAdsStartKey, value ? 0 : 1); }
    // Stored inverted; never for a paying player while BannerNoDispAdUser holds.
    static bool BannerDisp();
    static void BannerDisp(bool value) { engine::Settings::SetInt(BannerDispKey, value ? 0 : 1); }
    // The key holds 1 and the player has bought something.
    static bool BannerNoDispAdUser();
    static void BannerNoDispAdUser(bool value) { engine::Settings::SetInt(BannerNoDispAdUserKey, value ? 1 : 0); }
    // The first-purchase sale: on, its length in seconds, and the stage count that offers it (+ 1).
    static bool FirstSaleFlag() { return engine::Settings::GetInt(FirstSaleFlagkey, 0) == 1; }
    static void FirstSaleFlag(bool value) { engine::Settings::SetInt(FirstSaleFlagkey, value ? 1 : 0); }
    static int FirstSaleTimer() { return InRange(FirstSaleTimerKey, FirstSaleTimerDefault, SaleSecondsMax); }
    static void FirstSaleTimer(int value) { SetInRange(FirstSaleTimerKey, value, SaleSecondsMax); }
    static int FirstSaleStage() { return InRange(FirstSaleStageKey, FirstSaleStageDefault, StageCountMax); }
    static void FirstSaleStage(int value) { SetInRange(FirstSaleStageKey, value, StageCountMax); }

    // The stage counts and the sale length come from the server and the settings file: a value
    // outside 0 .. max reads as the default and is not stored, so the arithmetic on them stays in range.
    static constexpr int StageCountMax = 99999;
    static constexpr int SaleSecondsMax = 366 * 86400;
    static int InRange(const std::string& key, int fallback, int max);
    static void SetInRange(const std::string& key, int value, int max);

    // ---- The shop window ----
    // One product of "/Purchase/GetMstProduct".
    struct MstProductDto {
        int id = 0;
        std::string productId;
        int productType = 0;
        int weekday = 0;
        std::optional<engine::json::DateTime> dayStart, dayEnd, start, end;
        int needVer = 0;  // the lowest app version that may show it
        std::string name;
        std::string spriteName;
        int volume = 0;   // diamonds
        int priceJp = 0;  // yen
        std::string price;
        std::string descriptionJp;
        std::string description;
        int deleteFlg = 0;  // 2: on sale
        ENGINE_JSON_FIELDS(id, productId, productType, weekday, dayStart, dayEnd, start, end, needVer, name, spriteName,
                           volume, priceJp, price, descriptionJp, description, deleteFlg)
    };
    struct MstProductJson {
        std::vector<std::optional<MstProductDto>> mstProduct;
        std::optional<engine::json::DateTime> nowTime;
        ENGINE_JSON_FIELDS(mstProduct, nowTime)
    };
    // The shop's own version number for the products' needVer.
    static constexpr int ShopVersion = 105;

    engine::Ref<MessageWindow> messageWindow;
    engine::Ref<engine::GameObject> diamondShopItemBase;
    engine::Ref<engine::GameObject> tapJoyObject;
    float DistanceY = -90.0f;
    engine::Vector3 pos;
    bool createComplete = false;
    // A product-list request is running.
    bool connect = false;
    bool openWindow = false;
    std::function<void()> connectSuccessAction;

    void OnCreate() override;
    // A purchase the store delivered before this shop was on screen (at the title, after a restart)
    // waits for the diamond rows: they are asked for here.
    void OnFirstFrame() override;
    // Shows the shop, asking for the product list (after the store's set-up) while it is empty.
    void OpenOrConnect();
    void Connect() { ConnectSelect(true, nullptr); }
    // One request at a time: while one runs, a call is ignored (the first caller's flag and action win).
    void ConnectSelect(bool openWindow, std::function<void()> connectSuccessAction);
    void Close();
    // Builds the rows once per window.
    void Create();
    void SuccessConnect(Request* request);
    void FailureConnect(Request* request);
    // The products of the reply this version may sell, in list order. Left out, each logged: an
    // entry with an empty or repeated product id or fewer than 1 diamond; skipped silently: one
    // for a later version.
    static std::vector<DiamondInfo> ReadProducts(const MstProductJson& reply);
    // The first product with that id.
    static std::optional<DiamondInfo> GetDiamondInfo(const std::string& productId);
    static int GetPriceNum(const std::string& productId);
    // A delivered purchase waits for the diamond rows: asks for them without showing the window.
    // False when no shop is on screen to ask (its first frame asks then).
    static bool LoadRowsForPurchase();
    static void RegisterMessages(engine::MessageTable& t);

    // ---- Loading ----
    // Asks the game server for the remote settings; the run's first call resets the switches and
    // offers the start-of-run video again.
    static void LoadProductInfo();
    // Resets, then applies the reply's coin packs and its other entries in list order.
    static void SuccessLoadProductInfo(Request* request);
    // The last load's settings, or the defaults, stay.
    static void FailureLoadProductInfo(Request* request) { (void)request; }
    // One entry of othersList; a later entry overrides an earlier one.
    static void ApplyOther(const ProductInfo::ProductData& entry);
    // What a reply (none: a reply that did not read) sets: the reset, the coin packs, the entries.
    static void ApplyProductInfo(const ProductInfo* reply);
    static void InitFlag();
    static void InitTapjoyAndCAReward();

    // ---- Derived settings ----
    // The player is the ad user the server chose.
    static bool AdUserCheck();
    static const std::string& ResultSocialURL() { return ResultSocialLineFlag ? ResultSocial2URL : ResultSocial1URL; }
    static const std::string& ResultSocialURLiOS() {
        return ResultSocialLineFlag ? ResultSocial2URLiOS : ResultSocial1URLiOS;
    }
    // On a Japanese device with the random share mode: LINE with chance 1 in 2.
    static void ResultSocialLineFlagRnadomShuffle();
    // Fewer than 5 lives and the schedule offers a video now.
    static bool VideoAdsCheck();
    // Video ads are on offer.
    static bool VideoAdsActive();
    // After a video: false counts today's video and ends the start-of-run offer.
    static void VideoAdsActive(bool value);

    // Text that reads as a whole number: an optional sign and digits, within int.
    static std::optional<int> ReadWholeNumber(const std::string& text);

private:
    // The switches a load resets, without the settings store.
    static void ResetSwitches();
    ENGINE_STATIC_RESET_MEMBER([] {
        ItemPackPriceJp = 240;
        ItemPackPriceEn = "1.99";
        ItemPackNum = 1;
        ItemPackDesJp = "[s]￥480[/s][-]→[8BFF6EFF]￥240";
        ItemPackDesEn = "[s]＄3.99[/s][-]→[8BFF6EFF]＄1.99";
        ItemPackTopFlag = true;
        SaleFlag = false;
        CoinSaleFlag = false;
        diamondInfoList.clear();
        firstLoad = true;
        // The rest have the same first-use and reset values.
        ResetSwitches();
    });
};
