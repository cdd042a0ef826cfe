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
    // A dog of the friend was patted (0) or fed (1); fills the friend meter, which comes with visits.
    static void AddFriendStrokeValue(int strokeType) { (void)strokeType; }
};
