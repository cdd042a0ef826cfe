// The sale's button, window and success window. Positions and sprites are sample values.
#include "scenes/sale_windows.h"

#include <string>

#include "app/DiamondShop.h"
#include "economy/BuyDiamondButton.h"
#include "economy/BuyDiamondWindow.h"
#include "economy/SaleManager.h"
#include "foundation/ui/MessageWindow.h"
#include "scenes/ui_parts.h"
#include "scenes/window_parts.h"

namespace scenes {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector3;
using namespace parts;

// Adds a call by method name to the button's click list. Calls add up instead of replacing each
// other, which the success window's OK button relies on.
void BindClick(engine::ui::Button* button, GameObject* target, const char* method) {
    button->onClick.Add(engine::ui::EventCall(target, method));
}
}  // namespace

// Builds the sale's parts under root, with the manager on a child object of its own, and returns
// the manager. The buy window and diamond shop are looked up once, at the start, so they must
// already be under root when this is called; one added later is not picked up.
SaleManager* AddSaleManager(GameObject* root) {
    GameObject* go = Child(root, "SaleManager");
    auto* m = go->AddComponent<SaleManager>();
    // The true argument includes inactive objects, which matters because windows are often hidden
    // at this point.
    m->buyDiamondWindow = root->GetComponentInChildren<BuyDiamondWindow>(true);
    m->diamondShop = root->GetComponentInChildren<DiamondShop>(true);
    m->buyDiamondButtonDummy = Child(go, "BuyDiamondButtonDummy")->AddComponent<BuyDiamondButton>();

    // The button, hidden until a sale is chosen; on the right below the gift button, clear of it.
    engine::ui::Button* button = MakeButton(root, "TimeSaleButton", "btn_sale", "SALE", 90, 60, 6, {190, 140, -10});
    BindClick(button, go, "OpenSale");
    // A child of the button, so the countdown shows and hides with it.
    m->restTimeButtonLabel = MakeLabel(button->gameObject(), "RestTime", "", 16, 8, {0, -36, 0}, 100);
    m->saleButton = button->gameObject();
    button->gameObject()->SetActive(false);

    GameObject* body = nullptr;
    m->messageWindow = MakeWindow(root, "TimeSaleWindow", 46, 420, 640, &body);
    m->titleLabel = MakeLabel(body, "Title", "", 30, 3, {0, 280, 0});
    GameObject* items = Child(body, "Items", {0, 40, 0});
    for (int i = 0; i < 3; ++i) {
        // Gives three columns: i = 0, 1, 2 puts x at -130, 0 and 130. The objects are numbered
        // from 1, so the first column holds Item1, Name1 and Num1.
        const float x = -130.0f + 130.0f * static_cast<float>(i);
        const std::string n = std::to_string(i + 1);
        // The three lists grow in step: the same index in spriteList, nameList and numList means
        // the same column. Keep one entry per list in each pass.
        m->spriteList.emplace_back(MakeSprite(items, ("Item" + n).c_str(), "", 80, 80, 3, {x, 120, 0}));
        m->nameList.emplace_back(MakeLabel(items, ("Name" + n).c_str(), "", 18, 3, {x, 60, 0}, 120));
        m->numList.emplace_back(MakeLabel(items, ("Num" + n).c_str(), "", 18, 3, {x, 35, 0}, 120));
    }

    GameObject* price = Child(body, "Price", {0, -80, 0});
    m->priceObject = price;
    MakeSprite(price, "Diamond", "diamond", 28, 28, 3, {-120, 0, 0});
    m->beforeLabel = MakeLabel(price, "Before", "", 22, 3, {-70, 0, 0}, 80);
    m->afterLabel = MakeLabel(price, "After", "", 30, 3, {30, 0, 0}, 100);
    m->offLabel = MakeLabel(body, "Off", "", 26, 4, {130, 200, 0}, 120);

    // Takes the same place as Price, {0, -80, 0}, so only one of the two should be active at a
    // time. Price is the one showing at first.
    GameObject* purchase = Child(body, "Purchase", {0, -80, 0});
    m->purchaseObject = purchase;
    m->diamondSprite = MakeSprite(purchase, "DiamondSprite", "diamond", 60, 60, 3, {-130, 0, 0});
    m->description = MakeLabel(purchase, "Description", "", 18, 3, {0, 20, 0}, 200);
    m->diamondNum = MakeLabel(purchase, "DiamondNum", "", 20, 3, {0, -15, 0}, 200);
    purchase->SetActive(false);

    // Countdown and date share this parent, so timeObject can switch both at once.
    GameObject* time = Child(body, "Time", {0, -150, 0});
    m->timeObject = time;
    m->restTimeLabel = MakeLabel(time, "RestTime", "", 22, 3, {0, 0, 0}, 300);
    m->dateLabel = MakeLabel(time, "Date", "", 18, 3, {0, -26, 0}, 300);

    engine::ui::Button* buy = MakeButton(body, "BuyButton", "btn_buy", "", 200, 64, 4, {0, -230, 0});
    BindClick(buy, go, "Buy");
    // The price is written on the buy button's own caption, found by its child name. If there is
    // no "Label" child, diamondPrice stays unset.
    if (engine::Transform* caption = buy->gameObject()->transform().Find("Label"))
        m->diamondPrice = caption->gameObject()->GetComponent<engine::ui::Label>();
    engine::ui::Button* close = MakeButton(body, "CloseButton", "btn_close", "×", 50, 50, 6, {190, 300, 0});
    // Goes straight to the window's object, not through the sale manager.
    BindClick(close, m->messageWindow->gameObject(), "Close");

    GameObject* successBody = nullptr;
    // Depth 48 against the sale window's 46, so it opens on top of it.
    m->successWindow = MakeWindow(root, "TimeSaleSuccessWindow", 48, 360, 260, &successBody);
    m->successTitleLabel = MakeLabel(successBody, "Title", "", 28, 3, {0, 50, 0});
    engine::ui::Button* ok = MakeButton(successBody, "OkButton", "btn_ok", "OK", 160, 60, 4, {0, -60, 0});
    BindClick(ok, m->successWindow->gameObject(), "Close");
    // One tap on OK closes the success window and also the sale window beneath it.
    BindClick(ok, m->messageWindow->gameObject(), "Close");
    return m;
}

}  // namespace scenes
