// Part of the play scene "Stage"; see stage_scene_parts.h. The continue offer, the game-over cover,
// the result's extra and ad icons, the shop and buy window of the
// scene, and the debug panel's forcing controls. Positions and icons are sample values.
#include <string>

#include "app/DiamondShop.h"
#include "economy/BuyDiamondButton.h"
#include "economy/BuyDiamondWindow.h"
#include "foundation/core/CallMethod.h"
#include "foundation/ui/MessageWindow.h"
#include "puzzle/BlockManager.h"
#include "scenes/ad_objects.h"
#include "scenes/buy_window.h"
#include "scenes/shop_windows.h"
#include "scenes/stage_scene_parts.h"
#include "scenes/ui_parts.h"
#include "stage/StageModeManager.h"

namespace scenes {
namespace {
using engine::GameObject;
using engine::ui::EventCall;

engine::ui::Button* MakeCallButton(GameObject* parent, const char* name, const std::string& sprite, int width,
                                   int depth, engine::Vector3 at, GameObject* target, const char* method) {
    engine::ui::Button* b = parts::MakeButton(parent, name, sprite, "", width, 64, depth, at);
    b->onClick.Add(EventCall(target, method));
    return b;
}

engine::ui::Label* CaptionOf(engine::ui::Button* button) {
    engine::Transform* label = button->gameObject()->transform().Find("Label");
    return label ? label->gameObject()->GetComponent<engine::ui::Label>() : nullptr;
}

BuyDiamondButton* MakeBuyButton(GameObject* parent, const char* name, BuyDiamondButton::ItemType type,
                                BuyDiamondWindow* window) {
    auto* b = parts::Child(parent, name)->AddComponent<BuyDiamondButton>();
    b->itemType = type;
    b->buyDiamondWindow = window;
    // Bought through the stage flow, never by a tap of its own; the catalogue row credits what was
    // bought, so the stage's own success hooks stay off its list.
    b->onClickFlag = false;
    return b;
}

// The continue offer: accept pays and resumes, give up closes it, and its closing starts the
// game-over animation once the player has given up.
void BuildContinueWindow(GameObject* root, StageModeManager& stage, GameObject* controller) {
    engine::ui::Panel* panel = parts::MakePanel(root, "ContinueWindow", 44);
    GameObject* holder = panel->gameObject();
    auto* message = holder->AddComponent<MessageWindow>();
    GameObject* window = parts::Child(holder, "Window", {0, 0, -44});
    parts::MakeSprite(window, "Frame", "window_frame", 420, 420, 1);
    message->textMesh = parts::MakeLabel(window, "Text", "", 24, 2, {0, 120, 0}, 380);
    message->window = window;
    message->openTweenType = MessageWindow::TweenType::Scale;
    message->closeTweenType = MessageWindow::TweenType::Scale;
    message->tweenTime = 0.3f;
    message->closeFinishMethodList.push_back(Brivo::CallMethod(controller, "GameOverAnimation"));

    stage.ticketPlusNumSprite = parts::MakeSprite(window, "TicketPlusNum", "tx_plus5", 200, 60, 3, {0, 40, 0});
    stage.onceLabel = parts::MakeLabel(window, "OnceLabel", "", 18, 3, {0, -10, 0}, 380);
    stage.onceLabel->gameObject()->SetActive(false);
    stage.restContinueLabel = parts::MakeLabel(window, "RestContinue", "", 22, 3, {140, -60, 0}, 100);
    GameObject* price = parts::Child(window, "DiamondValue", {140, -60, 0});
    parts::MakeSprite(price, "Icon", "diamond", 30, 30, 3, {-30, 0, 0});
    parts::MakeLabel(
        price, "Price",
        std::to_string(BuyDiamondButton::GetPrice(static_cast<int>(BuyDiamondButton::ItemType::ContinueTicket))), 22, 3,
        {10, 0, 0}, 60);
    price->SetActive(false);
    stage.diamondValueObject = price;

    engine::ui::Button* yes =
        MakeCallButton(window, "YesButton", "btn_yes", 160, 4, {-90, -140, 0}, controller, "Continue");
    stage.continueYesLabel = CaptionOf(yes);
    engine::ui::Button* no =
        MakeCallButton(window, "NoButton", "btn_no", 160, 4, {90, -140, 0}, controller, "OpenGameOver");
    stage.continueNoLabel = CaptionOf(no);
    window->SetActive(false);
    stage.continueWindow = message;
}

// The result's extra buttons and the ad icons: hidden until the result chooses them.
void BuildResultExtras(GameObject* root, StageModeManager& stage) {
    GameObject* extras = parts::Child(root, "ResultExtras", {0, 0, -65});
    stage.appButton = parts::MakeButton(extras, "AppButton", "btn_app", "", 120, 60, 70, {-170, -220, 0})->gameObject();
    stage.appButton->SetActive(false);
    stage.facebookButton =
        parts::MakeButton(extras, "FacebookButton", "btn_facebook", "", 120, 60, 70, {170, -220, 0})->gameObject();
    stage.facebookButton->SetActive(false);
    // The ad table decides each shown icon: the top row is the header's placement, the bottom row
    // the left, centre and right ones.
    constexpr Brivo::AdSetting kDown[] = {Brivo::AdSetting::ResultIconLeft, Brivo::AdSetting::ResultIconCenter,
                                          Brivo::AdSetting::ResultIconRight};
    for (int k = 0; k < 3; ++k) {
        const float x = -120.0f + 120.0f * static_cast<float>(k);
        const std::string n = std::to_string(k + 1);
        GameObject* top =
            AddAdPlacement(extras, ("AdIconTop" + n).c_str(), Brivo::AdSetting::ResultHeaderIcon, {x, 300, 0}, 70, 80)
                ->gameObject();
        top->SetActive(false);
        stage.adIconRewardTopList.emplace_back(top);
        GameObject* down =
            AddAdPlacement(extras, ("AdIconDown" + n).c_str(), kDown[k], {x, -370, 0}, 70, 80)->gameObject();
        down->SetActive(false);
        stage.adIconRewardDownList.emplace_back(down);
    }
}
}  // namespace

void BuildStageGameOverParts(GameObject* root, StageModeManager& stage, BlockManager& board) {
    (void)board;
    GameObject* controller = stage.gameObject();

    engine::ui::Sprite* cover = parts::MakeSprite(root, "ContinueFillter", "fillter", 1200, 1200, 40, {0, 0, -25});
    cover->SetColor(engine::Color(0, 0, 0, 0.5f));
    cover->gameObject()->SetActive(false);
    stage.continueFillter = cover;

    GameObject* buyWindowGo = parts::Child(root, "BuyDiamondWindow", {0, 0, -80});
    BuildBuyWindow(*buyWindowGo);
    auto* buyWindow = buyWindowGo->GetComponent<BuyDiamondWindow>();
    stage.diamondShopWindow = BuildShopWindows(root, buyWindow).diamondShop;

    BuildContinueWindow(root, stage, controller);
    stage.buyContinuButton = MakeBuyButton(stage.continueWindow->window.get(), "BuyContinue",
                                           BuyDiamondButton::ItemType::ContinueTicket, buyWindow);
    stage.lifeBuyButton = MakeBuyButton(root, "BuyLife", BuyDiamondButton::ItemType::LifeUp, buyWindow);
    BuildResultExtras(root, stage);

    // The pause menu's closing resumes play unless the stage has ended meanwhile.
    if (MessageWindow* menu = stage.menuWindow.get())
        menu->closeFinishMethodList.push_back(Brivo::CallMethod(controller, "StopFinishWindowClose"));

    if (GameObject* debug = stage.debug.get()) {
        MakeCallButton(debug, "ClearForcing", "btn_debug", 120, 90, {0, 0, 0}, controller, "ClearForcing");
        MakeCallButton(debug, "GameOverForcing", "btn_debug", 120, 90, {0, -70, 0}, controller, "GameOverForcing");
    }
}
}  // namespace scenes
