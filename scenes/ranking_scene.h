#pragma once
// The ranking screen "Ranking": its builder, for the scene and for tests that set up the run-long
// objects first.
#include "engine/core/engine.h"

class RankingIndex;
class RankingManager;
namespace engine::ui {
class Atlas;
}

namespace scenes {
// Builds the screen's objects in the active scene (inside the caller's build scope) and returns
// its manager.
RankingManager* BuildRankingScreen();
// A ranking row named "Index" under `parent`, with its labels, its flag from `flags` and a backdrop
// that passes drags to the column; the event windows use it too.
RankingIndex* MakeTemplateRow(engine::GameObject* parent, engine::ui::Atlas* flags);
}  // namespace scenes
