/*
 * Builds the diamond shop and the coin shop under a screen's root and links them to the buttons
 * that open them. Both use the same hidden, scaling window and the same row layout; each keeps an
 * inactive row as the template its shop copies. BuildShopWindows makes the diamond shop first,
 * since the coin shop stores a pointer to it. ConnectShopWindows then takes the result and hooks
 * it to the header.
 */
#include "scenes/shop_windows.h"

#include "app/DiamondShop.h"
#include "app/Header.h"
#include "economy/BuyDiamondWindow.h"
#include "economy/CoinShop.h"
#include "economy/DiamondShopItem.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/TouchMessage.h"
#include "scenes/ui_parts.h"
#include "services/purchase/BillingControllerCustom.h"

namespace scenes {
namespace {

using engine::GameObject;
using namespace parts;

// The diamond shop is drawn above the coin shop, which holds a pointer to it, so it can appear
// while the coin shop is open.
constexpr int kDiamondShopDepth = 86;
constexpr int kCoinShopDepth = 84;

// A window that scales in and out; its body starts hidden.
MessageWindow* MakeShopWindow(GameObject* parent, int depth, GameObject** body) {
    // The component goes on parent and the visible part on a new child, which is returned through
    // body. The caller fills that child, although it is already inactive, and aims its "Close"
    // calls at parent.
    auto* message = parent->AddComponent<MessageWindow>();
    GameObject* window = Child(parent, "Window", {0, 0, -static_cast<float>(depth)});
    engine::ui::Sprite* cover = MakeSprite(window, "Fillter", "fillter", 1200, 1200, 0);
    cover->SetColor(engine::Color(0, 0, 0, 0.5f));
    // Without a collider as large as the cover, taps beside the frame would reach the widgets
    // behind the window.
    cover->gameObject()->AddComponent<engine::input::BoxCollider>()->size = engine::Vector3(1200, 1200, 0);
    MakeSprite(window, "Frame", "window_frame", 440, 640, 1);
    message->window = window;
    message->openTweenType = MessageWindow::TweenType::Scale;
    message->closeTweenType = MessageWindow::TweenType::Scale;
    message->tweenTime = 0.3f;
    window->SetActive(false);
    *body = window;
    return message;
}

// The row template both shops copy: icon, sale badge, amount, price, description.
DiamondShopItem* MakeRowTemplate(GameObject* parent, const char* name, float top) {
    // The row is returned active and without a buy button: each shop adds its own kind of button
    // and then hides the row.
    GameObject* row = Child(parent, name, {0, top, 0});
    auto* item = row->AddComponent<DiamondShopItem>();
    MakeSprite(row, "Background", "shop_row", 400, 80, 2);
    item->itemSprite = MakeSprite(row, "Icon", "diamond", 60, 60, 3, {-160, 0, 0});
    item->saleSprite = MakeSprite(row, "Sale", "icon_sale", 40, 24, 4, {-180, 25, 0});
    item->addNumLabel = MakeLabel(row, "Num", "", 24, 4, {-60, 12, 0}, 120);
    item->descriptionLabel = MakeLabel(row, "Description", "", 16, 4, {-60, -18, 0}, 160);
    // The price shares x = 130 with the buy button the shops add later. Its depth of 5 against the
    // button's 4 keeps the text on top.
    item->velueLabel = MakeLabel(row, "Value", "", 22, 5, {130, 0, 0}, 110);
    return item;
}

// target must be the object with the MessageWindow, which is the panel and not the body.
GameObject* MakeCloseButton(GameObject* body, GameObject* target) {
    engine::ui::Button* close = MakeButton(body, "CloseButton", "btn_close", "×", 50, 50, 8, {200, 300, 0});
    close->onClick.Add(engine::ui::EventCall(target, "Close"));
    return close->gameObject();
}

DiamondShop* BuildDiamondShop(GameObject* root) {
    engine::ui::Panel* panel = MakePanel(root, "DiamondShopWindow", kDiamondShopDepth);
    panel->transform().localPosition.z = -kDiamondShopDepth;
    GameObject* body = nullptr;
    MessageWindow* window = MakeShopWindow(panel->gameObject(), kDiamondShopDepth, &body);
    auto* shop = panel->gameObject()->AddComponent<DiamondShop>();
    shop->messageWindow = window;
    MakeLabel(body, "Title", "SHOP", 28, 6, {0, 290, 0}, 200);
    MakeCloseButton(body, panel->gameObject());

    DiamondShopItem* item = MakeRowTemplate(body, "DiamondShopItemBase", 200);
    engine::ui::Button* buy = MakeButton(item->gameObject(), "BuyButton", "btn_buy", "", 110, 60, 4, {130, 0, 0});
    // Billing sits on the button of the template, so a copied row brings its own along. Unlike the
    // coin row, no click call is added here; the billing component has its onClick flag set
    // instead.
    auto* billing = buy->gameObject()->AddComponent<Brivo::Android::BillingControllerCustom>();
    billing->onClick = true;
    item->billingControllerCustom = billing;
    item->buyButtonController = buy->gameObject()->AddComponent<Brivo::Android::BuyButtonController>();
    // The template is hidden so that it does not show up as a row itself; a copy of it has to be
    // activated by whoever makes it.
    item->gameObject()->SetActive(false);
    shop->diamondShopItemBase = item->gameObject();

    GameObject* offer = MakeButton(body, "TapJoy", "btn_offer", "", 200, 50, 6, {0, -280, 0})->gameObject();
    // The offer button starts hidden, and the shop gets its object so that it can be shown later.
    offer->SetActive(false);
    shop->tapJoyObject = offer;
    return shop;
}

// diamondShop has to exist already, as its pointer is stored in the coin shop. Of out, only the
// two coin shop fields are written.
void BuildCoinShop(GameObject* root, DiamondShop* diamondShop, ShopWindows& out) {
    engine::ui::Panel* panel = MakePanel(root, "CoinShopWindow", kCoinShopDepth);
    panel->transform().localPosition.z = -kCoinShopDepth;
    GameObject* body = nullptr;
    out.coinShopWindow = MakeShopWindow(panel->gameObject(), kCoinShopDepth, &body);
    MakeLabel(body, "Title", "COIN", 28, 6, {0, 290, 0}, 200);
    MakeCloseButton(body, panel->gameObject());

    // The shop's rows are built when its body is first shown.
    auto* shop = Child(body, "CoinShop")->AddComponent<CoinShop>();
    shop->diamondShopWindow = diamondShop;
    DiamondShopItem* item = MakeRowTemplate(body, "CoinShopItemBase", 200);
    // The shared template comes with the diamond picture, so the coin shop swaps it before the row
    // is copied.
    item->itemSprite->SetSpriteName("coin");
    engine::ui::Button* buy = MakeButton(item->gameObject(), "BuyButton", "btn_buy", "", 110, 60, 4, {130, 0, 0});
    // The call is aimed at the row, where DiamondShopItem sits, and not at the shop.
    buy->onClick.Add(engine::ui::EventCall(item->gameObject(), "BuyCoin"));
    item->gameObject()->SetActive(false);
    shop->CoinShopItemBase = item->gameObject();

    // The success window is nested in the coin shop's panel and has its own MessageWindow, so its
    // OK button closes it alone and leaves the shop open.
    engine::ui::Panel* donePanel = MakePanel(panel->gameObject(), "BuySuccessWindow", kCoinShopDepth + 2);
    donePanel->transform().localPosition.z = -2;
    GameObject* doneBody = nullptr;
    MessageWindow* done = MakeShopWindow(donePanel->gameObject(), 2, &doneBody);
    // The label is empty and is handed to the window as its textMesh, the place where the message
    // text goes.
    done->textMesh = MakeLabel(doneBody, "Text", "", 24, 6, {0, 40, 0}, 360);
    engine::ui::Button* ok = MakeButton(doneBody, "OkButton", "btn_ok", "OK", 120, 50, 6, {0, -60, 0});
    ok->onClick.Add(engine::ui::EventCall(donePanel->gameObject(), "Close"));
    shop->buySuccessWindow = done;

    GameObject* offer = MakeButton(body, "TapJoy", "btn_offer", "", 200, 50, 6, {0, -280, 0})->gameObject();
    offer->SetActive(false);
    shop->tapJoyObject = offer;
    out.coinShop = shop;
}

}  // namespace

ShopWindows BuildShopWindows(GameObject* root, BuyDiamondWindow* buyWindow) {
    ShopWindows out;
    out.diamondShop = BuildDiamondShop(root);
    BuildCoinShop(root, out.diamondShop, out);
    // The link is optional: with no buy window, no plus button or no TouchMessage on it, nothing
    // is hooked up and the shops are still returned. The entry is appended, so messages the button
    // already sends are kept.
    if (GameObject* plus = buyWindow ? buyWindow->plusButton.get() : nullptr)
        if (auto* message = plus->GetComponent<TouchMessage>())
            message->sendObjects.push_back({out.diamondShop->gameObject(), "OpenOrConnect", ""});
    return out;
}

// Needs the result of BuildShopWindows for the same screen. Each call creates another button, so
// call it once per header.
void ConnectShopWindows(Header& header, const ShopWindows& shops) {
    header.diamondShopWindow = shops.diamondShop;
    header.coinShopWindow = shops.coinShopWindow;
    engine::Transform* coins = header.gameObject()->transform().Find("Coins");
    // The button goes beside the coin display when the header has a child "Coins", otherwise on
    // the header itself. The click goes to the header either way, which has just been given the
    // coin shop window.
    engine::ui::Button* button = MakeButton(coins ? coins->gameObject() : header.gameObject(), "CoinShopButton",
                                            "btn_plus", "+", 36, 36, 5, {55, 0, 0});
    button->onClick.Add(engine::ui::EventCall(header.gameObject(), "OpenCoinShopWindow"));
}

}  // namespace scenes
