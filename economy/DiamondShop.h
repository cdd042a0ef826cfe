#pragma once
// The diamond shop and the remote settings it carries for the run.
#include <string>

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

    // Remote settings the stage start reads; the settings reply fills them.
    // A difficult stage spends no life.
    static inline bool DifficultStageFree = false;
    // The share button shows on results; its addresses, and LINE in place of Twitter.
    static inline bool ResultSocialFlag = false;
    static inline bool ResultSocialLineFlag = false;
    static inline bool ResultSocialRandomFlag = false;
    static inline std::string ResultSocialURL;
    ENGINE_STATIC_RESET_MEMBER([] {
        DifficultStageFree = false;
        ResultSocialFlag = false;
        ResultSocialLineFlag = false;
        ResultSocialRandomFlag = false;
        ResultSocialURL.clear();
    });
    // On a Japanese device with ResultSocialRandomFlag, LINE or Twitter at even chance.
    static void ResultSocialLineFlagRnadomShuffle() {}
    // The player counts as an ad user.
    static bool AdUserCheck() { return false; }

    // Video ads are on offer.
    static bool VideoAdsActive() { return false; }
    static void VideoAdsActive(bool value) { (void)value; }
};
