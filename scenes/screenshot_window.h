#pragma once
// The screenshot button of the dog room with its window: the captured picture (a tap zooms it),
// the share button and the close button.
#include "engine/core/engine.h"
#include "services/social/ScreenShotButton.h"

namespace scenes {
// Lays them out on a screen's widget root. The button sits on its own front panel, which moves out
// of the picture while the screen is captured; controls that must not show in screenshots go there too.
ScreenShotButton* AddScreenShot(engine::GameObject* root);
}  // namespace scenes
