#pragma once
// The play scene is built by concern; each part adds its objects under the UI root and sets the
// controller's scene references before the controller is activated.
#include "engine/core/engine.h"

class BlockManager;
class StageModeManager;

namespace scenes {
// The HUD's play rules: moves, clock, objectives, run-out logo, continue offer, star gauge.
void BuildStagePlayParts(engine::GameObject* root, StageModeManager& stage, BlockManager& board);
// The clear sequence: flower box, clear logo with its portraits, bonus labels.
void BuildStageClearParts(engine::GameObject* root, StageModeManager& stage, BlockManager& board);
// The result window and its stars.
void BuildStageResultWindow(engine::GameObject* root, StageModeManager& stage, BlockManager& board);
// The result's buttons and windows.
void BuildStageResultParts(engine::GameObject* root, StageModeManager& stage, BlockManager& board);
// The continue window, the game-over result and the result end.
void BuildStageGameOverParts(engine::GameObject* root, StageModeManager& stage, BlockManager& board);
// The play items in the footer, their check windows and the diamond counter (after the shop).
void BuildStageItemParts(engine::GameObject* root, StageModeManager& stage, BlockManager& board);
// The tutorial stages' lessons: speech window, cover, finger trail and picture page.
void BuildStageTutorial(engine::GameObject* root, StageModeManager& stage, BlockManager& board);
}  // namespace scenes
