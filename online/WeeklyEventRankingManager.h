/*
 * Keeps the ranking state in two layers: static members, which belong to the whole program and can
 * be read without an instance, and plain members that live and end with one instance. The lastWeek
 * flag picks which of the two cached static lists ChosenList hands out. The base class asks for
 * this state through the protected overrides, so it needs no knowledge of where the id, the lists
 * or the event record are stored.
 */
#pragma once
// The weekly event's twin of the server event window: the same buttons, window, tabs and rows, a
// ranking for this week and one for last week, time-attack events only, and no server request at
// all, so its event stays -1 and its button locked. Stage play still reads its statics and calls
// its score upload in weekly mode.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/static_reset.h"
#include "engine/json/record.h"
#include "online/EventRankingBase.h"

class WeeklyEventRankingManager : public EventRankingBase {
    ENGINE_COMPONENT(WeeklyEventRankingManager)
public:
    struct EventInformation {
        struct EventInfoDto {
            int eventId = 0;
            std::string eventName;
            int rankingType01 = 0;
            int rankingType02 = 0;
            int rankingType03 = 0;
            int eventState01 = 9;
            int eventState02 = 9;
            int eventState03 = 60;
            int eventState04 = 5;
            std::string eventStartDatetime, eventEndDatetime;
            std::string ttlStartDatetime, ttlEndDatetime;
            std::string ttlStartDatetimeEn, ttlEndDatetimeEn;
            // Optional, so a text that is absent stays distinct from one that is present but
            // empty.
            std::optional<std::string> description01, description02, description03;
            int rewardFlag = 0;
            int activeFlag = 0;
            std::string eventNameEn;
            std::optional<std::string> description01En, description02En, description03En;
            ENGINE_JSON_FIELDS(eventId, eventName, rankingType01, rankingType02, rankingType03, eventState01,
                               eventState02, eventState03, eventState04, eventStartDatetime, eventEndDatetime,
                               ttlStartDatetime, ttlEndDatetime, ttlStartDatetimeEn, ttlEndDatetimeEn, description01,
                               description02, description03, rewardFlag, activeFlag, eventNameEn, description01En,
                               description02En, description03En)
        };
        // An empty optional means no event record at all, which differs from a record holding the
        // default id 0.
        std::optional<EventInfoDto> eventInfoBean;
        std::optional<EventInfoDto> eventInfoBean2;
        int maxScore = 0;
        int isTtlStart = 0;
        int isSunday = 0;
        ENGINE_JSON_FIELDS(eventInfoBean, eventInfoBean2, maxScore, isTtlStart, isSunday)
    };
    struct EventReward {
        using EventRewardDto = EventRankingBase::EventRewardDto;
        std::optional<RewardList> eventRewardList;
        ENGINE_JSON_FIELDS(eventRewardList)
    };
    struct RankListEvent {
        using SelfRank = RankEntry;
        using EventUserRankList = RankEntry;
        std::optional<SelfRank> selfRankDto;
        std::optional<RankEntries> eventRankList;
        ENGINE_JSON_FIELDS(selfRankDto, eventRankList)
    };

    static inline const std::string EventBaloonFlagKey = "WeeklyEventBaloonFlagKey";

    // Holds -1 until something assigns it, and CurrentEventId passes it on to the base class
    // unchanged.
    static inline int EventId = -1;
    static inline int EventIdTemp = -1;
    static inline int CurrentScore = 0;
    static inline std::optional<RankListEvent> eventRankList;
    static inline std::optional<RankListEvent> eventRankListLastWeek;
    static inline engine::DateTime successTime;
    static inline std::optional<EventReward> eventReward;
    // Starts as true, so before the first upload has set it a reader sees success and not a
    // failure.
    static inline bool SaveSuccess = true;
    // Repeats the initial value of each mutable static above. A static added there needs a line
    // here too, or its old value survives the reset.
    ENGINE_STATIC_RESET_MEMBER([] {
        EventId = -1;
        EventIdTemp = -1;
        CurrentScore = 0;
        eventRankList.reset();
        eventRankListLastWeek.reset();
        successTime = {};
        eventReward.reset();
        SaveSuccess = true;
    });

    // ---- Scene fields.
    engine::Ref<engine::ui::Label> thisWeekLabel, lastWeekLabel;

    // ---- One visit's state.
    bool lastWeek = false;
    // Belongs to the instance, unlike the two static lists, so it is gone when the instance is
    // destroyed.
    std::optional<RankListEvent> tempRankList;
    std::optional<EventInformation> eventInfoCheck;
    std::optional<EventInformation::EventInfoDto> eventInfoDto;
    int isSunday = 0;

    // ---- Bound to the scene.
    void SetRankingThisWeek() { SetRanking(false); }
    void SetRankingLastWeek() { SetRanking(true); }
    // Runs the ranking again with the flag already held, so the week on show does not change.
    void SetRankingWeek() { SetRanking(lastWeek); }
    void SetRanking(bool lastWeekValue);
    void LoadWebDataInformation();
    void SetEventData() override;
    void SendAppMarket() override;

    static void SetRankListNull();
    static void SaveUserEventData(int score);
    static bool EventBaloonFlag();
    static void EventBaloonFlag(bool value);

    void OnFirstFrame() override;

    // ---- Steps and reply handlers (no request of this system answers them).
    void CheckEvent() {}
    void CheckEventSuccess(Request* jo);
    void CheckEventFailure(Request* jo);
    void LoadWebDataStar() override;
    void LoadWebDataReward() override;
    void LoadWebDataRewardOldMapEvent();
    void SetRankingData();

    static void RegisterMessages(engine::MessageTable& t);

protected:
    int CurrentEventId() const override { return EventId; }
    const RewardList* CachedRewards() const override;
    const RankEntries* ShownEntries() const override;
    // Tests presence only: a record whose fields all have their default values still counts as
    // held.
    bool EventRecordHeld() const override { return eventInfoDto.has_value(); }
    bool EventReplyHeld() const override { return eventInfoCheck.has_value(); }
    std::string HowToText(bool japanese) const override;
    std::string BaloonText(bool japanese) const override;
    void ClearStartOpen() override;

private:
    // Returns the static optional itself and not a copy, so assigning to or resetting the result
    // changes the cache that every instance sees. The method can still be const because the lists
    // are not part of the object.
    std::optional<RankListEvent>& ChosenList() const { return lastWeek ? eventRankListLastWeek : eventRankList; }
};
