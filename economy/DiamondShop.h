#pragma once
// The diamond shop and the remote settings it carries for the run.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "engine/store/store.h"

class DiamondShop : public engine::Behaviour {
    ENGINE_COMPONENT(DiamondShop)
public:
    // Asks the game server for the remote settings.
    static void LoadProductInfo() {}

    // Ads start once the number of normal stages with stars reaches this value - 1; kept in the
    // settings store from run to run.
    static inline const std::string AdDispStageKey = "AdDispStageKey";
    static constexpr int AdDispStageDefault = 99999;
    static int AdDispStage() { return engine::Settings::GetInt(AdDispStageKey, AdDispStageDefault); }
    static void AdDispStage(int value) { engine::Settings::SetInt(AdDispStageKey, value); }

    // Video ads are on offer.
    static bool VideoAdsActive() { return false; }
    static void VideoAdsActive(bool value) { (void)value; }

    // ---- Remote settings read by the header and the no-life window.
    // The first-purchase sale is offered, from this many normal stages with stars (+ 1), for this long.
    static inline bool FirstSaleFlag = false;
    static inline int FirstSaleStage = 0;
    static inline float FirstSaleTimer = 0;
    // Its price texts.
    static inline std::string ItemPackDesJp, ItemPackDesEn;
    // A diamond sale and a coin sale run.
    static inline bool SaleFlag = false;
    static inline bool CoinSaleFlag = false;
    static inline bool EventButtonActive = false;
    static inline bool WeeklyEventButtonActive = false;
    static inline bool VisitButtonActive = false;
    static inline bool DifficultStageButtonActive = false;
    static inline bool DifficultStageFree = false;
    // Which offer-wall entries show, by place (0 the no-life window, 3 the furniture shop, 4 the item shop).
    static inline std::vector<bool> TapjoyAndCARewardList;
    static bool TapjoyAndCAReward(int place) {
        return place >= 0 && place < static_cast<int>(TapjoyAndCARewardList.size()) && TapjoyAndCARewardList[static_cast<size_t>(place)];
    }
    ENGINE_STATIC_RESET_MEMBER([] {
        FirstSaleFlag = false;
        FirstSaleStage = 0;
        FirstSaleTimer = 0;
        ItemPackDesJp.clear();
        ItemPackDesEn.clear();
        SaleFlag = CoinSaleFlag = false;
        EventButtonActive = WeeklyEventButtonActive = VisitButtonActive = false;
        DifficultStageButtonActive = DifficultStageFree = false;
        TapjoyAndCARewardList.clear();
    });

    // Opens the shop, asking the server for the products first when they are not known yet.
    void OpenOrConnect() {}
};
