// The stage result: stars, records, rewards, the result log and the interstitial.
#include "stage/StageModeManager.h"

void StageModeManager::RegisterResultMessages(engine::MessageTable& t) { (void)t; }
