#pragma once
// The server event of the stage-select screen: asks the game server for the current event, decides
// whether one runs, of which kind and with which board, prepares the event and play buttons and the
// event window (how-to, ranking, rewards), uploads the player's event results and hands the event
// to stage play.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/static_reset.h"
#include "engine/json/record.h"
#include "online/EventRankingBase.h"

class EventRankingManager : public EventRankingBase {
    ENGINE_COMPONENT(EventRankingManager)
public:
    // Reply of "/battle/LoadCurrentEvent".
    struct EventInformation {
        struct EventInfoDto {
            int eventId = 0;
            std::string eventName;
            int rankingType01 = 0;
            int rankingType02 = 0;  // 0 best score, 1 stage-map event, 2 accumulated score
            int rankingType03 = 0;  // stage-map event: accepted up to 7
            int eventState01 = 9;   // time attack: height; stage map: the stage set
            int eventState02 = 9;   // width
            int eventState03 = 60;  // seconds
            int eventState04 = 5;   // colours
            std::string eventStartDatetime, eventEndDatetime;
            std::string ttlStartDatetime, ttlEndDatetime;
            std::optional<std::string> description01, description02, description03;
            int rewardFlag = 0;
            int activeFlag = 0;
            std::string eventNameEn;
            std::optional<std::string> description01En, description02En, description03En;
            ENGINE_JSON_FIELDS(eventId, eventName, rankingType01, rankingType02, rankingType03, eventState01,
                               eventState02, eventState03, eventState04, eventStartDatetime, eventEndDatetime,
                               ttlStartDatetime, ttlEndDatetime, description01, description02, description03,
                               rewardFlag, activeFlag, eventNameEn, description01En, description02En, description03En)
        };
        std::optional<EventInfoDto> EventInfoBean;
        std::optional<EventInfoDto> EventInfoBean2;
        int eventUserValue01 = 0;
        int isTtlStart = 0;
        std::string marketURL;
        std::string marketURLiOS;
        ENGINE_JSON_FIELDS(EventInfoBean, EventInfoBean2, eventUserValue01, isTtlStart, marketURL, marketURLiOS)
    };

    // Reply of "/battle/LoadEventRewards".
    struct EventReward {
        using EventRewardDto = EventRankingBase::EventRewardDto;
        std::optional<RewardList> EventRewardBeanList;
        ENGINE_JSON_FIELDS(EventRewardBeanList)
    };

    // Reply of "/battle/LoadEventUserRank" with "type_id" "1".
    struct RankListEvent {
        using SelfRank = RankEntry;
        using EventUserRankList = RankEntry;
        std::optional<SelfRank> SelfUserRankDto;
        std::optional<RankEntries> EventUserRankDtoList;
        ENGINE_JSON_FIELDS(SelfUserRankDto, EventUserRankDtoList)
    };

    static inline const std::string EventBaloonFlagKey = "EventBaloonFlagKey";

    // ---- Run-long state.
    // The running event; -1 when there is none or the check failed.
    static inline int EventId = -1;
    // The event whose ranking and rewards are cached.
    static inline int EventIdTemp = -1;
    // The player's event score known to the server (best, or accumulated total).
    static inline int CurrentScore = 0;
    static inline std::optional<RankListEvent> eventRankList;
    static inline engine::DateTime successTime;
    static inline std::optional<EventReward> eventReward;
    // The store page of the last successful check.
    static inline std::string MarketURL;
    // No score upload is waiting for its answer (or it failed).
    static inline bool SaveSuccess = true;
    static inline bool SaveSuccessOldMap = false;
    // A best score whose upload got no answer, and the event it belongs to; sent again at the next
    // check while the server holds less.
    static inline std::optional<int> unsentBestScore;
    static inline int unsentBestEventId = -1;
    ENGINE_STATIC_RESET_MEMBER([] {
        EventId = -1;
        EventIdTemp = -1;
        CurrentScore = 0;
        eventRankList.reset();
        successTime = {};
        eventReward.reset();
        MarketURL.clear();
        SaveSuccess = true;
        SaveSuccessOldMap = false;
        unsentBestScore.reset();
        unsentBestEventId = -1;
    });

    // ---- One visit's state.
    std::optional<EventInformation> eventInfoCheck;
    std::optional<EventInformation::EventInfoDto> eventInfoDto;

    // ---- Bound to the scene.
    void SetRanking();
    void LoadWebDataInformation();
    void SetEventData() override;
    void SendAppMarket() override;

    // ---- Called by other screens.
    static void SaveUserEventData(int score);
    static void SaveUserOldEventStarsNum();
    // The balloon is due: the stored event differs from the running one. Setting true stores it.
    static bool EventBaloonFlag();
    static void EventBaloonFlag(bool value);

    void OnFirstFrame() override;

    // ---- Reply handlers and steps, public for the screen's tests.
    void CheckEvent();
    void CheckEventSuccess(Request* jo);
    void CheckEventFailure(Request* jo);
    void LoadWebDataSuccess(Request* jo);
    void LoadWebDataFailure(Request* jo);
    void LoadWebDataRewardSuccess(Request* jo);
    void LoadWebDataRewardFailure(Request* jo);
    void LoadWebDataRewardSuccessOldMapEvent(Request* jo);
    void LoadWebDataRewardOldMapEvent();
    void LoadWebDataInformationSuccess(Request* jo);
    void LoadWebDataInformationFailure(Request* jo);
    void LoadWebDataStar() override;
    void LoadWebDataReward() override;
    void SetRankingData();

    static void RegisterMessages(engine::MessageTable& t);

protected:
    int CurrentEventId() const override { return EventId; }
    const RewardList* CachedRewards() const override;
    const RankEntries* ShownEntries() const override;
    bool EventRecordHeld() const override { return eventInfoDto.has_value(); }
    bool EventReplyHeld() const override { return eventInfoCheck.has_value(); }
    std::string HowToText(bool japanese) const override;
    void ClearStartOpen() override;

private:
    static void UploadScore(int score, bool accumulating);
    void ApplyEvent(const EventInformation& info, const EventInformation::EventInfoDto& dto);
};
