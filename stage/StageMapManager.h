#pragma once
// The stage map loaded on top of the stage-select screen.
#include "engine/core/engine.h"
#include "engine/core/static_reset.h"

class StageMapManager : public engine::Behaviour {
    ENGINE_COMPONENT(StageMapManager)
public:
    // The next map plays the opening motion of a newly opened stage.
    static inline bool autoNextStageOpen = false;
    // The stage map on show; none outside the stage-select screen.
    static inline engine::Ref<StageMapManager> CurrentStageMap;
    ENGINE_STATIC_RESET_MEMBER([] {
        autoNextStageOpen = false;
        CurrentStageMap = nullptr;
    });

    // Stages on one map page.
    int stageMax = 50;

    // A first clear: the next map opens the new stage with its motion.
    static void SetNextStageMotion() { autoNextStageOpen = true; }
};
