// Operations of other concerns that the game over and the result end call directly; each does
// nothing until its own concern lands.
#include <string>

#include "stage/StageModeManager.h"

void StageModeManager::CheckGameOverCommon() {}
void StageModeManager::InitRecord() {}
void StageModeManager::OpenClear() {}
void StageModeManager::HideTimeUp() {}
void StageModeManager::SetResultEndButton(bool dispFlag) { (void)dispFlag; }
void StageModeManager::ShowAd() {}
void StageModeManager::GetCat() {}
void StageModeManager::GetTreasure() {}
void StageModeManager::LastStageCheck() {}
void StageModeManager::CheckEventNewRecord() {}
void StageModeManager::SendResultLog(const std::string& actionCategory, int stars, int restTouch, int resultScore) {
    (void)actionCategory;
    (void)stars;
    (void)restTouch;
    (void)resultScore;
}
void StageModeManager::InitResultStars(int stars, int prevStars) {
    (void)stars;
    (void)prevStars;
}
