#pragma once
// Visits to friends' rooms.
#include "engine/core/engine.h"
#include "engine/core/static_reset.h"

class VisitManager : public engine::Behaviour {
    ENGINE_COMPONENT(VisitManager)
public:
    // A friend's room is shown in "Cage"; the back key does nothing there meanwhile.
    static inline bool VisitMode = false;
    ENGINE_STATIC_RESET_MEMBER([] { VisitMode = false; });
};
