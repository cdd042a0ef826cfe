#pragma once
// The stage-select screen "StageSelect000".
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/static_reset.h"
#include "puzzle/BlockManager.h"
#include "services/analytics/AnalyticsButton.h"

class StageIcon;

class StageSelectManager : public engine::Behaviour {
    ENGINE_COMPONENT(StageSelectManager)
public:
    // A window of the stage map is on its way in; further window requests wait.
    static inline bool ReadyActive = false;
    // Reopen the ready window of the current stage when the screen next loads (after a game over or retry).
    static inline bool ReadyWindowStartOpen = false;
    // The running server event is a map event (set by the event screens).
    static inline bool StageEventFlag = false;
    // An item to pre-select in the ready window after an unlock notice.
    static inline std::optional<BlockManager::Type> ItemDefaultUseNo;
    ENGINE_STATIC_RESET_MEMBER([] {
        ReadyActive = false;
        ReadyWindowStartOpen = false;
        StageEventFlag = false;
        ItemDefaultUseNo.reset();
    });

    // pending: owned by i39s
    // The icon to reopen after a game over or retry; set by the map.
    engine::Ref<StageIcon> targetStageIcon;
    // The icon of a newly opened stage; set by the map before SetNextStageReadyWindow.
    engine::Ref<StageIcon> stageIcon;
    // The full-screen input cover shown while the map opens a new stage.
    engine::Ref<engine::GameObject> animeFilter;
    engine::Ref<Brivo::Android::Analytics::AnalyticsButton> playAnalyticsButton;
};
