#pragma once
// The weekly event screen.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/static_reset.h"

class WeeklyEventRankingManager : public engine::Behaviour {
    ENGINE_COMPONENT(WeeklyEventRankingManager)
public:
    // The id of the current weekly event.
    static inline int EventId = 0;
    // The player's best score in the running weekly event.
    static inline int CurrentScore = 0;
    ENGINE_STATIC_RESET_MEMBER([] {
        EventId = 0;
        CurrentScore = 0;
    });

    // Drops the cached ranking when the event accumulates or the score beats CurrentScore.
    static void SaveUserEventData(int score) { (void)score; }

    // The ranking window of the event, a scene object.
    engine::Ref<engine::GameObject> rankingWindow;
    // Fills the how-to and gift texts and opens the event window.
    void OpenWeeklyEventWindow() {}
};
