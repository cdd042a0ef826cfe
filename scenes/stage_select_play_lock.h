#pragma once
// The stage-select screen's play lock, touch sparkle and decorations (scenes/stage_select_play_lock.cpp).
#include "engine/core/engine.h"

class BuyDiamondWindow;
class StageSelectManager;

namespace scenes {
// The lock overlay on the ready window's play button, the lock window and the refusal window, the
// clouds and the touch sparkle. Runs after the ready window is built.
void BuildStageSelectPlayLock(engine::GameObject* root, StageSelectManager& m, engine::GameObject* manager,
                              BuyDiamondWindow* buyWindow);
}  // namespace scenes
