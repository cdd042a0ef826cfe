#pragma once
// The install-reward wall ("Prefabs/RewardWindow") with its open button, and the more-apps icon.
#include "engine/core/engine.h"

namespace scenes {
// The wall's prefab laid out on a screen's widget root, with its open button (hidden until the wall
// shows) and the button's "new" mark.
void AddRewardWall(engine::GameObject* root);
// Turns a more-apps button into the promoted-apps icon: it downloads and shows its icon.
void AddMoreIcon(engine::GameObject* button);
}  // namespace scenes
