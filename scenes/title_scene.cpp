// The title screen: the logo, the start area (it asks for the stage select), the more-apps buttons
// and the exit window that the back key opens.
#include "engine/core/engine.h"
#include "foundation/android/AndroidButtonDialogQuit.h"
#include "foundation/core/ResourcesManager.h"
#include "foundation/net/brivo/JsonManager.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/SceneManager2.h"
#include "foundation/ui/TitleManager.h"
#include "scenes/ad_objects.h"
#include "scenes/reward_wall.h"
#include "scenes/ui_parts.h"
#include "services/ads/AdManager.h"
#include "services/ads/TitleAdOpner.h"

namespace scenes {
namespace {
using engine::Color;
using engine::GameObject;
using engine::ui::EventCall;
using namespace parts;

// The exit window: closed until the back key opens it; Yes quits, No closes it.
Brivo::Android::AndroidButtonDialogQuit* BuildExitWindow(GameObject* root) {
    engine::ui::Panel* panel = MakePanel(root, "ExitWindow", 50);
    GameObject* holder = panel->gameObject();
    auto* exitDialog = holder->AddComponent<Brivo::Android::AndroidButtonDialogQuitCustom>();
    auto* message = holder->AddComponent<MessageWindow>();

    GameObject* window = Child(holder, "Window");
    engine::ui::Sprite* cover = MakeSprite(window, "Fillter", "fillter", 1200, 1200, 0);
    cover->SetColor(Color(0, 0, 0, 0.5f));
    cover->gameObject()->AddComponent<engine::input::BoxCollider>()->size = engine::Vector3(1200, 1200, 0);
    MakeSprite(window, "Frame", "window_frame", 400, 260, 1);
    message->titleLabel = MakeLabel(window, "Title", "", 28, 2, {0, 80, 0});
    message->titleJp = "終了";
    message->titleEn = "Exit";
    message->textMesh = MakeLabel(window, "Text", "Exit the app?", 24, 2, {0, 20, 0});

    engine::ui::Button* yes = MakeButton(window, "YesButton", "btn_yes", "Yes", 140, 60, 3, {-90, -70, 0});
    yes->onClick.Add(EventCall(holder, "Positive"));
    engine::ui::Button* no = MakeButton(window, "NoButton", "btn_no", "No", 140, 60, 3, {90, -70, 0});
    no->onClick.Add(EventCall(holder, "Close"));

    message->window = window;
    message->openTweenType = MessageWindow::TweenType::Scale;
    message->closeTweenType = MessageWindow::TweenType::Scale;
    message->tweenTime = 0.3f;
    window->SetActive(false);
    exitDialog->window = message;
    return exitDialog;
}

void BuildTitle(engine::Scene&) {
    MakeCamera();
    engine::ui::Panel* rootPanel = MakeRoot("UI Root");
    GameObject* root = rootPanel->gameObject();
    root->AddComponent<ResourcesManager>();

    MakeSprite(root, "Background", "title_bg", 480, 800, 0);
    GameObject* logo = MakeSprite(root, "Logo", "title_logo", 400, 220, 1, {0, 190, 0})->gameObject();
    MakeLabel(logo, "Name", "burrowbay", 48, 2)->SetColor(parts::kInkOnPaper);  // on the banner's light paper

    GameObject* managerGo = GameObject::Create("TitleManager");
    auto* manager = managerGo->AddComponent<TitleManager>();
    managerGo->AddComponent<TitleAdOpner>();
    // The ad table loads while the title shows, through the older client that the title hosts.
    GameObject::Create("OldJsonManager")->AddComponent<Brivo::JsonManager>();
    GameObject::Create("AdManager")->AddComponent<Brivo::Android::Ad::AdManager>();

    // The start area covers the middle of the screen.
    engine::ui::Button* start =
        MakeButton(root, "TouchToStart", "title_start", "TOUCH TO START", 320, 70, 3, {0, -110, 0});
    start->collider()->size = engine::Vector3(480, 360, 0);
    start->onClick.Add(EventCall(managerGo, "TouchToStart"));
    start->onClick.Add([] {
        if (SceneManager2* loader = SceneManager2::instance()) loader->Load("StageSelect000");
    });

    GameObject* android =
        MakeButton(root, "AndroidMoreButton", "btn_more", "MORE APPS", 180, 60, 3, {0, -320, 0})->gameObject();
    android->SetActive(false);
    AddMoreIcon(android);
    GameObject* ios =
        MakeButton(root, "iOSMoreButton", "btn_more_ios", "MORE APPS", 180, 60, 3, {0, -320, 0})->gameObject();

    // The two ad placements of the title, in the top corners; the ad table decides each.
    AddAdPlacement(root, "AdIcon", Brivo::AdSetting::TitleInterstiticalIcon, {-180, 340, 0}, 3);
    AddAdPlacement(root, "CatAdIcon", Brivo::AdSetting::TitleCatInterstitialIcon, {180, 340, 0}, 3);

    manager->androidMoreButton = android;
    manager->iOSMoreButton = ios;
    manager->exitDialog = BuildExitWindow(root);
}
}  // namespace
ENGINE_SCENE("Title", BuildTitle);
}  // namespace scenes
