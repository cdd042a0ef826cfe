// Operations of other concerns that the result calls directly; the merge brings their bodies.
#include "stage/StageModeManager.h"

void StageModeManager::InitRecord() {}
