// The mode screen "ModeSelect": one window that opens by itself, with the way to the stage select
// and the way to the rankings. Positions and sprites are sample values.
#include "engine/core/engine.h"
#include "engine/input/collider.h"
#include "foundation/core/ResourcesManager.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/TouchMessage.h"
#include "scenes/ui_parts.h"
#include "stage/ModeSelectManager.h"

namespace scenes {
namespace {
using engine::GameObject;
using namespace parts;

void BuildModeSelect(engine::Scene&) {
    MakeCamera();
    GameObject* root = MakeRoot("UI Root")->gameObject();
    root->AddComponent<ResourcesManager>();
    MakeSprite(root, "Background", "bg_3", 480, 800, -10);

    GameObject* managerGo = GameObject::Create("ModeSelectManager");
    auto* manager = managerGo->AddComponent<ModeSelectManager>();

    // The window is its own object: the manager hides it, and opening shows it again.
    engine::ui::Panel* panel = MakePanel(root, "ModeWindow", 20);
    auto* window = panel->gameObject()->AddComponent<MessageWindow>();
    window->openTweenType = MessageWindow::TweenType::Scale;
    window->closeTweenType = MessageWindow::TweenType::Scale;
    window->tweenTime = 0.3f;
    MakeSprite(panel->gameObject(), "Frame", "window_frame", 400, 360, 1);
    manager->window = window;

    GameObject* buttons = Child(panel->gameObject(), "DefaultButtons", {0, 0, -1});
    manager->defaultButtons = buttons;
    engine::ui::Button* stage = MakeButton(buttons, "StageButton", "btn_play", "STAGE", 240, 70, 3, {0, 60, 0});
    auto* toStage = stage->gameObject()->AddComponent<TouchMessage>();
    toStage->nextSceneName = "StageSelect000";
    manager->stageButton = toStage;
    engine::ui::Button* ranking = MakeButton(buttons, "RankingButton", "btn_play", "RANKING", 240, 70, 3, {0, -60, 0});
    ranking->gameObject()->AddComponent<TouchMessage>()->sendObjects.push_back({managerGo, "SetRankingToTitle", ""});

    GameObject* login = Child(panel->gameObject(), "LoginButtons");
    login->SetActive(false);
    manager->loginButtons = login;
}
}  // namespace
ENGINE_SCENE("ModeSelect", BuildModeSelect);
}  // namespace scenes
