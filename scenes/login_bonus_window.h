#pragma once
// The daily log-in bonus as a screen part: the logo that fades in, the window with the day counts and
// the grid of the bonus cycle, and its OK button.
#include "engine/core/engine.h"

namespace scenes {
// The player's variant asks the game server when the screen starts; the dog variant shows the day
// reported earlier in the run once, with its own counters.
void AddLoginBonus(engine::GameObject* root, bool dogVariant);
}  // namespace scenes
