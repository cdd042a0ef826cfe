// Part of the play scene "Stage"; see stage_scene_parts.h.
#include "scenes/stage_scene_parts.h"

#include "puzzle/BlockManager.h"
#include "stage/StageModeManager.h"

namespace scenes {
void BuildStageGameOverParts(engine::GameObject* root, StageModeManager& stage, BlockManager& board) {
    (void)root;
    (void)stage;
    (void)board;
}
}  // namespace scenes
