#pragma once
// The ranking screen "Ranking": its builder, for the scene and for tests that set up the run-long
// objects first.
#include "engine/core/engine.h"

class RankingManager;

namespace scenes {
// Builds the screen's objects in the active scene (inside the caller's build scope) and returns
// its manager.
RankingManager* BuildRankingScreen();
}  // namespace scenes
