#pragma once
// The server event screen (ranking, rewards, the event's stage set).
#include <optional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/static_reset.h"
#include "engine/json/record.h"

class EventRankingManager : public engine::Behaviour {
    ENGINE_COMPONENT(EventRankingManager)
public:
    // The id of the current server event.
    static inline int EventId = 0;

    // pending: owned by i40
    // Reply of "/battle/LoadEventRewards".
    struct EventReward {
        struct EventRewardDto {
            int ptNeededEnd = 0;   // on a stage-map event: the stage that earns the reward
            int presentCatId = 0;  // a BuyDiamondWindow::Category
            int presentId = 0;     // the item, or the breed of a dog
            int presentVolume = 0;
            ENGINE_JSON_FIELDS(ptNeededEnd, presentCatId, presentId, presentVolume)
        };
        std::optional<std::vector<EventRewardDto>> EventRewardBeanList;
        ENGINE_JSON_FIELDS(EventRewardBeanList)
    };
    // The reward list of the current event, filled by the event screen.
    static inline std::optional<EventReward> eventReward;
    ENGINE_STATIC_RESET_MEMBER([] {
        EventId = 0;
        eventReward.reset();
    });

    // The ranking window of the event, a scene object.
    engine::Ref<engine::GameObject> rankingWindow;
    // Fills the how-to and gift texts and opens the event window.
    void OpenEventWindow() {}
};
