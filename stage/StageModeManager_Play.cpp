// Moves, time and objectives in play: the frame step, the move counter, the clock, the objectives,
// the clear test and the run-out test.
#include "stage/StageModeManager.h"

// Board notices until the play rules land.
void StageModeManager::RestTouchDecrement() {}
void StageModeManager::RestTouchDamage(std::string damage) { (void)damage; }
void StageModeManager::CheckClear() {}

void StageModeManager::RegisterPlayMessages(engine::MessageTable& t) {
    t.Add("RestTouchDecrement", &StageModeManager::RestTouchDecrement);
    t.Add("RestTouchDamage", &StageModeManager::RestTouchDamage);
    t.Add("CheckClear", &StageModeManager::CheckClear);
}
