#pragma once
// What the server event window and the weekly event window share: the event button with its locks
// and balloon, the play button, the window's three tabs (how-to, ranking, rewards), the recycled
// ranking column of RankingIndex rows, the reward rows, the message box, the version window and
// the board of a time-attack event. Each window keeps its own run-long state and reaches it
// through the hooks below.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/collider.h"
#include "engine/json/record.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "foundation/net/JsonOperation.h"
#include "online/RankingIndex.h"
#include "online/RewardIndex.h"

class BreathMove;
class MessageWindow;

class EventRankingBase : public engine::Behaviour {
public:
    using Request = Brightvale::Runtime::Web::Json::JsonOperation;

    // One reward of an event; the first four fields come first for the stage icons' readers.
    struct EventRewardDto {
        int ptNeededEnd = 0;   // last rank of the range; for a stage-map event the stage that earns it
        int presentCatId = 0;  // a BuyDiamondWindow::Category
        int presentId = 0;     // the item, or the breed of a dog
        int presentVolume = 0;
        int id = 0;
        std::string eventId;
        int rankingCatId = 0;
        int rankingStatus01 = 0;  // -1: the icon is a silhouette
        int ptNeededStart = 0;
        std::string description;
        std::string descriptionEn;
        ENGINE_JSON_FIELDS(id, eventId, rankingCatId, rankingStatus01, ptNeededStart, ptNeededEnd, presentCatId,
                           presentId, presentVolume, description, descriptionEn)
    };
    using RewardList = std::vector<std::optional<EventRewardDto>>;

    // One entry of an event ranking (the player's own, or one of the list).
    struct RankEntry {
        std::string deviceId;
        int userRank = 0;  // 0 or below: not ranked
        std::string userName;
        std::string countryCode;
        std::string updateDatetime;
        int userValue = 0;  // the event score
        ENGINE_JSON_FIELDS(deviceId, userRank, userName, countryCode, updateDatetime, userValue)
    };
    using RankEntries = std::vector<std::optional<RankEntry>>;

    enum class TabMode : int { HowTo = 0, Star = 1, Gift = 2, Max = 3 };

    static constexpr float indexHeight = -90.0f;
    static constexpr int reloadTime = 600;
    static constexpr int RankMax = 20;
    static constexpr float rewardIndexHeight = 105.0f;

    // The board of a time-attack event after the bounds this version can play.
    struct Board {
        int width = 9;
        int height = 9;
        int time = 60;
        int colors = 5;
    };
    static Board ClampBoard(int width, int height, int time, int colors);

    // ---- Scene fields.
    engine::Ref<MessageWindow> eventWindow;
    engine::Ref<engine::ui::Sprite> howToTabSprite, howToTabLabelSprite, rankTabSprite, rankTabLabelSprite,
        giftTabSprite, giftTabLabelSprite;
    engine::Ref<engine::GameObject> informationWindow;
    engine::Ref<engine::ui::Label> informationLabel;
    engine::Ref<MessageWindow> rankingWindowMessage;
    // The ranking window's object (the header watches it for the back key).
    engine::Ref<engine::GameObject> rankingWindow;
    engine::Ref<engine::ui::Label> reloadLabel, selfRankLabel;
    engine::Ref<RankingIndex> indexOriginal, indexSelf;
    engine::Ref<engine::ui::Panel> panel;
    engine::Ref<engine::GameObject> limitTop, limitBottom;
    engine::Ref<engine::GameObject> rewardWindow;
    engine::Ref<RewardIndex> rewardIndexOriginal;
    engine::Ref<MessageWindow> versionUpWindow;
    engine::Ref<engine::ui::Label> updateText;
    engine::Ref<engine::GameObject> messageWindow;
    engine::Ref<engine::ui::Label> messageText;
    engine::Ref<engine::GameObject> touchFillter;
    engine::Ref<engine::input::BoxCollider> eventButtonCollider, playEventButtonCollider;
    engine::Ref<engine::GameObject> eventButtonLockSprite, eventButtonLevelLockSprite;
    engine::Ref<engine::GameObject> baloon;
    engine::Ref<engine::ui::Label> baloonLabel;
    engine::Ref<engine::GameObject> playEventButtonLock;
    engine::Ref<BreathMove> playEventButtonBreathMove;
    engine::Ref<engine::GameObject> rankingButton;

    // ---- One visit's state.
    bool touchFlag = false;  // a ranking load is in progress
    std::vector<engine::Ref<RankingIndex>> indexList;
    int selfRank = -1;
    int rankNum = 0;
    TabMode tabMode = TabMode::Max;
    bool stageEventFlag = false;
    int eventStageWidth = 9;
    int eventStageHeight = 9;
    int eventStageTime = 60;
    int eventBlockColorTotal = 5;
    int eventDataNo = 0;
    int eventStageNo = -1;
    bool accumulationEventFlag = false;
    bool eventPlayLock = true;
    bool versionUpFlag = false;
    std::vector<engine::Ref<RewardIndex>> rewardIndexList;
    engine::Vector3 offset{0, indexHeight, 0};
    engine::Vector3 oldPnaelPosition{};
    int topIndex = 0;
    engine::Vector2 clipOffset{};
    engine::Vector3 vecTemp{};

    // ---- Bound to the scene.
    void SwitchTab(const std::string& tabName);
    void CloseEventWindow();
    void CloseMessageWindow();
    void StartMessageWindow() { CloseMessageWindow(); }
    // Rewrites the how-to text and the reward rows in the current language.
    void SetHowToLabel();
    void SetGiftLabel();
    virtual void SendAppMarket() = 0;
    virtual void SetEventData() = 0;

    void OnFrame() override;

    // ---- Steps, public for the screens' tests.
    void OpenMessageWindow(const std::string& message, bool fillterFlag);
    void StartTab();
    void InitPanel();
    void SetGiftLabel(const RewardList& reward);
    void CreateRewardIndex(const RewardList& reward);
    void DestroyRewardIndex();
    void ShowRewardPage();
    // The no-event state of the buttons; `failed`: a failed request, which also drops the
    // header's request to open the window.
    void ResetToNoEvent(bool failed);
    // The play button locked or not.
    void SetPlayButtonLock(bool locked);
    // The ranking shown from `self` and `entries`; `selfText` is the own-rank line.
    void ShowRanking(const std::optional<RankEntry>& self, const RankEntries* entries, const std::string& selfText,
                     int fallbackPoint);
    void CreateIndexList(const RankEntries* entries);
    void Switch();
    void FillRow(RankingIndex& row, const RankEntry& entry, int position) const;
    // The reward load that failed: "Network error", then the gift tab again.
    void RewardLoadFailed();

protected:
    // ---- What each window keeps for the run.
    virtual int CurrentEventId() const = 0;
    virtual const RewardList* CachedRewards() const = 0;
    virtual const RankEntries* ShownEntries() const = 0;
    virtual bool EventRecordHeld() const = 0;
    virtual bool EventReplyHeld() const = 0;
    virtual std::string HowToText(bool japanese) const = 0;
    virtual void LoadWebDataStar() = 0;
    virtual void LoadWebDataReward() = 0;
    virtual std::string BaloonText(bool japanese) const;
    virtual void ClearStartOpen() = 0;

    // The shared start: clip offset, no-event state, reward template hidden, message box closed,
    // level lock for a new user below `lockLevel`. False in the scenes where no check runs.
    bool StartCommon(int lockLevel);
    // Takes the time-attack board of an event record.
    void TakeBoard(int width, int height, int time, int colors);
    // The event's buttons once an event is known: lock hidden, play lock by `isTtlStart`, balloon
    // when `baloonAllowed`.
    void ShowEventButtons(int isTtlStart, bool baloonAllowed);
    // The play hand-over shared by both windows.
    void HandOverEvent(bool weekly);
    // The how-to text from the chosen language's fields (absent descriptions add a blank line only).
    static std::string ComposeHowTo(bool japanese, const std::string& name, const std::string& start,
                                    const std::string& end, const std::optional<std::string>& info,
                                    const std::optional<std::string>& rule, const std::optional<std::string>& notes);
    // Opens a store or web address from the server: only a non-empty http, https or store address.
    static void OpenMarket(const std::string& address);
    static bool Japanese(bool button);
};
