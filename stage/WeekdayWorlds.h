#pragma once
// The stage select's way into the weekday worlds: of the six world buttons (Saturday and Sunday
// share one world, then Monday to Friday) only today's shows, by the local clock, and only in the
// normal world; inside a weekday world the way back shows instead.
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "stage/WorldManager.h"

class WeekdayWorlds : public engine::Behaviour {
    ENGINE_COMPONENT(WeekdayWorlds)
public:
    // By world, in the order Saturday_Sunday, Monday, ..., Friday; each calls its switch.
    std::vector<engine::Ref<engine::GameObject>> dayButtons;
    // Back to the normal world, shown inside a weekday world.
    engine::Ref<engine::GameObject> backButton;

    // The world a local date opens: Saturday and Sunday the weekend world, else that day's.
    static WorldManager::Mode TodayWorld(const engine::DateTime& local);
    static bool IsWeekdayWorld(WorldManager::Mode mode);

    void OnFirstFrame() override;
};
