// Steps of the clear sequence the frame step calls directly; they do nothing until it stands.
#include "stage/StageModeManager.h"

void StageModeManager::UpdateClear() {}
void StageModeManager::CheckFlowerBlock() {}
void StageModeManager::UpdateRecord() {}
