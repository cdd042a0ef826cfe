#pragma once
// The daily roulette as a prefab ("Prefabs/RoulettePanel"): its open button, the wheel panel, the
// prize window and the re-spin offer.
#include "engine/core/engine.h"

namespace scenes {
// The roulette laid out on a screen's widget root; its button shows while a spin is on offer.
void AddRoulettePanel(engine::GameObject* root);
}  // namespace scenes
