// Part of the play scene "Stage"; see stage_scene_parts.h.
#include "scenes/stage_scene_parts.h"

#include <cmath>
#include <string>

#include "engine/media/particle_system.h"
#include "pets/CatManager.h"
#include "puzzle/BlockManager.h"
#include "scenes/ui_parts.h"
#include "stage/StageModeManager.h"

namespace scenes {
namespace {
using engine::GameObject;

// Uses the same settings as MakeParticles in stage_scene.cpp, which is local to that file, so a
// change to how bursts behave has to be made in both.
engine::media::ParticleSystem* MakeSparkle(GameObject* parent, const char* name, float lifetime) {
    auto* p = parts::Child(parent, name)->AddComponent<engine::media::ParticleSystem>();
    p->loop = false;
    p->playOnActivate = false;
    p->duration = lifetime;
    p->startLifetime = lifetime;
    return p;
}

CatManager* MakeDog(GameObject* parent, const char* name, engine::Vector3 at, int size, int depth) {
    GameObject* go = parts::Child(parent, name, at);
    auto* dog = go->AddComponent<CatManager>();
    dog->catSprite = parts::MakeSprite(go, "Sprite", "", size, size, depth);
    return dog;
}
}  // namespace

// The flower box sits in the board's own coordinates, so a flower's flight ends in it; the clear
// logo has 12 portraits in a ring around it.
void BuildStageClearParts(GameObject* root, StageModeManager& stage, BlockManager& board) {
    // Placed relative to the board, which itself stands at y -40, so the box appears at 290 under
    // the root. Depth 32 keeps it over the effects at 30.
    engine::ui::Sprite* box = parts::MakeSprite(board.gameObject(), "FlowerBox", StageModeManager::FlowerBoxNonName, 80,
                                                80, 32, {180, 330, -25});
    box->gameObject()->SetActive(false);
    stage.flowerBox = box;
    // A child of the hidden box, so it can show only while the box is active.
    stage.flowerBoxParticle = MakeSparkle(box->gameObject(), "Particle", 0.6f);

    GameObject* catHolder = parts::Child(board.gameObject(), "CatObject", {0, 0, -22});
    stage.catObject = catHolder;
    stage.catIcon = MakeDog(catHolder, "Cat", {}, 80, 33);

    GameObject* logoRoot = parts::Child(root, "ClearCatObject", {0, 40, -40});
    stage.clearCatObject = logoRoot;
    constexpr int kPortraits = 12;
    constexpr float kPi = 3.14159265f;
    for (int i = 0; i < kPortraits; ++i) {
        // The ring starts at the right and runs counter-clockwise: i = 0 gives (170, 0) and i = 3
        // gives (0, 170). Neighbours stand about 88 units apart, so portraits of 70 do not
        // overlap; a larger size or count needs a wider radius.
        const float a = 2 * kPi * static_cast<float>(i) / kPortraits;
        const std::string name = "Portrait" + std::to_string(i + 1);
        stage.clearCatIconList.emplace_back(
            MakeDog(logoRoot, name.c_str(), {170 * std::cos(a), 170 * std::sin(a), 0}, 70, 52));
    }
    // At 360 wide it reaches x 180, so with depth 53 it partly covers the side portraits at depth
    // 52.
    stage.catClearLogo = parts::MakeSprite(logoRoot, "ClearLogo", "logo_clear", 360, 120, 53);

    stage.plusScoreLabel = parts::MakeLabel(root, "PlusScore", "", 40, 55, {0, 200, -40});
    stage.plusScoreLabel->gameObject()->SetActive(false);
    stage.scoreParticle = MakeSparkle(root, "ScoreParticle", 0.5f);
    stage.scoreParticle->gameObject()->SetActive(false);
    stage.bonusScoreLabel = parts::MakeLabel(root, "BonusScore", "", 32, 55, {0, 140, -40});
    stage.bonusScoreLabel->gameObject()->SetActive(false);
    stage.bonusScoreParticle = MakeSparkle(root, "BonusScoreParticle", 1.5f);
    stage.bonusScoreParticle->gameObject()->SetActive(false);

    // The holder comes from BuildHud, which must have run before; without it the label is skipped.
    if (GameObject* coin = stage.getCoinObject.get()) stage.getCoinLabel = parts::MakeLabel(coin, "Label", "", 28, 62);
}
}  // namespace scenes
