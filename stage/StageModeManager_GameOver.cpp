// Game over, continue, retry, and the last step of every result.
#include "stage/StageModeManager.h"

void StageModeManager::CheckGameOver() {}
void StageModeManager::Stalemate() {}

void StageModeManager::RegisterGameOverMessages(engine::MessageTable& t) {
    t.Add("Stalemate", &StageModeManager::Stalemate);
    t.Add("CheckGameOver", &StageModeManager::CheckGameOver);
}
