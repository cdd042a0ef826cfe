#pragma once
// The stage map.
#include "engine/core/engine.h"
#include "engine/core/static_reset.h"

class StageSelectManager : public engine::Behaviour {
    ENGINE_COMPONENT(StageSelectManager)
public:
    // A window of the stage map is on its way in; further window requests wait.
    static inline bool ReadyActive = false;
    ENGINE_STATIC_RESET_MEMBER([] { ReadyActive = false; });
};
