// The first scene of a run: the scene loader, which stays for the whole run, and the start screen,
// which asks it for the title.
#include "engine/core/engine.h"
#include "foundation/ui/SceneManager2.h"
#include "foundation/ui/StartManager.h"
#include "scenes/android_objects.h"
#include "scenes/run_objects.h"
#include "scenes/ui_parts.h"

namespace scenes {
namespace {
using engine::GameObject;
using namespace parts;

// The loader with its fade panel and loading object as children, so they outlive scene changes with it.
void BuildSceneLoader() {
    engine::ui::Panel* root = MakeRoot("SceneManager2", 1000);
    GameObject* go = root->gameObject();

    engine::ui::Panel* fade = MakePanel(go, "Fade", 1000);
    // Larger than the screen, so every aspect ratio is covered.
    engine::ui::Sprite* black = MakeSprite(fade->gameObject(), "FadeSprite", "fade", 1200, 1200, 0);
    black->SetColor(engine::Color(0, 0, 0, 1));

    engine::ui::Panel* loadingPanel = MakePanel(go, "Loading", 1001);
    GameObject* loading = loadingPanel->gameObject();
    MakeSprite(loading, "Spinner", "loading_spinner", 48, 48, 0, {180, -360, 0});
    MakeLabel(loading, "Text", "Loading...", 20, 1, {70, -360, 0}, 160);
    loading->SetActive(false);

    auto* loader = go->AddComponent<SceneManager2>();
    loader->fadeSprite = fade;
    loader->loading = loading;
    loader->fadeTime = 0.5f;
}

void BuildStart(engine::Scene&) {
    // The run-long objects (main manager, save state, databases, web clients) are made first.
    BuildRunObjects();

    MakeCamera();
    BuildSceneLoader();
    BuildAndroidObjects();
    GameObject::Create("StartManager")->AddComponent<StartManager>();
}
}  // namespace
ENGINE_SCENE("Start", BuildStart);
}  // namespace scenes
