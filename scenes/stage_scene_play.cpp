// Part of the play scene "Stage"; see stage_scene_parts.h. The play rules' objects: lives and the
// pause button, the objective icons and the score objective, the star sparkles, the run-out logo
// and its cover, and the continue offer's texts and counters.
#include "engine/media/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/event.h"
#include "puzzle/BlockManager.h"
#include "puzzle/MissionWindow.h"
#include "scenes/stage_scene_parts.h"
#include "scenes/ui_parts.h"
#include "stage/StageModeManager.h"

namespace scenes {
namespace {
using engine::GameObject;
using engine::Vector3;
using engine::ui::Label;

// One objective icon, hidden until the frame step finds it pending: a picture and its count.
GameObject* MakeObjectiveIcon(GameObject* row, const char* name, const char* spriteName,
                              engine::Ref<engine::ui::Label>& label) {
    GameObject* icon = parts::Child(row, name);
    parts::MakeSprite(icon, "Sprite", spriteName, 30, 30, 8);
    label = parts::MakeLabel(icon, "Label", "", 18, 9, {0, -22, 0}, 50);
    label->SetColor(parts::kInkOnPaper);  // read on the background below the shelf
    icon->SetActive(false);
    return icon;
}

// A sparkle over a star mark, shown once the gauge reaches the star.
engine::media::ParticleSystem* MakeSparkle(GameObject* star) {
    auto* p = parts::Child(star, "Sparkle")->AddComponent<engine::media::ParticleSystem>();
    p->loop = false;
    p->playOnActivate = true;
    p->duration = 1.0f;
    p->startLifetime = 1.0f;
    p->gameObject()->SetActive(false);
    return p;
}
}  // namespace

void BuildStagePlayParts(GameObject* root, StageModeManager& stage, BlockManager& board) {
    GameObject* controller = stage.gameObject();
    GameObject* header = root->transform().Find("Header")->gameObject();

    // Lives on the shelf's right, left of the pause button; the diamond counter sits under them.
    parts::MakeSprite(header, "LifeIcon", "life_1", 22, 22, 5, {118, 40, 0});
    stage.restLifeLabel = parts::MakeLabel(header, "RestLife", "", 20, 5, {152, 40, 0}, 50);
    engine::ui::Button* pause = parts::MakeButton(header, "PauseButton", "btn_pause", "", 50, 50, 6, {206, 22, 0});
    pause->onClick.Add(engine::ui::EventCall(controller, "OpenMenuWindow"));

    // The objective icons share one row with the colour icons: pending ones are laid out from the
    // left, and the colour row drops below them while any is pending.
    stage.layoutLeftPos = -180;
    stage.layoutWidth = 60;
    stage.layoutTopPosY = -100;
    stage.layoutDownPosY = -160;
    GameObject* row = parts::Child(header, "Mission", {0, -100, 0});
    stage.clearBlockA = MakeObjectiveIcon(row, "ClearBlockA", "block_8_1", stage.clearBlockARestLabel);
    stage.clearBlockB = MakeObjectiveIcon(row, "ClearBlockB", "block_9_1", stage.clearBlockBRestLabel);
    stage.clearBlockC = MakeObjectiveIcon(row, "ClearBlockC", "block_10_1", stage.clearBlockCRestLabel);
    stage.plateIcon = MakeObjectiveIcon(row, "Plate", "block_6_1", stage.plateRestLabel);
    stage.enemyIcon = MakeObjectiveIcon(row, "Enemy", "chara_normal_1", stage.enemyRestLabel);
    stage.flowerIcon = MakeObjectiveIcon(row, "Flower", "flower_box_1", stage.flowerRestLabel);
    if (engine::Transform* s = stage.flowerIcon->transform().Find("Sprite"))
        stage.flowerSprite = s->gameObject()->GetComponent<engine::ui::Sprite>();
    stage.ribbonIcon = MakeObjectiveIcon(row, "Ribbon", "block_36_1", stage.ribbonRestLabel);
    stage.loopPlateIcon = MakeObjectiveIcon(row, "LoopPlate", "block_37_1", stage.loopPlateRestLabel);

    // The score objective keeps its own place right of the star gauge, below the shelf, on a plate.
    GameObject* scoreRoot = parts::Child(header, "RestScore", {164, -38, 0});
    stage.restScoreRoot = scoreRoot;
    parts::MakeSprite(scoreRoot, "Plate", "window_frame", 136, 44, 5)->type = engine::ui::Sprite::Type::Sliced;
    stage.restScoreLabel = parts::MakeLabel(scoreRoot, "Label", "", 18, 6, {0, 6, 0}, 124);
    stage.restScoreLabelMax = parts::MakeLabel(scoreRoot, "LabelMax", "", 14, 6, {0, -12, 0}, 124);
    stage.restScoreLabelBig = parts::MakeLabel(scoreRoot, "LabelBig", "", 24, 6, {}, 124);
    for (Label* l : {stage.restScoreLabel.get(), stage.restScoreLabelMax.get(), stage.restScoreLabelBig.get()})
        l->SetColor(parts::kInkOnPaper);
    stage.restScoreLabelBig->gameObject()->SetActive(false);

    stage.starParticle1 = MakeSparkle(stage.star1.get());
    stage.starParticle2 = MakeSparkle(stage.star2.get());
    stage.starParticle3 = MakeSparkle(stage.star3.get());

    // The run-out logo (its own sprite, not the result logo), hidden until the stage runs out; the
    // cover and the continue offer are the game over's part.
    stage.turnEndSprite = parts::MakeSprite(root, "TurnEndLogo", "efect_13", 400, 120, 49, {0, 60, -30});
    stage.turnEndSprite->gameObject()->SetActive(false);

    if (engine::Transform* m = root->transform().Find("MissionWindow"))
        stage.missionWindow = m->gameObject()->GetComponent<MissionWindow>();
    (void)board;
}
}  // namespace scenes
