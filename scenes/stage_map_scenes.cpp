// The stage maps the stage-select screen loads on top of itself: the scrolling maps "StageMap1" to
// "StageMap4" and "StageMapDifficult1", "StageMapDifficult2" (50 icons on a winding path, a camera
// panned by drags over the background), and the old panel map "StageMapOld" (one row of 10
// template icons in a clipping panel, copied upward row by row).
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/engine.h"
#include "engine/input/camera.h"
#include "engine/input/collider.h"
#include "engine/media/material.h"
#include "engine/media/particle_system.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "foundation/core/ResourcesBytesLoader.h"
#include "foundation/ui/TouchMessage.h"
#include "foundation/ui/TouchMove.h"
#include "pets/CatManager.h"
#include "scenes/ui_parts.h"
#include "stage/Dog.h"
#include "stage/StageIcon.h"
#include "stage/StageMapManager.h"

namespace scenes {
namespace {
using engine::GameObject;
using engine::Vector3;
using engine::media::ParticleSystem;
using namespace parts;

// The map lies far from the stage-select screen's widgets, so only its own camera shows it.
constexpr Vector3 kMapOrigin{40, 0, 0};
// Drawn and touched below the stage-select screen's camera.
constexpr float kMapCameraDepth = -1;
constexpr int kIconSize = 90;
constexpr int kIcons = 50;
constexpr int kOldTemplates = 10;
// The scrolling map's background, in virtual pixels; the path climbs 100 a stage.
constexpr Vector3 kBackgroundSize{720, 5200, 1};
// The map pictures' own size in the sprite sheets.
constexpr engine::Vector2 kBackgroundPixels{276, 2000};
constexpr float kPathBottom = -2450;
constexpr float kPathStep = 100;

GameObject* MakeMapRoot() {
    engine::ui::Panel* panel = MakeRoot("StageMap");
    panel->transform().localPosition = kMapOrigin;
    return panel->gameObject();
}

engine::input::Camera* MakeMapCamera(GameObject* root) {
    auto* camera = Child(root, "MapCamera")->AddComponent<engine::input::Camera>();
    camera->orthographicSize = 1;
    camera->depth = kMapCameraDepth;
    return camera;
}

ParticleSystem* MakeBurst(GameObject* parent, const char* name) {
    auto* p = Child(parent, name)->AddComponent<ParticleSystem>();
    p->loop = false;
    p->playOnActivate = false;
    p->duration = 1.0f;
    p->startLifetime = 1.0f;
    return p;
}

// One stage button: the picture, four digits, the lock and three stars, tapped through its collider.
StageIcon* MakeIcon(GameObject* parent, const std::string& name, Vector3 at, StageMapManager* map) {
    GameObject* go = Child(parent, name.c_str(), at);
    auto* icon = go->AddComponent<StageIcon>();
    icon->stageMapManager = map;
    icon->sprite = MakeSprite(go, "Sprite", "frame_6_1", kIconSize, kIconSize, 1);
    icon->num4 = MakeSprite(go, "Num4", "num_0", 22, 30, 3, {-36, -28, 0});
    icon->num3 = MakeSprite(go, "Num3", "num_0", 22, 30, 3, {-20, -28, 0});
    icon->num2 = MakeSprite(go, "Num2", "num_0", 22, 30, 3, {0, -28, 0});
    icon->num1 = MakeSprite(go, "Num1", "num_0", 22, 30, 3, {20, -28, 0});
    icon->lockIcon = MakeSprite(go, "Lock", "stage_lock", 56, 56, 4);
    icon->lockIcon->gameObject()->SetActive(false);
    icon->star1 = MakeSprite(go, "Star1", "star_0", 24, 24, 3, {-26, 48, 0});
    icon->star2 = MakeSprite(go, "Star2", "star_0", 24, 24, 3, {0, 54, 0});
    icon->star3 = MakeSprite(go, "Star3", "star_0", 24, 24, 3, {26, 48, 0});
    go->AddComponent<engine::input::BoxCollider>()->size = Vector3(kIconSize, kIconSize, 0);
    go->AddComponent<TouchMessage>()->sendObjects.push_back({go, "LoadStage", ""});
    return icon;
}

// The room dog that walks to tapped icons, inside the icon container.
CatManager* MakeMapDog(GameObject* container) {
    GameObject* go = Child(container, "Cat");
    auto* dog = go->AddComponent<CatManager>();
    dog->catSprite = MakeSprite(go, "CatSprite", "dog_1_1", 80, 80, 6);
    return dog;
}

// The map's avatar, which walks to the current stage's icon; in front of the icons.
void MakeAvatar(GameObject* container, engine::input::Camera* camera) {
    GameObject* go = Child(container, "Dog", {0, 0, -2});
    auto* dog = go->AddComponent<Dog>();
    GameObject* layer = Child(go, "AnimationLayer");
    dog->animationLayer = layer;
    dog->sprite = MakeSprite(layer, "Sprite", "frame_6_9", 70, 70, 7, {0, 30, 0});
    dog->stageIconCamera = camera;
}

// Map scenes differ only in the shape of the path: its swing and where along it the swing starts.
Vector3 PathPoint(int index, int variant) {
    const float swing = 170.0f + 15.0f * static_cast<float>(variant);
    const float phase = static_cast<float>(variant) * std::numbers::pi_v<float> / 2;
    const float angle = static_cast<float>(index) * 2 * std::numbers::pi_v<float> / 12 + phase;
    return {std::round(swing * std::sin(angle)), kPathBottom + kPathStep * static_cast<float>(index), 0};
}

void BuildScrollingMap(int variant) {
    GameObject* root = MakeMapRoot();
    engine::input::Camera* camera = MakeMapCamera(root);

    GameObject* background = Child(root, "Background");
    background->transform().localScale = kBackgroundSize;
    background->AddComponent<engine::media::Renderer>();
    // The picture at its own pixel size, scaled back under the map-sized quad of the renderer.
    GameObject* pictureObject = Child(background, "Picture");
    pictureObject->transform().localScale = {1 / kBackgroundPixels.x, 1 / kBackgroundPixels.y, 1};
    auto* picture = pictureObject->AddComponent<engine::ui::Sprite>();
    picture->SetDimensions(static_cast<int>(kBackgroundPixels.x), static_cast<int>(kBackgroundPixels.y));
    picture->SetDepth(-100);
    auto* loader = background->AddComponent<BackgroundLoader>();

    auto* move = Child(root, "TouchMove")->AddComponent<TouchMove>();
    move->camera = camera;
    move->background = background;

    auto* map = Child(root, "StageMapManager")->AddComponent<StageMapManager>();
    map->touchMove = move;
    map->backgroundLoader = loader;
    map->stageParticle = MakeBurst(root, "StageParticle");

    GameObject* container = Child(root, "StageIconManager");
    auto* icons = container->AddComponent<StageIconManager>();
    map->stageIconManager = icons;
    for (int i = 0; i < kIcons; ++i)
        icons->stageIconList.emplace_back(
            MakeIcon(container, "Icon" + std::to_string(i + 1), PathPoint(i, variant), map));

    ParticleSystem* last = MakeBurst(container, "LastStageParticle");
    last->loop = true;
    last->gameObject()->SetActive(false);
    map->lastStageParticle = last;
    engine::ui::Sprite* finger =
        MakeSprite(container, "Finger", "finger", 64, 64, 8, PathPoint(0, variant) + Vector3(40, -40, 0));
    finger->gameObject()->SetActive(false);
    map->finger = finger;
    map->catIcon = MakeMapDog(container);
    MakeAvatar(container, camera);
}

// The old map: one row of 10 templates within a 560 high band, inside a vertically dragged
// clipping panel whose top end is the upper marker.
void BuildOldMap(engine::Scene&) {
    GameObject* root = MakeMapRoot();
    engine::input::Camera* camera = MakeMapCamera(root);
    MakeSprite(root, "Background", "bg_old_map", 480, 800, -10);

    engine::ui::Panel* panel = MakePanel(root, "OldDraggablePanel", 1);
    panel->clipping = engine::ui::Panel::Clipping::SoftClip;
    panel->SetBaseClipRegion({0, 0, 480, 800});
    GameObject* panelGo = panel->gameObject();
    auto* scroll = panelGo->AddComponent<engine::ui::ScrollView>();
    scroll->movement = engine::ui::ScrollView::Movement::Vertical;
    // Drags between the icons: a backdrop over every row the panel can show.
    panelGo->AddComponent<engine::input::BoxCollider>()->size = Vector3(480, 8000, 0);
    panelGo->AddComponent<engine::ui::DragScrollView>()->scrollView = scroll;

    auto* map = Child(root, "StageMapManager")->AddComponent<StageMapManager>();
    map->oldDraggablePanel = panel;
    map->stageParticle = MakeBurst(root, "StageParticle");

    GameObject* container = Child(panelGo, "StageIconManager");
    auto* icons = container->AddComponent<StageIconManager>();
    map->stageIconManager = icons;
    static constexpr float kRowX[kOldTemplates] = {-150, -50, 50, 150, 100, 0, -100, -150, -50, 50};
    for (int i = 0; i < kOldTemplates; ++i) {
        const Vector3 at{kRowX[i], -250.0f + 56.0f * static_cast<float>(i), 0};
        StageIcon* icon = MakeIcon(container, "Template" + std::to_string(i + 1), at, map);
        icon->gameObject()->AddComponent<engine::ui::DragScrollView>()->scrollView = scroll;
        icons->stageIconList.emplace_back(icon);
    }
    map->oldDragUpper = MakeSprite(container, "OldDragUpper", "", 2, 2, 0, {0, 254, 0})->gameObject();
    engine::ui::Sprite* finger = MakeSprite(container, "Finger", "finger", 64, 64, 8, {-110, -290, 0});
    finger->gameObject()->SetActive(false);
    map->finger = finger;
    // Its copies are named by number alone: the avatar finds no icon here and stands.
    MakeAvatar(container, camera);
}

}  // namespace
ENGINE_SCENE("StageMap1", [](engine::Scene&) { BuildScrollingMap(0); });
ENGINE_SCENE("StageMap2", [](engine::Scene&) { BuildScrollingMap(1); });
ENGINE_SCENE("StageMap3", [](engine::Scene&) { BuildScrollingMap(2); });
ENGINE_SCENE("StageMap4", [](engine::Scene&) { BuildScrollingMap(3); });
ENGINE_SCENE("StageMapDifficult1", [](engine::Scene&) { BuildScrollingMap(4); });
ENGINE_SCENE("StageMapDifficult2", [](engine::Scene&) { BuildScrollingMap(5); });
ENGINE_SCENE("StageMapOld", BuildOldMap);
}  // namespace scenes
