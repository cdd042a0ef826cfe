// Part of the play scene "Stage"; see stage_scene_parts.h.
// The result window: the dimming filter, the result logo, the window panel with the final score,
// the retry logo and the star display. The positions, sizes and sprite names are sample values.
#include "engine/media/particle_system.h"
#include "foundation/ui/Window.h"
#include "puzzle/BlockManager.h"
#include "scenes/stage_scene_parts.h"
#include "scenes/ui_parts.h"
#include "stage/ResultWindow.h"
#include "stage/StageModeManager.h"
#include "stage/StarBase.h"
#include "stage/StarManager.h"

namespace scenes {
namespace {
using engine::GameObject;
using engine::Vector3;
using engine::media::ParticleSystem;
using engine::ui::Sprite;
using parts::Child;

// Where the left star stands and how it leans; the right one mirrors it, the centre one is upright.
constexpr Vector3 kSideStarPosition{-120, -12, 0};
constexpr float kSideStarLean = 12;

ParticleSystem* MakeBurst(GameObject* parent, const char* name, float lifetime) {
    auto* p = Child(parent, name)->AddComponent<ParticleSystem>();
    p->loop = false;
    p->playOnActivate = false;
    p->duration = lifetime;
    p->startLifetime = lifetime;
    return p;
}

// A star template: inactive, so that its copies start hidden. The star picture starts at scale 0
// and grows into its frame.
StarBase* MakeStarTemplate(GameObject* parent, const char* name, StarManager* manager, GameObject* controller,
                           const char* onComplete) {
    GameObject* go = Child(parent, name, kSideStarPosition);
    go->transform().SetLocalEulerAngles({0, 0, kSideStarLean});
    auto* star = go->AddComponent<StarBase>();
    star->starManager = manager;
    star->onCompleteTarget = controller;
    star->onComplete = onComplete;
    GameObject* scale = Child(go, "Scale");
    GameObject* rotate = Child(scale, "Rotate");
    star->scaleObject = scale;
    star->rotateObject = rotate;
    star->star = parts::MakeSprite(rotate, "Sprite", "result_star", 180, 180, 6);
    star->bonusParticle = MakeBurst(go, "BonusParticle", 1.0f);
    star->heartParticle = MakeBurst(go, "HeartParticle", 1.2f);
    star->heartParticle->gameObject()->SetActive(false);
    go->SetActive(false);
    return star;
}

StarManager* MakeStars(GameObject* window, GameObject* controller) {
    GameObject* go = Child(window, "StarManager", {0, 110, 0});
    auto* manager = go->AddComponent<StarManager>();

    // The frames pop in with a bounce from nothing.
    GameObject* frames = Child(go, "StarFrame");
    frames->transform().localScale = {0, 0, 1};
    manager->starFrame = frames;
    manager->starFrameBase = parts::MakeSprite(frames, "StarFrameBase", "result_star_frame", 90, 90, 4);

    // A result star grows into its frame; the last one starts the level meter's chain.
    GameObject* stars = Child(go, "Stars");
    manager->starBase = MakeStarTemplate(stars, "StarBase", manager, controller, "StartLevelUpAnime");
    manager->starBase->star->transform().localScale = {0, 0, 1};
    // A new star starts full size, tinted when the result adds it, and flies to the level meter.
    StarBase* newStar = MakeStarTemplate(stars, "NewStarBase", manager, controller, "EndLevelUpAnime");
    newStar->star->transform().localScale = {StarBase::defaultScale, StarBase::defaultScale, 1};
    newStar->moveTarget = Child(window, "NewStarTarget", {-170, -120, 0});
    manager->newStarBase = newStar;
    return manager;
}
}  // namespace

void BuildStageResultWindow(GameObject* root, StageModeManager& stage, BlockManager& board) {
    (void)board;
    // Built active: its creation closes it (hidden, logo clear, panel flat) before the stage starts.
    engine::ui::Panel* panel = parts::MakePanel(root, "ResultWindow", 50);
    GameObject* go = panel->gameObject();
    go->transform().localPosition = {0, 0, -60};
    auto* result = go->AddComponent<ResultWindow>();
    result->score = stage.score;

    Sprite* filter = parts::MakeSprite(go, "Filter", "fillter", 1200, 1200, 0);
    filter->SetColor(engine::Color(0, 0, 0, 0.6f));
    result->Filter = filter->gameObject();

    result->resultLogo = parts::MakeSprite(go, "ResultLogo", "efect_6", 400, 120, 20, {0, 250, -2});
    result->resultLogo->SetAlpha(0);

    GameObject* windowGo = Child(go, "Window", {0, -30, -1});
    auto* window = windowGo->AddComponent<Window>();
    window->openCloseTime = 0.3f;
    result->window = window;
    parts::MakeSprite(windowGo, "Frame", "result_window", 440, 460, 1);
    result->scoreLabel = parts::MakeLabel(windowGo, "ScoreLabel", "0", 40, 8, {0, -20, 0}, 300);
    result->scoreLabel->SetColor(parts::kInkOnPaper);  // read on the window's light paper
    result->retryLogo = parts::MakeSprite(windowGo, "RetryLogo", "logo_20", 200, 60, 8, {0, -170, 0});

    stage.starManager = MakeStars(windowGo, stage.gameObject());
    stage.resultWindow = result;
}
}  // namespace scenes
