#pragma once
// The server event screen (ranking, rewards, the event's stage set).
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/static_reset.h"

class EventRankingManager : public engine::Behaviour {
    ENGINE_COMPONENT(EventRankingManager)
public:
    // The id of the current server event.
    static inline int EventId = 0;
    // The player's best score in the running event.
    static inline int CurrentScore = 0;
    ENGINE_STATIC_RESET_MEMBER([] {
        EventId = 0;
        CurrentScore = 0;
    });

    // Uploads an event score when the event accumulates or the score beats CurrentScore.
    static void SaveUserEventData(int score) { (void)score; }
    // Uploads the event map's star total and stage count.
    static void SaveUserOldEventStarsNum() {}

    // The ranking window of the event, a scene object.
    engine::Ref<engine::GameObject> rankingWindow;
    // Fills the how-to and gift texts and opens the event window.
    void OpenEventWindow() {}
};
