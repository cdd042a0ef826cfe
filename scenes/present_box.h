#pragma once
// The present box ("Prefabs/GiftWindow") with its gift button and "new" mark.
#include "engine/core/engine.h"

namespace scenes {
void AddPresentBox(engine::GameObject* root);
}  // namespace scenes
