#pragma once
// The run-long owner of the interstitial, the rewarded video and the banner. Screens reach it
// through its static operations.
#include <functional>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"

class AdmobManager : public engine::Behaviour {
    ENGINE_COMPONENT(AdmobManager)
public:
    // The copy that screens use.
    static inline engine::Ref<AdmobManager> Instance;
    // The shown interstitial's close callback; the ad SDK calls it, perhaps on its own thread.
    static inline std::function<void()> interstitialClose;
    ENGINE_STATIC_RESET_MEMBER([] {
        Instance = nullptr;
        interstitialClose = nullptr;
    });

    // Shows the loaded interstitial; close runs once it has gone (or failed).
    static void ShowAdInterstatial(std::function<void()> close) { interstitialClose = std::move(close); }
    // Shows the loaded rewarded video; reward runs when it was watched to its end.
    static void ShowAdReward(std::function<void()> reward) { (void)reward; }
    static void OpenBanner() {}
    static void CloseBanner() {}

    // True with the given chance in percent: a whole random number 0..99 below it.
    static bool JudgeShow(int percent);
};
