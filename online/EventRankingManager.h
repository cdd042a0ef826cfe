#pragma once
// The server event screen (ranking, rewards, the event's stage set).
#include <optional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/static_reset.h"
#include "engine/json/record.h"
#include "foundation/net/JsonOperation.h"

class EventRankingManager : public engine::Behaviour {
    ENGINE_COMPONENT(EventRankingManager)
public:
    using Request = Brightvale::Runtime::Web::Json::JsonOperation;

    // Reply of "/battle/LoadEventRewards": the rewards of the current event.
    struct EventReward {
        struct EventRewardDto {
            int ptNeededEnd = 0;   // for a stage-map event: the stage number that earns it
            int presentCatId = 0;  // a BuyDiamondWindow::Category
            int presentId = 0;     // the item, or the breed of a dog
            int presentVolume = 0;
            ENGINE_JSON_FIELDS(ptNeededEnd, presentCatId, presentId, presentVolume)
        };
        std::optional<std::vector<EventRewardDto>> EventRewardBeanList;
        ENGINE_JSON_FIELDS(EventRewardBeanList)
    };

    // The id of the current server event.
    static inline int EventId = 0;
    // The player's best score in the running event.
    static inline int CurrentScore = 0;
    // None until the event screen has loaded the rewards.
    static inline std::optional<EventReward> eventReward;
    ENGINE_STATIC_RESET_MEMBER([] {
        EventId = 0;
        CurrentScore = 0;
        eventReward.reset();
    });

    // The ranking window of the event, a scene object.
    engine::Ref<engine::GameObject> rankingWindow;
    // The running event is an old-map event, with its event number, its stage set and its time lock.
    bool stageEventFlag = false;
    int eventStageNo = 0;
    int eventDataNo = 0;
    bool eventPlayLock = false;

    // Fills the how-to and gift texts and opens the event window.
    void OpenEventWindow() {}
    void CloseEventWindow() {}
    // Reply of "/battle/LoadCurrentEvent".
    void CheckEventSuccess(Request* jo) { (void)jo; }
    // Reply of "/battle/LoadEventRewards" for an old-map event.
    void LoadWebDataRewardSuccessOldMapEvent(Request* jo) { (void)jo; }
    // Hands the running event's kind and stage set to the stage screens.
    void SetEventData() {}
    // Uploads the event score when it is a new best or the event accumulates.
    static void SaveUserEventData(int score) { (void)score; }
    // Uploads the event map's star total and stage count.
    static void SaveUserOldEventStarsNum() {}
};
