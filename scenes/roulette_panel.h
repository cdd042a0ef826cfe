#pragma once
// The daily roulette as a prefab ("Prefabs/RoulettePanel"): its open button, the wheel panel, the
// prize window and the re-spin offer.
#include "engine/core/engine.h"

namespace scenes {
// The roulette laid out on a screen's widget root; its button shows while a spin is on offer.
void AddRoulettePanel(engine::GameObject* root);
// The setting that puts the roulette on the stage select until the dog room holds it, with the
// daily log-in check that hands the day's wheel over.
inline constexpr const char* kRouletteOnStageSelectKey = "roulette_on_stage_select";
void AddRouletteWhenSet(engine::GameObject* root);
}  // namespace scenes
