#pragma once
// The stage map loaded on top of the stage-select screen.
#include "engine/core/engine.h"
#include "engine/core/static_reset.h"

class StageMapManager : public engine::Behaviour {
    ENGINE_COMPONENT(StageMapManager)
public:
    // The next map plays the opening motion of a newly opened stage.
    static inline bool autoNextStageOpen = false;
    ENGINE_STATIC_RESET_MEMBER([] { autoNextStageOpen = false; });

    // A first clear: the next map opens the new stage with its motion.
    static void SetNextStageMotion() { autoNextStageOpen = true; }
};
