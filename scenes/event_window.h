#pragma once
// The event and weekly event windows of the stage-select screen, with their buttons on the map.
#include "engine/core/engine.h"

class EventRankingManager;
class Header;
class StageSelectManager;
class WeeklyEventRankingManager;

namespace scenes {
struct EventWindows {
    EventRankingManager* event = nullptr;
    WeeklyEventRankingManager* weekly = nullptr;
};
// Builds both windows under `root` (inside the caller's build scope) and hands them to the header;
// the play button hands the event over, then lets `manager` start it.
EventWindows AddEventWindows(engine::GameObject* root, Header& header, StageSelectManager& manager);
}  // namespace scenes
