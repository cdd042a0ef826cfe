// The buy window as a prefab the screens copy: a message window with the item's icon, title,
// description, question and price, the confirm button centred (or beside the share buttons), and
// the plus and coin buttons whose messages the screen points at its diamond and coin shops.
#include "scenes/buy_window.h"

#include "economy/BuyDiamondWindow.h"
#include "engine/core/engine.h"
#include "engine/resources/assets.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/TouchMessage.h"
#include "scenes/ui_parts.h"

namespace scenes {
namespace {
using engine::GameObject;
using engine::ui::EventCall;
using namespace parts;
}  // namespace

void BuildBuyWindow(GameObject& root) {
    GameObject* holder = &root;
    auto* buy = holder->AddComponent<BuyDiamondWindow>();
    auto* message = holder->AddComponent<MessageWindow>();
    GameObject* window = Child(holder, "Window");
    MakeSprite(window, "Frame", "window_frame", 420, 420, 1);
    message->window = window;
    message->openTweenType = MessageWindow::TweenType::Scale;
    message->closeTweenType = MessageWindow::TweenType::Scale;
    message->tweenTime = 0.3f;
    buy->window = message;

    buy->title = MakeLabel(window, "Title", "", 30, 2, {0, 170, 0});
    buy->itemSprite = MakeSprite(window, "ItemSprite", "", 96, 96, 3, {0, 90, 0});
    buy->text = MakeLabel(window, "Text", "", 20, 2, {0, 10, 0}, 380);
    buy->text2 = MakeLabel(window, "Question", "", 22, 2, {0, -40, 0}, 380);
    MakeSprite(window, "PriceIcon", "diamond", 32, 32, 3, {-40, -85, 0});
    buy->diamondText = MakeLabel(window, "Price", "", 26, 3, {20, -85, 0}, 120);

    engine::ui::Button* yes = MakeButton(window, "YesButton", "btn_yes", "OK", 140, 56, 4, {90, -150, 0});
    yes->onClick.Add(EventCall(holder, "OnClick"));
    buy->yesButton = yes->gameObject();
    engine::ui::Button* share = MakeButton(window, "FaceBookButton", "btn_invite", "", 140, 56, 4, {-90, -150, 0});
    buy->faceBookButton = share->gameObject();
    if (engine::Transform* caption = share->gameObject()->transform().Find("Label"))
        buy->facebookButtonLabel = caption->gameObject()->GetComponent<engine::ui::Label>();
    buy->lineButton = MakeButton(window, "LineButton", "btn_line", "LINE", 140, 56, 4, {-90, -150, 0})->gameObject();

    // The screen sets each button's targets (its diamond or coin shop).
    GameObject* plus = MakeButton(window, "PlusButton", "btn_plus", "+", 48, 48, 4, {150, -85, 0})->gameObject();
    plus->AddComponent<TouchMessage>();
    buy->plusButton = plus;
    GameObject* coin = MakeButton(window, "CoinButton", "btn_plus", "+", 48, 48, 4, {150, -120, 0})->gameObject();
    coin->AddComponent<TouchMessage>();
    buy->coinButton = coin;

    engine::ui::Button* close = MakeButton(window, "CloseButton", "btn_close", "×", 50, 50, 6, {185, 185, 0});
    close->onClick.Add(EventCall(holder, "Close"));
    window->SetActive(false);
}

}  // namespace scenes
ENGINE_PREFAB("Prefabs/BuyDiamondWindow", scenes::BuildBuyWindow);
