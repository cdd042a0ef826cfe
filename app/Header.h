#pragma once
// The status bar of the stage map ("StageSelect000") and of the dog room ("Cage"): lives and the
// time to the next life, diamonds with their count-down, coins, dogs, the first-purchase sale and
// the buttons to the shops, the other screen, events, visits, the difficult mode and help.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/static_reset.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

class BuyDiamondButton;
class DiamondShop;
class EventRankingManager;
class HelpManager;
class MessageWindow;
class NoLifeWindow;
class TouchMessage;
class WeeklyEventRankingManager;
namespace Brivo::Android::Analytics {
class AnalyticsButton;
}

class Header : public engine::Behaviour {
    ENGINE_COMPONENT(Header)
public:
    using Label = engine::ui::Label;
    using Sprite = engine::ui::Sprite;
    using Object = engine::Ref<engine::GameObject>;

    // Requests from other screens to open an event window on arrival; one-shot.
    static inline bool EventWindowStartOpen = false;
    static inline bool WeeklyEventWindowStartOpen = false;
    ENGINE_STATIC_RESET_MEMBER([] { EventWindowStartOpen = WeeklyEventWindowStartOpen = false; });
    // 1: the room's header objects are hidden.
    static inline const std::string HideHeaderFlagKey = "HideHeaderFlagKey";
    static bool HideHeaderFlag();
    static void HideHeaderFlag(bool value);
    // A full bar for the label: regeneration may stack lives above it.
    static constexpr int FullLifeLabel = 5;
    // The difficult mode unlocks at this level for new users.
    static constexpr int DifficultLevel = 18;

    // ---- Scene fields.
    engine::Ref<Label> timerLabel, heartLabel;
    engine::Ref<BuyDiamondButton> lifePointBuyButton;
    engine::Ref<MessageWindow> shopWindow, coinShopWindow, furnitureShopWindow, saleWindow;
    engine::Ref<DiamondShop> diamondShopWindow;
    Object furnitureHelpObject, furnitureShopTapJoyObject, normalShopTapJoyObject;
    engine::Ref<Label> startersalePriceLabel, startersaleTimerLabel, startersaleTimerLabel2;
    Object saleButton;
    engine::Vector3 salePosStageSelectNormal, salePosCageNormal, salePosCageUnderRoulette;
    engine::Ref<Label> diamondNum, diamondNumDummy;
    engine::Ref<Sprite> saleSprite, coinSaleSprite;
    engine::Ref<Label> coinNum, catNum;
    Object catHousePanel;
    engine::Ref<Sprite> fingerSprite;
    Object sceneMoveButton;
    engine::Ref<Sprite> sceneMoveButtonSprite;
    engine::Ref<Brivo::Android::Analytics::AnalyticsButton> sceneMoveAnalyticsButton;
    engine::Ref<TouchMessage> SceneMoveButtonMessage;
    Object shopButton, furnitureShopButton, coinButton;
    engine::Vector3 coinButtonPos;
    engine::Ref<HelpManager> helpManager, catHelpManager;
    Object helpButton, catHelpButton;
    engine::Ref<NoLifeWindow> noLifeWindow;
    Object visitButton, visitReturnButton, strokeRankingButton, screenShotButton, achieveButton;
    Object eventSwitchButton, eventButton, weeklyEventButton, eventMapBackButton;
    engine::Ref<Label> eventMapBackButtonLabel;
    engine::Ref<EventRankingManager> eventRankingManager;
    engine::Ref<WeeklyEventRankingManager> weeklyEventRankingManager;
    std::vector<Object> hideHeaderObjectList;
    engine::Ref<MessageWindow> levelShortageWindow;
    Object difficultButton;
    engine::Ref<Sprite> difficultButtonLevelLockSprite, difficultButtonSprite;
    Object difficultBaloon;
    engine::Ref<Label> difficultBaloonLabel;
    Object difficultFree;

    // ---- State.
    bool saleWindowOpenFlag = false;
    bool helpDispFlag = true;
    // Diamonds reserved for the items chosen before a stage, and the part already counted down.
    int diamondDummy = 0;
    int diamondDummyNow = 0;

    // ---- Button handlers.
    void OpenLifePointBuyWindow();
    void OpenShopWindow();
    void OpenCoinShopWindow();
    void OpenDiamondShopWindow();
    void OpenFurnitureShopWindow();
    void SetHideHeaderObject();
    void SetRankingToStage();
    void OpenEventWindow();
    void OpenWeeklyEventWindow();
    void CheckLevel(const std::string& level);
    bool CheckLevel(int level, bool window);
    void PlaySpecialAd(const std::string& index);
    void SetDifficultWorld();
    void UpdateShop() {}
    void InitLife() {}

    // ---- Steps.
    void InitSceneObject();
    void InitDifficultButton(bool room);
    void InitHideHeaderObject();
    void UpdateLife(Label* timer);
    void UpdateDiamond();
    void UpdateCatNum();
    void UpdateEventWindow();
    void UpdateWeeklyEventWindow();
    void UpdateDifficultButton();

    // The life timer as minutes ":" seconds; the sale timer as hours ":" minutes ":" seconds, the
    // hours not wrapped.
    static std::string LifeTimerText(float seconds);
    static std::string SaleTimerText(float seconds);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    static void RegisterMessages(engine::MessageTable& t);
};
