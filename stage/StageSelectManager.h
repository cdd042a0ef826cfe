#pragma once
// The stage-select screen "StageSelect000": which world page of the current mode is shown and its
// map scene, the stage the map is centred on, the star total, the ready window with the pre-stage
// items, the mode and page switches, and the start of a stage.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/static_reset.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "puzzle/BlockManager.h"
#include "stage/WorldManager.h"

class BuyDiamondButton;
class BuyDiamondWindow;
class DiamondShop;
class Header;
class Heart;
class MessageWindow;
class NoLifeWindow;
class StageIcon;
class StageItem;
namespace engine::input {
class BoxCollider;
}
namespace engine::media {
class ParticleSystem;
}
namespace Brivo::Android::Analytics {
class AnalyticsButton;
}

class StageSelectManager : public engine::Behaviour {
    ENGINE_COMPONENT(StageSelectManager)
public:
    using Label = engine::ui::Label;
    using Sprite = engine::ui::Sprite;
    using Object = engine::Ref<engine::GameObject>;

    // A window of the stage map is on its way in; further window requests wait.
    static inline bool ReadyActive = false;
    // Reopen the ready window of the current stage when the screen next loads (after a game over or retry).
    static inline bool ReadyWindowStartOpen = false;
    // The running server event is a map event (set by the event screens).
    static inline bool StageEventFlag = false;
    // An item to pre-select in the ready window after an unlock notice; none is the kind Total.
    static inline std::optional<BlockManager::Type> ItemDefaultUseNo;
    // The mode's map is centred on its next stage to play at the next visit.
    static inline bool firstFlag = true;
    static inline bool eventFirstFlag = true;
    static inline bool difficultFirstFlag = true;
    ENGINE_STATIC_RESET_MEMBER([] {
        ReadyActive = false;
        ReadyWindowStartOpen = false;
        StageEventFlag = false;
        ItemDefaultUseNo.reset();
        firstFlag = eventFirstFlag = difficultFirstFlag = true;
    });

    // Normal stages at which features open; the last three are reached by no stage.
    static constexpr int UNLOCK_CAGE = 2;
    static constexpr int UNLOCK_BOMB_BLOCK = 7;
    static constexpr int UNLOCK_CROSS_BLOCK = 12;
    static constexpr int UNLOCK_RAINBOW_BLOCK = 17;
    static constexpr int UNLOCK_MOVE_PLUS = 22;
    static constexpr int UNLOCK_SLOW_BLOCK = 999999;
    static constexpr int difficultUnlockStage = 999998;
    static constexpr int eventUnlockStage = 999997;
    static inline const std::string ItemHelpLabelJP = "アイテムを選択してください";
    static inline const std::string ItemHelpLabelEN = "Choose items";

    // ---- Scene fields.
    engine::Ref<Sprite> rankingStarSprite;
    engine::Ref<Label> stageStarNum;
    Object tapJoyObject;
    Object nextWorldButton, prevWorldButton;
    Object animeFilter;
    engine::Ref<Heart> heart;
    engine::Ref<Header> header;
    engine::Ref<NoLifeWindow> noLifeWindow;
    engine::Ref<BuyDiamondButton> lifePointBuyButton;
    // The object of the post-stage unlock notices; reached by name ("CheckUnlockItem").
    Object unlockManager;
    engine::Ref<DiamondShop> diamondShopWindow;
    engine::Ref<Brivo::Android::Analytics::AnalyticsButton> playAnalyticsButton;
    engine::Ref<MessageWindow> readyWindow;
    Object playButton;
    std::vector<Object> readyWindowList;
    // Set by the map: the icon to reopen after a game over or retry, and a newly opened stage's icon.
    engine::Ref<StageIcon> targetStageIcon;
    engine::Ref<StageIcon> stageIcon;

    // ---- Ready window fields.
    engine::Ref<Label> stageNumLabel;
    std::vector<engine::Ref<Sprite>> readyStars;
    engine::Ref<Label> itemHelpLabel;
    engine::Ref<StageItem> rainbowBlock, bombBlock, crossBlock, slowBlock, movePlus;
    Object treasureWindow;
    engine::Ref<Sprite> treasureItem;
    engine::Ref<Label> treasureNum;
    engine::Ref<Sprite> treasureCheck;
    Object descriptionWindow;
    engine::Ref<Label> descriptionLabel;
    engine::Ref<Sprite> catSprite;
    engine::Vector3 pos;

    // ---- Play lock fields.
    Object playLock;
    engine::Ref<engine::input::BoxCollider> playLockCollider;
    engine::Ref<Sprite> playLockSprite;
    Object playLockAnimeFilter;
    engine::Ref<engine::media::ParticleSystem> playLockParticle;
    engine::Ref<MessageWindow> playLockWindow;
    engine::Ref<MessageWindow> playLockTextWindow;
    engine::Ref<BuyDiamondWindow> diamondItemInfoWindow;
    engine::Ref<engine::input::BoxCollider> buyLockStageButton;
    engine::Ref<engine::input::BoxCollider> playButtonCollider;
    Object unlockDiamondObject, unlockStarObject, unlockStrokeObject, unlockFacebookObject;
    engine::Ref<Label> unlockTitleLabel, unlockTimeTitleLabel, unlockTimeLabel, unlockDiamondTitleLabel,
        unlockDiamondLabel, unlockStarTitleLabel, unlockStarLabel, unlockTicketTitleLabel, unlockTicketLabel,
        unlockFacebookTitleLabel, unlockFacebookLabel, unlockStrokeTitleLabel, unlockStrokeLabel;
    bool playLockAnimeFlag = false;
    bool playLockTimerflg = false;
    int stageMin = 0, stageMax = 0;
    int totalStarNum = 0, needStarNum = 0;
    int unlockStrokeTarget = 0;
    // The unlock timer runs down, so the time it has left is shown.
    bool unlockTimeFlag = true;
    std::vector<int> unlockstrokeNum = StrokeTargetTable();

    // ---- Lifecycle.
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    // ---- Start sequence.
    void InitStageIcon();
    void InitStageMap();
    void StartDragCamera();
    void InitNextStageMotion();
    void InitStageStarNum();
    void InitLife() {}
    void SetScoreSuccess(bool result);

    // ---- Mode and page switches (the calling button reloads the scene).
    void SetNextWorld();
    void SetPrevWorld();
    void SetDifficultWorld();
    void SetSundayWorld();
    void SetMondayWorld();
    void SetTuesdayWorld();
    void SetWednesdayWorld();
    void SetThursdayWorld();
    void SetFridayWorld();
    void SetEvent1World();
    void SetEventMap();
    void SetNormalMap();
    void SetCameraTargetIcon(const std::string& index);

    // ---- Starting a stage.
    void OpenLifePointBuyWindow();
    void Play();
    void PlayStage();
    void PlayEndlessEvent();
    void SetNextStageReadyWindow();

    // ---- Ready window and pre-stage items.
    // The tapped stage's icon, or none for the endless event.
    void OpenReadyWindow(StageIcon* stageIcon);
    void checkItemLock(StageItem* stageItem, int unlockStageNum, int itemNum, BlockManager::Type itemNo);
    bool MovePlusCheck(StageItem* stageItem);
    // The name of a block kind with a slot; any other text does nothing.
    void UseItem(const std::string& itemName);

    // ---- Play lock.
    void InitPlayLock();
    void UpdatePlayLock();
    // The lock step of the ready window, for the current stage.
    void ReadyWindowPlayLock();
    void StageUnlockStarButton();
    void StageUnlockStrokeButton();
    void StageUnlockTimeButton();
    void StageUnlockDiamondButton();
    void PlayLockTweenEnd();
    // The stroke targets of the first 31 unlocks.
    static std::vector<int> StrokeTargetTable();
    // The stroke target of the unlock count; a negative count reads as none made.
    int StrokeTarget(int unlockCount) const;
    // The timer's whole seconds left as "hh:mm:ss"; a timer not started shows 0.
    static std::string PlayLockTimeText(float seconds);

    static void RegisterMessages(engine::MessageTable& t);
    static void RegisterPlayLockMessages(engine::MessageTable& t);

private:
    // The slot of a pre-stage item kind, its opening stage and its owned counter.
    struct Slot {
        BlockManager::Type kind;
        engine::Ref<StageItem> StageSelectManager::*item;
        int unlockStage;
        int (*owned)();
    };
    static const std::vector<Slot>& Slots();
    static const Slot* SlotOf(BlockManager::Type kind);
    bool SlotLocked(StageItem* stageItem, int unlockStageNum);
    static bool Chosen(const StageItem* stageItem);
    static int SlotPrice(const StageItem* stageItem);
    void Reserve(int diamonds);
    void SetWorldMode(WorldManager::Mode mode);
    void RefusePlayLock(const char* japanese, const char* english);
    void HideWorldButtons();
};
