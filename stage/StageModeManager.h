#pragma once
// The play scene's controller: a stage's flow from start to result. Its data model is here; the
// stage start is StageModeManager_Start.cpp.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/BuyDiamondButton.h"
#include "economy/BuyDiamondWindow.h"
#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "engine/input/collider.h"
#include "engine/media/particle_system.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "foundation/core/CallMethod.h"
#include "foundation/ui/BreathMove.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/TouchMessage.h"
#include "pets/CatManager.h"
#include "services/ads/BannerAdBalance.h"
#include "services/social/NormalTweetButton.h"
#include "stage/GameManager.h"
#include "stage/TimeGauge.h"
#include "storage/Mst_Cat.h"
#include "storage/Mst_Skill.h"
#include "storage/Mst_Stage_Coin.h"
#include "storage/ORMAccess.h"

class Block;
class Tutorial;
class TalkEvent;
class LevelUpManager;
class LevelMeter;
class StarManager;
class UnlockManager;

class StageModeManager : public GameManager {
    ENGINE_COMPONENT(StageModeManager)
public:
    struct SpecialCat {
        int catNo = 0;                 // Mst_Cat.id
        bool continueCatFlag = false;  // offered with the continue offer, not at stage start
        int stageNo = 0;               // the lowest stage it is offered on
        int percentage = 0;
        SpecialCat(int catNo_, bool continueCatFlag_, int stageNo_, int percentage_)
            : catNo(catNo_), continueCatFlag(continueCatFlag_), stageNo(stageNo_), percentage(percentage_) {}
    };
    struct StageTreasureItem {
        BuyDiamondWindow::Category category;  // Cat (41) is a dog of breed itemId
        int itemId = 0;
        int itemNum = 0;
        StageTreasureItem(BuyDiamondWindow::Category category_, int itemId_, int itemNum_)
            : category(category_), itemId(itemId_), itemNum(itemNum_) {}
    };

    // Static state that outlives the scene.
private:
    static inline bool firstClearFlag = false;

public:
    // The event-map treasure of the stage about to be played.
    static inline std::optional<StageTreasureItem> stageTreasureItem;
    // The endless event adds every run's score to a saved total.
    static inline bool AccumulationEventFlag = false;
    // The running server event is the weekly one (set by the event screens).
    static inline bool WeeklyEvent = false;
    ENGINE_STATIC_RESET_MEMBER([] {
        firstClearFlag = false;
        stageTreasureItem.reset();
        AccumulationEventFlag = false;
        WeeklyEvent = false;
    });

    static constexpr int RestTouchPlus = 3;
    static constexpr int PlusPoint = 3000;
    static constexpr int SpecialCreateNum = 2;
    static constexpr int ExplosionPasses = 3;  // the clear's eating passes, one move left each
    static constexpr float FlowerMoveTime = 0.75f;
    static constexpr float FlowerScaleTime = 0.35f;
    static constexpr float FlowerScale = 2.0f;
    static inline const std::string FlowerBoxNonName = "flower_box_1";
    static inline const std::string FlowerBoxFullName = "flower_box_2";
    static inline const std::string ColorFlowerBoxFullName = "flower_box_3";
    static constexpr float RecordTime = 60.0f;
    static constexpr float NewRecordDispDelay = 1.0f;
    static constexpr float RatioFrame = 15.0f;
    static constexpr float ShuffleMoveTime = 0.75f;
    static constexpr float ShuffleReturnMoveTime = 0.75f;
    static constexpr float ShuffleDelayTime = 0.02f;
    static constexpr float ShuffleReturnDelayTime = 0.02f;

    // Stage and dogs.
    int stageNo = 0;
    std::optional<Mst_Cat> mst_cat;          // the dog a clear of this play can grant
    std::optional<Mst_Cat> mst_catContinue;  // the rare dog held back for the continue offer
    bool specialCatFlag = false;
    bool continueSpecialCatFlag = false;
    bool continueSpecialCatWindowFlag = false;
    bool newCat = false;

    // Moves, time and the first move.
    int restTouchTotal = 0;  // the move limit; 0 none
    int restTouchValue = 0;  // moves left, through restTouch
    int restTouchPlus = 0;   // moves from move-plus items, added by the board
    bool restTouchInit = false;
    int restTouchClear = 0;
    bool timeSwapStart = false;
    bool useLifeFlag = false;
    float playTime = 0;

    // Score thresholds and the star gauge.
    int scoreStar1 = 0;  // ScoreTotal: 1 star, and the score objective above 0
    int scoreStar2 = 0;  // Star1
    int scoreStar3 = 0;  // Star2: the gauge is full here
    float star1Ratio = 0;
    float star2Ratio = 0;
    float star3Ratio = 1.0f;
    float dispRatio = 0;
    float ratioSpeed = 0;
    int prevScore = 0;
    bool star1Tween = false, star2Tween = false, star3Tween = false;
    int starTotal = 0;
    int prevStarTotal = 0;
    int scoreOrigin = 0;

    // Objectives.
    std::vector<engine::Ref<engine::GameObject>> missionList;
    std::vector<engine::Ref<engine::GameObject>> colorMissionList;
    std::vector<engine::Ref<engine::GameObject>> colorIcons;
    std::vector<engine::Ref<engine::ui::Label>> colorRestLabels;
    // Per block colour, the blocks of that colour the stage asks to clear (0: none).
    std::vector<int> colorRestTotals;
    engine::Vector3 vecTemp;

    // Clear sequence.
    bool clearFlowerAnimeFlag = false, clearFlowerAnimeActive = false;
    std::vector<engine::Ref<Block>> flowerList;
    bool clearAnimeFlag = false;
    bool clearLogoFlag = false, clearLogoAnimeFlag = false;
    float ClearLogoAnimeTime = 0.8f;
    float clearLogoAnimeTimer = 0;
    int explosionNum = ExplosionPasses;
    bool catEat = false, catExist = false;
    std::vector<engine::Ref<Block>> targetBlock;
    std::vector<engine::Ref<Block>> blockList;
    int plusNum = 0;
    engine::Vector3 defaultScale, bonusDefaultScale;

    // Result, records and rewards.
    float recordChangeSpeed = 1.0f;
    float dispRecord = 0;
    bool recordAnimeFlag = false;
    float newRecordDispTimer = 0;
    bool bonusScoreAnime = false, skillBonusScoreAnime = false;
    bool endFlag = false;
    bool getItem = false;
    std::optional<Mst_Stage_Coin> stageCoin;
    float furnitureBonus = 0;
    bool furnitureFlag = false;
    int adDispStage = 0;
    bool forcing = false;

    // Continue, game over and leaving.
    int continueCount = 0;
    bool eventContinueFlag = false;
    bool continueAnimationFlag = false;
    engine::Vector3 turnEndSpriteDefaultScale, gameOverSpriteDefaultScale;
    bool gameOverStartFalg = false, gameOverAnimationFlag = false;
    bool gameOver = false;
    bool gameOverItemGet = false;
    bool appButtonFlag = false;
    bool retryFlag = false;

    // Play items.
    bool useHammerFlagValue = false;
    bool hammerAnimeFlag = false;
    engine::Ref<Block> touchBlock;
    int ScaleNum = 3;
    int scaleNum = 0;
    float HammerAnimeTime = 0.5f;
    engine::Vector3 hammerSpriteDefaultScale, hammerSpriteDefaultPos;
    bool useRainbowFlagValue = false;
    std::optional<Mst_Skill> mstSkill;
    std::optional<Mst_Skill> mstSkillScore;
    bool skillTypeChange = false, skillTargetRandom = false;
    bool callOK = true;
    bool skillOK = false;
    bool skillTargetSelect = false, skillStart = false;
    bool skillEnd = false;
    std::vector<engine::Ref<Block>> skillTargetBlock;
    bool coolTime = false;
    bool shuffleAnime = false;

    // Scene-set references.
    engine::Ref<TalkEvent> talkEvent;
    engine::Ref<Tutorial> tutorial;
    engine::Ref<LevelUpManager> levelUpManager;
    engine::Ref<LevelMeter> levelMeter;
    engine::Ref<engine::ui::Label> restTouchLabel, restLifeLabel, stageNumberText;
    engine::Ref<BuyDiamondButton> lifeBuyButton;
    std::vector<engine::Ref<TouchMessage>> backButtons;
    engine::Ref<engine::GameObject> colorMission;
    // Kept hidden, with the children "Sprite" and "Label".
    engine::Ref<engine::GameObject> colorIconOriginal;
    float layoutWidth = 0, layoutLeftPos = 0, layoutTopPosY = 0, layoutDownPosY = 0;
    engine::Ref<engine::GameObject> clearBlockA, clearBlockB, clearBlockC, plateIcon, enemyIcon, flowerIcon, ribbonIcon,
        loopPlateIcon;
    engine::Ref<engine::ui::Label> clearBlockARestLabel, clearBlockBRestLabel, clearBlockCRestLabel, plateRestLabel,
        enemyRestLabel, flowerRestLabel, ribbonRestLabel, loopPlateRestLabel;
    engine::Ref<engine::ui::Sprite> flowerSprite;
    engine::Ref<engine::GameObject> restScoreRoot;
    engine::Ref<engine::ui::Label> restScoreLabel, restScoreLabelMax, restScoreLabelBig;
    // The numbers each objective label was last written from, by its place in UpdateMission: an
    // unchanged count builds no text.
    struct ShownCount {
        const engine::ui::Label* label = nullptr;
        long long a = 0, b = 0;
    };
    std::vector<ShownCount> shownCounts;
    engine::Ref<engine::GameObject> starGauge;
    engine::Ref<engine::ui::Sprite> starGaugeSprite;
    engine::Ref<engine::GameObject> star1, star2, star3;
    engine::Ref<engine::media::ParticleSystem> starParticle1, starParticle2, starParticle3;
    engine::Ref<engine::ui::Sprite> flowerBox;
    engine::Ref<engine::media::ParticleSystem> flowerBoxParticle;
    // The flower box shows the colour-seed sprite (a scene value).
    bool ColorFlower = false;
    engine::Ref<engine::GameObject> catObject;
    engine::Ref<CatManager> catIcon;
    engine::Ref<engine::ui::Sprite> catClearLogo;
    engine::Ref<engine::GameObject> clearCatObject;
    std::vector<engine::Ref<CatManager>> clearCatIconList;
    engine::Ref<engine::ui::Label> plusScoreLabel, bonusScoreLabel;
    engine::Ref<engine::media::ParticleSystem> scoreParticle, bonusScoreParticle;
    // Sent when the stage is cleared; the tutorial adds its calls.
    std::vector<CallMethod> clearCallMethodList;
    std::vector<engine::Ref<engine::GameObject>> resultEndButtonList;
    engine::Ref<MessageWindow> lastStageClearWindow, newRecordWindow, itemGetWindow;
    engine::Ref<engine::ui::Sprite> newRecordSprite, getItemSprite;
    engine::Ref<engine::ui::Label> newRecordLabel, recordLabel, bestRecordLabel, getCoinLabel, getItemName, getItemNum,
        getPowerLabel;
    engine::Ref<engine::GameObject> getCoinObject, appButton, facebookButton, social;
    std::vector<engine::Ref<engine::GameObject>> adIconRewardTopList, adIconRewardDownList;
    engine::Ref<NormalTweetButton> snsButton;
    engine::Ref<engine::ui::Sprite> turnEndSprite, gameOverSprite, continueFillter, ticketPlusNumSprite;
    engine::Ref<MessageWindow> continueWindow;
    engine::Ref<engine::ui::Label> restContinueLabel, onceLabel, continueYesLabel, continueNoLabel;
    engine::Ref<engine::GameObject> diamondValueObject;
    engine::Ref<BuyDiamondButton> buyContinuButton;
    engine::Ref<MessageWindow> specialCatWindow;
    engine::Ref<CatManager> specialCatIcon;
    engine::Ref<engine::ui::Label> specialCatTitle, specialCatDes;
    engine::Ref<MessageWindow> hammerCheckWindow;
    engine::Ref<engine::media::ParticleSystem> hammerParticle;
    engine::Ref<BuyDiamondButton> hammerIcon, rainbowButton;
    engine::Ref<engine::ui::Label> restHammerText, priceLabel, restRainbowText;
    engine::Ref<engine::GameObject> price, hammerObject;
    engine::Ref<engine::ui::Panel> hammerPanel;
    engine::Ref<engine::ui::Sprite> hammerSprite, hammerFillter;
    engine::Ref<BreathMove> hammerBreathMove, rainbowSprite;
    engine::Ref<engine::input::BoxCollider> hammerCollider;
    std::vector<engine::Ref<engine::ui::Label>> shopDiamondList;
    engine::Ref<engine::GameObject> footerItem, skillCatObject, skillCatScale, offsetObject, skillPriceObject,
        shuffleObject, shufflePriceObject;
    engine::Ref<engine::ui::Sprite> footerBackground;
    engine::Ref<CatManager> skillCat;
    engine::Ref<BannerAdBalance> bannerAdBalance;
    engine::Ref<MessageWindow> skillCheckWindow, shuffleCheckWindow;
    engine::Ref<engine::ui::Label> skillCheckTitle, skillCheckDes, skillRestTimeLabel, skillPriceLabel,
        restShuffleLabel, shufflePriceLabel;
    engine::Ref<BuyDiamondButton> buySkillButton, buyShuffleButton;
    engine::Ref<engine::GameObject> debug;

    // The moves left; the setter shows them ("0" without a move limit).
    int restTouch() const { return restTouchValue; }
    void restTouch(int value);
    void SetRestTouch(int value) { restTouch(value); }
    bool useHammerFlag() const { return useHammerFlagValue; }
    void useHammerFlag(bool value);
    bool useRainbowFlag() const { return useRainbowFlagValue; }
    void useRainbowFlag(bool value);

    void OnCreate() override;
    void OnFirstFrame() override;

    // The clock stands while a hammer strike, a shuffle or a dog skill runs.
    bool TimeGaugeStop() const { return hammerAnimeFlag || shuffleAnime || skillStart; }

    // ---- Play items: hammer, rainbow, diamond shop, the dog's skill, shuffle
    // (StageModeManager_Items.cpp).
    static constexpr float TapDistance = 50;
    static constexpr float HammerGrowTime = 0.2f;
    static constexpr int RainbowDraws = 100;
    void OnClickHammerButton();
    void SetHammerMoveAnime(engine::Vector3 pos);
    void SetHammerBigAnime();
    void SetHammerSmallAnime();
    void HammerAnimeFinishMoveAnime();
    void HammerAnimeFinish();
    void BuySuccessHammer();
    void OnClickRainbowButton();
    void OpenDiamondShopWindow();
    void CallCat();
    void CheckYes();
    void SetSkillTargetSelect(bool flag);
    void SkillStart();
    bool CheckNotSkillTargetBlock(const Block* block) const;
    void StopFinishCheckWindow();
    void OnClickShuffleButton();
    void CheckYesShuffle();
    void ShuffleAnimeStart();
    void ShuffleAnimeMoveEnd();
    void ShuffleAnimeReturnMoveEnd();
    // The block a touch ended on (the nearest within TapDistance pixels), or null.
    Block* TappedBlock(engine::Vector3 screen) const;
    // "hh:mm:ss" of a cool-down in seconds, fractions dropped; hours unbounded.
    static std::string CoolTimeText(float seconds);
    // The kind a skill's block value gives its targets (BlockManager::Type), or -1 for none.
    static int SkillBlockType(int block);
    // Takes one item from stock, or buys one for diamonds and uses it, as one stored action with
    // its save; the reports wait for the commit. False when nothing was stored.
    static bool PayFromStock(int& stock, BuyDiamondButton& buy, int price);

    // The dog a stage grants: the event map's dog treasure (taken) or the stage's own dog.
    static void InitMstCat(std::optional<Mst_Cat>& mst_cat, int stageNumber);

    // ---- Moves, time and objectives in play (StageModeManager_Play.cpp) ----
    // The objective pop-up, opened at stage start.
    engine::Ref<class MissionWindow> missionWindow;

    // The frame step: the base's back key, then the rules of the stage, the items' steps among them.
    void OnFrame() override;
    // Board notices: a swap spent a move, a time bomb ate moves, the board settled.
    void RestTouchDecrement();
    void RestTouchDamage(std::string damage);
    // The clear test; true when it ended the stage. Callers by name ignore the result.
    bool CheckClear();
    // The run-out test: ends the stage when moves or time are gone and no auto-release block is left,
    // then offers a continue (not after a stalemate).
    void CheckGameOverCommon();
    // The time has run out on a timed stage, or the moves on a stage with a move limit.
    bool CheckGameOverTouchAndTime() const;
    // Plays the run-out logo, then calls methodName on this object by name.
    void SetTimeUp(std::string methodName);
    // First call: the run-out logo; the second (from the logo's end): the continue offer.
    void ContinueAnimation();
    // The pause button.
    void OpenMenuWindow();
    // Lays the icons out in a row from layoutLeftPos; restScoreRoot keeps its place but takes its slot.
    void UpdateMissionLayout(std::vector<engine::Ref<engine::GameObject>>& list);
    // Shows target once, the first time the shown gauge ratio reaches the star's ratio.
    static void SetStarTween(engine::GameObject* target, float dispRatio, float ratioStar, bool& flag);
    // The run-out message, worded by the time limit (text language chosen by the caller).
    std::string Message1Jp() const;
    std::string Message1En() const;

private:
    void UpdateTimer();
    void UpdateMission();
    void UpdateContinue();
    void UpdateLife();
    void UpdateRestTouch();
    void UpdateStarGauge();
    // The time rule of the clear: a timed stage clears only at time-up.
    bool CheckClearTouchAndScore() const;
    bool ResultWindowShown() const;
    bool TimeLimited() const;
    // The life a stage start spends.
    void SpendLife();
    // The play items' frame steps (hammer, rainbow, diamond counters, the dog's skill, shuffle).
    void UpdateHammer();
    void UpdateRainbow();
    void UpdateDiamond();
    void UpdateSkillCat();
    void UpdateShuffle();
    // Plays or stops the highlight of every colour block; material null keeps each block's colour.
    void HighlightColorBlocks(bool on, bool ownColour);
    // The diamond shop, with board and clock stopped.
    void OpenShopStopped();
    // The skill's effect on its targets, its payment and log.
    void SkillEffect();

public:
    // ---- Clear sequence (StageModeManager_Clear.cpp) ----
    // Flowers fly into the box one at a time, then the dog's part or the plain bonus.
    void FlowerAnimation();
    void CheckFlowerBlock();
    // The frame step's flower step as an operation of its own.
    void UpdateClearFlower();
    void FlowerMoveEnd();
    void FlowerScaleEnd();
    void CatOrNormalAnime();
    // The dog clear logo with the player's dogs around it.
    void CatAnimation();
    void SetCatClearLogo();
    void CatClearLogoTweenEnd();
    // Frame steps: the logo's stay and the eating passes; the record count-up.
    void UpdateClear();
    void CheckSpecialBlock();
    void UpdateRecord();
    // What the board dog does on reaching its targets, by the passes left.
    void SetExplosionAnime();
    // The board dog's motions for the clear, set at stage start.
    void InitClearCat();
    bool CheckCatEatEnd() const;
    // One step of the moves-left bonus; its tween calls it again.
    void PlusScoreAnimation();
    void SetClearLogo();
    void ClearLogoTweenEnd();
    // Starts the record count-up of the result.
    void InitRecord();
    // Shows the stage coins the result granted.
    void ShowStageCoins();

    // ---- Result and rewards (StageModeManager_Result.cpp) ----
    engine::Ref<StarManager> starManager;
    engine::Ref<UnlockManager> unlockManager;
    // The main thread's context, taken before an interstitial: what it is given runs there.
    std::function<void(std::function<void()>)> mainthread;
    // Set once this scene's result has been scored: a result is stored once.
    bool resultOpened = false;
    // What this result stored, for the count-up and the windows to show: the stage coins and the
    // event map's treasure.
    int stageCoinNum = 0;
    std::optional<StageTreasureItem> grantedTreasure;

    // The result of a won stage or of an endless run: stars, grants (one transaction), the log.
    void OpenClear();
    int GetSkillBonusPoint();
    int GetFurnitureBonusPoint();
    // Adds one furniture category's share (the best piece owned) to the endless bonus ratio.
    static void CheckFurnitureBonus(ORMAccess::CategoryType categoryType, float& furnitureBonus);
    int GetPrevStarTotal(int stageNumber, int stageStarsCount);
    static void SaveStarData(int stageNumber, int starTotal);
    // The last stored result was the first clear of the next stage, not the mode's last.
    static bool FirstClearFlag() { return firstClearFlag; }
    static bool CheckFirstClear(int stageStarsCount);
    // The endless event's score: both bonuses, the accumulated total, the event upload.
    int SetRecord();
    // The colour pairs that open the stage result log; empty without a colour objective.
    std::vector<std::string> SetColorData();
    // The stage result log, without callbacks (also the game over's, with category "5").
    void SendStageResultLog(const std::string& actionCategory, int stars, int restTouchNum, int resultScore);
    // [stars, moves left at the clear]: what a dog's conditions compare.
    std::vector<int> GetComparedList();
    static bool CheckConditionAll(const Mst_Cat& mst, const std::vector<int>& comparedList);
    static bool CheckCondition(int patterns, int patterns_value, const std::vector<int>& comparedList);
    void SetRecordChangeSpeed();
    int EventCurrentScore() const;
    void EventCurrentScore(int value);
    void BonusScoreAnimation();
    void SkillBonusScoreAnimation();
    void BonusScoreAnimeFinish();
    void SkillBonusScoreAnimeFinish();
    void StartLevelUpAnime();
    void EndLevelUpAnime();
    void CloseLevelUpAnime();
    // The interstitial step; AllEnd follows, at once or once the ad has closed.
    void ShowAd();
    void GetCat();
    void GetTreasure();
    void LastStageCheck();
    void CheckEventNewRecord();
    void SetResultEndButton(bool dispFlag);
    void OpenResult();
    void HideTimeUp();

    // ---- Game over, continue, retry and the result end (StageModeManager_GameOver.cpp) ----
    // The play scene's diamond shop, opened when a continue cannot be paid.
    engine::Ref<class DiamondShop> diamondShopWindow;
    // Seconds a continue adds on a timed stage, and the moves it sets on a stage with a move limit.
    static constexpr float ContinueAddTime = 15.0f;
    static constexpr int ContinueRestTouch = 5;

    void CheckGameOver();
    // Starts the game over of a board without moves; the stalemate window calls it by name once open.
    void Stalemate();
    // The continue window's accept: pays with a ticket, else buys one for diamonds and uses it.
    void Continue();
    // The continue window's give-up: the endless event ends its run with its score.
    void OpenGameOver();
    // Two halves: the logo drops in, then the game-over result opens. Nothing before a game over starts.
    void GameOverAnimation();
    void OpenGameOverWindow();
    // The result's leave buttons; a second press of Retry or RetrySameStage is ignored.
    void Retry();
    void RetrySameStage();
    void StageBack();
    void StopFinishWindowClose();
    void BuySccessContinueTicket();
    void BuySuccessLifePoint();

    // The last step of every result (StageModeManager_ResultEnd.cpp).
    void AllEnd();
    void CheckItemGet();
    void GetDiamond();
    void OpenItemGetWindow(const std::string& getItemSpriteName, const std::string& getItemItemName,
                           const std::string& getPowerText, int getNum);
    // With a chance of percentage in 100, shows the first dispNum icons of the list.
    static void SetResultFooterIconAd(const std::vector<engine::Ref<engine::GameObject>>& list, int percentage,
                                      int dispNum);
    // The debug panel's forced results; neither is logged to the server.
    void ClearForcing();
    void GameOverForcing();

private:
    friend struct StageLeaveTestAccess;  // tests set the first-clear flag a clear would leave

public:
    // Each concern registers the operations reached by name in its own file.
    static void RegisterPlayMessages(engine::MessageTable& t);
    static void RegisterClearMessages(engine::MessageTable& t);
    static void RegisterResultMessages(engine::MessageTable& t);
    static void RegisterGameOverMessages(engine::MessageTable& t);
    static void RegisterItemMessages(engine::MessageTable& t);
    static void RegisterMessages(engine::MessageTable& t) {
        RegisterItemMessages(t);
        RegisterPlayMessages(t);
        RegisterClearMessages(t);
        RegisterResultMessages(t);
        RegisterGameOverMessages(t);
    }

private:
    void InitAnalytics();
    void InitRestTouch();
    void InitBackButton();
    void InitStageNumber();
    void InitResult();
    void InitHammer();
    void InitMission();
    void InitStarGauge();
    void InitAd();
    void InitSpecialCat();
    void InitEventStage();
    void InitDebug();
    void InitSocial();
    void UseLife();
    void InitSkillCat();
    void InitShuffle();
    void InitCoin();
};
