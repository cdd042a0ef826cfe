// The clear sequence: flowers, the dog, the moves-left bonus and the record count-up.
#include "stage/StageModeManager.h"

void StageModeManager::RegisterClearMessages(engine::MessageTable& t) { (void)t; }
