#pragma once
// The ranking screen: one server ranking at a time (the stars of the current world mode, the dogs'
// stroke and feeding counts, the badges) in a column of at most 20 recycled rows. The lists stay in
// static fields for the run and are dropped together once the last successful load is more than
// reloadTime seconds old. It also uploads the player's star score once per run and mode.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "engine/json/record.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "foundation/net/JsonOperation.h"
#include "online/RankingIndex.h"

class MessageWindow;

class RankingManager : public engine::Behaviour {
    ENGINE_COMPONENT(RankingManager)
public:
    using Operation = Brightvale::Runtime::Web::Json::JsonOperation;

    // Reply of "/battle/loadUserRank2" and "/battle/loadNadeEsaRank".
    struct RankList {
        struct Rank {
            int rankNo = 0;  // the server's rank; the shown rank is the position
            int point = 0;   // stars, strokes or feedings
            int point2 = 0;  // stages with a star record
            std::string userName;
            std::string countryCode;
            std::string insertTime;
            ENGINE_JSON_FIELDS(rankNo, point, point2, userName, countryCode, insertTime)
        };
        std::optional<std::vector<Rank>> rankList;
        int selfRank = 0;  // 0 or below: not ranked
        int selfScore = 0;
        int selfScore2 = 0;
        ENGINE_JSON_FIELDS(rankList, selfRank, selfScore, selfScore2)
    };

    // Reply of "/battle/LoadEventUserRank" with "type_id" "12": the event map's star ranking.
    struct RankListEvent {
        struct SelfRank {
            std::string deviceId;
            int userRank = 0;
            std::string userName;
            std::string countryCode;
            std::string updateDatetime;
            int userValue = 0;   // stars of the event map
            int userValue2 = 0;  // stages of the event map with a star record
            ENGINE_JSON_FIELDS(deviceId, userRank, userName, countryCode, updateDatetime, userValue, userValue2)
        };
        using EventUserRankList = SelfRank;
        std::optional<SelfRank> SelfUserRankDto;
        std::optional<std::vector<std::optional<EventUserRankList>>> EventUserRankDtoList;
        ENGINE_JSON_FIELDS(SelfUserRankDto, EventUserRankDtoList)
    };

    enum class Period : int { All = 0, Today = 1, Yesterday = 2 };
    enum class StrokeType : int { Stroke = 0, Eat = 1, Max = 2 };
    enum class DateType : int { Today = 0, Yesterday = 1, OneWeek = 2, Max = 3 };

    static constexpr int indexMax = 20;
    static constexpr float indexHeight = -90.0f;
    static constexpr int reloadTime = 600;
    static inline const std::string rankingColor = "[2222FF]";

    // ---- Run-long state, shared by every visit.
    static inline std::optional<RankList> normalRankList;
    static inline std::optional<RankList> eventRankList;
    static inline std::optional<RankList> badgeRankList;
    static inline std::optional<RankList> difficultRankList;
    // [dateType][strokeType].
    static inline std::array<std::array<std::optional<RankList>, 2>, 3> strokeRankList;
    // The World tab's star lists, [mode: Normal, Difficult][period].
    static inline std::array<std::array<std::optional<RankList>, 3>, 2> worldRankList;
    // Local time of the last successful load of any list.
    static inline engine::DateTime successTime;
    // The screen was entered from the stage select (back goes there) rather than the mode select.
    static inline bool stageSelectToRankingFlag = false;
    static inline bool NormalStarSave = false;
    static inline bool DifficultStarSave = false;
    static inline StrokeType strokeType = StrokeType::Stroke;
    static inline DateType dateType = DateType::Today;
    ENGINE_STATIC_RESET_MEMBER([] {
        normalRankList.reset();
        eventRankList.reset();
        badgeRankList.reset();
        difficultRankList.reset();
        for (auto& row : strokeRankList)
            for (auto& slot : row) slot.reset();
        for (auto& row : worldRankList)
            for (auto& slot : row) slot.reset();
        successTime = {};
        stageSelectToRankingFlag = false;
        NormalStarSave = false;
        DifficultStarSave = false;
        strokeType = StrokeType::Stroke;
        dateType = DateType::Today;
    });

    // ---- Scene fields.
    // The ranking content, shown while the ranking window is open.
    engine::Ref<engine::GameObject> offsetObject;
    engine::Ref<MessageWindow> messageWindowPanel;
    engine::Ref<engine::GameObject> backButton;
    engine::Ref<RankingIndex> indexOriginal;
    engine::Ref<engine::GameObject> indexListObject;
    engine::Ref<engine::ui::Label> reloadLabel;
    // The clipped scroll panel and the markers above and below its visible area.
    engine::Ref<engine::ui::Panel> panel;
    engine::Ref<engine::GameObject> limitTop;
    engine::Ref<engine::GameObject> limitBottom;
    engine::Ref<engine::GameObject> localFilter;
    engine::Ref<engine::GameObject> worldFilter;
    engine::Ref<engine::GameObject> starFilter;
    engine::Ref<engine::GameObject> yesterdayFilter;
    engine::Ref<engine::GameObject> todayFilter;
    engine::Ref<engine::GameObject> allFillter;
    engine::Ref<engine::GameObject> periodSceneObject;
    engine::Ref<engine::GameObject> selfRankSceneObject;
    engine::Ref<engine::ui::Label> selfRankLabel;
    engine::Ref<engine::ui::Label> selfScoreLabel;
    // The message box, its text and its touch-blocking layer.
    engine::Ref<engine::GameObject> messageWindow;
    engine::Ref<engine::ui::Label> messageText;
    engine::Ref<engine::GameObject> touchFillter;
    engine::Ref<engine::GameObject> strokeRankingButton;
    engine::Ref<engine::ui::Label> strokeTypeLabel;
    engine::Ref<engine::ui::Label> nextLabel;
    engine::Ref<engine::ui::Label> prevLabel;

    // ---- One visit's state.
    bool touchFlag = false;  // a load is in progress
    int indexNum = 0;
    std::vector<engine::Ref<RankingIndex>> indexList;
    // The list shown.
    std::optional<RankList> tempRankList;
    bool badgeFlag = false;
    bool strokeFlag = false;
    bool starRankingFlag = true;  // false: the World tab
    Period period = Period::All;
    int selfRank = -1;
    int topIndex = 0;
    engine::Vector3 offset{0, indexHeight, 0};
    engine::Vector3 oldPnaelPosition{};
    engine::Vector2 clipOffset{};
    engine::Vector3 vecTemp{};

    static inline const std::array<std::string, 2> strokeTextJp = {"なで", "えさ"};
    static inline const std::array<std::string, 2> strokeTextEn = {"Stroke", "Food"};
    static inline const std::array<std::string, 3> dateTextJp = {"今日", "昨日", "過去7日"};
    static inline const std::array<std::string, 3> dateTextEn = {"Today", "Yesterday", "Week"};

    // ---- Bound to the scene's buttons.
    void SetRanking() { LoadRanking(false, false); }
    void SetBadgeRanking() { LoadRanking(true, false); }
    void SetStrokeRanking();
    void ChangeStrokeType();
    void SetRankingNext();
    void SetRankingPrev();
    void StartTab();
    void SwitchTab(const std::string& tabName);
    // A period tab of the World tab: "Today", "Yesterday" or "All".
    void SetPeriod(const std::string& periodName);
    // To the stage select when entered from it, else to the mode select.
    void TouchBackButton();
    void CloseMessageWindow();

    // Uploads the player's stars of the normal or difficult mode ("/battle/updateUserScore2") and
    // drops that mode's cached list, which the upload makes stale.
    static void SetScoreNewVersion();
    // The upload of the current mode, when it has not been sent in this run.
    static void InitSetScoreNewVersion();

    void OnFirstFrame() override;
    void OnFrame() override;

    // ---- Internal steps, public for the screen's tests.
    void LoadRanking(bool badge, bool stroke);
    // The cached list of the kind shown; null when there is none.
    RankList* GetRankList();
    void SetRankList(std::optional<RankList> rankList);
    static std::optional<RankList> SetRankListFromRankListEvent(const RankListEvent& rankListEvent);
    void SetRankListNull();
    // The World tab's list of the current mode and period; null outside the star kind of the
    // normal and difficult modes, or on the Star tab.
    std::optional<RankList>* WorldRankList();
    // Where the list of the kind shown is kept; null for a kind that keeps none.
    std::optional<RankList>* RankListSlot();
    // The slot [dateType][strokeType]; null (and no store) when either is Max.
    std::optional<RankList>* StrokeRankList();
    void InitPanel();
    void LoadWebData();
    void LoadWebDataStar();
    void LoadWebDataSuccess(Operation* operation);
    void LoadWebDataFailure(Operation* operation);
    void SetRankingData();
    void CreateIndexList();
    void Switch();
    void OpenMessageWindow(const std::string& message, bool fillterFlag);
    std::string GetRankText() const;
    std::string GetStrokeTypeText(int offsetValue) const;
    void SetStrokePointName(std::string& pointName1, std::string& pointName2) const;
    void SetStrokeButton();

    static void RegisterMessages(engine::MessageTable& t);

private:
    // A request on its way: where its reply is kept, and whether it is an event reply. A tab
    // changed meanwhile must not put the reply into the new tab's place.
    struct PendingLoad {
        const Operation* operation = nullptr;
        std::optional<RankList>* slot = nullptr;
        bool eventReply = false;
    };
    std::vector<PendingLoad> pendingLoads;
    // Takes the record of `operation` off the pending list; empty when it was not on it.
    std::optional<PendingLoad> TakePending(const Operation* operation);

    // The row texts of entry `position` of the shown list.
    void FillRow(RankingIndex& row, const RankList::Rank& entry, int position) const;
    // Text language (false) or button language (true).
    static bool Japanese(bool button);
    static std::string DateText(DateType type, bool button);
};
