// Operations of other concerns that the clear sequence calls directly.
#include "stage/StageModeManager.h"

void StageModeManager::BonusScoreAnimation() {}
void StageModeManager::SkillBonusScoreAnimation() {}
void StageModeManager::CloseLevelUpAnime() {}
