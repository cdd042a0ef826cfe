// The shared header builder. Positions and sprites are sample values.
#include "scenes/header_parts.h"

#include "app/Header.h"
#include "app/Heart.h"
#include "economy/BuyDiamondButton.h"
#include "engine/media/particle_system.h"
#include "engine/resources/assets.h"
#include "scenes/window_parts.h"
#include "services/analytics/AnalyticsButton.h"

namespace scenes {
using engine::GameObject;
using engine::Vector3;
using engine::ui::Label;
using engine::ui::Sprite;
using namespace parts;

// The parts hang in two places: lives, diamonds, coins, the sale button and the gear under `go`,
// the object that carries Header, and the difficult, back and scene buttons with the sale and
// settings windows straight under `root`. Moving or hiding the header object therefore leaves the
// second group as it is. `animeFilter` is only passed on to the heart and `buyWindow` only to the
// life button.
HeaderParts BuildHeader(GameObject* root, GameObject* manager, GameObject* animeFilter, BuyDiamondWindow* buyWindow) {
    HeaderParts parts;
    GameObject* go = Child(root, "Header", {0, 360, -10});
    auto* header = go->AddComponent<Header>();
    MakeSprite(go, "Background", "header_bg", 480, 80, 1);

    GameObject* lives = Child(go, "Lives", {-150, 0, 0});
    auto* heart = lives->AddComponent<Heart>();
    heart->heartBase = MakeSprite(lives, "heart", "life_1", 28, 28, 3, {-60, 10, 0});
    heart->heartFrame = MakeSprite(lives, "heart_frame", "life_frame", 30, 30, 2, {-60, 10, 0});
    heart->heartFree = MakeSprite(lives, "heart_free", "life_0", 28, 28, 4, {-60, 10, 0});
    // The heart and its free version share one spot, and this one's depth of 4 would cover the
    // heart at 3, so it starts hidden.
    heart->heartFree->gameObject()->SetActive(false);
    heart->animeFilter = animeFilter;
    heart->heartParticle = Child(lives, "HeartParticle")->AddComponent<engine::media::ParticleSystem>();
    heart->heartLoopParticle = Child(lives, "HeartLoopParticle")->AddComponent<engine::media::ParticleSystem>();
    heart->buyHeartParticle = Child(lives, "BuyHeartParticle")->AddComponent<engine::media::ParticleSystem>();
    // With playOnActivate off, switching these objects on does not set off their effects; each one
    // has to be played by a call.
    for (auto* p : {heart->heartParticle.get(), heart->heartLoopParticle.get(), heart->buyHeartParticle.get()})
        p->playOnActivate = false;
    header->heartLabel = MakeLabel(lives, "HeartNum", "0", 22, 5, {40, 10, 0}, 40);
    header->timerLabel = MakeLabel(lives, "Timer", "", 18, 5, {0, -20, 0}, 120);

    engine::ui::Button* lifePlus = MakeButton(lives, "LifePlusButton", "btn_plus", "+", 36, 36, 5, {80, 10, 0});
    // The purchase runs through this component on the button's own object, so no Bind is needed.
    // The header and the returned parts hold the same component.
    auto* lifeBuy = lifePlus->gameObject()->AddComponent<BuyDiamondButton>();
    lifeBuy->itemType = BuyDiamondButton::ItemType::LifeUp;
    lifeBuy->buyDiamondWindow = buyWindow;
    header->lifePointBuyButton = lifeBuy;

    GameObject* diamonds = Child(go, "Diamonds", {90, 10, 0});
    MakeSprite(diamonds, "Icon", "diamond", 28, 28, 3, {-50, 0, 0});
    header->diamondNum = MakeLabel(diamonds, "DiamondNum", "0", 22, 4, {0, 0, 0}, 80);
    // Same place, size and depth as the real number. Only one of the two may be visible, or the
    // digits are drawn over each other.
    header->diamondNumDummy = MakeLabel(diamonds, "DiamondNumDummy", "0", 22, 4, {0, 0, 0}, 80);
    header->diamondNumDummy->gameObject()->SetActive(false);
    header->shopButton = MakeButton(diamonds, "ShopButton", "btn_plus", "+", 36, 36, 5, {55, 0, 0})->gameObject();
    // The receiver is `go` because Header sits there. The method is given by name, so renaming it
    // means changing this string too.
    Bind(header->shopButton.get(), go, "OpenDiamondShopWindow");

    GameObject* coins = Child(go, "Coins", {90, -22, 0});
    header->coinNum = MakeLabel(coins, "CoinNum", "0", 18, 4, {0, 0, 0}, 80);
    header->catNum = MakeLabel(go, "CatNum", "", 18, 4, {200, -22, 0}, 60);

    GameObject* difficult =
        MakeButton(root, "DifficultButton", "difficult", "", 90, 50, 6, {180, 290, -10})->gameObject();
    // Unlike the shop button, this one reports to the manager's object, and so does the back
    // button below.
    Bind(difficult, manager, "SetDifficultWorld", "", true);
    header->difficultButton = difficult;
    header->difficultButtonSprite = difficult->GetComponent<Sprite>();

    GameObject* back =
        MakeButton(root, "EventMapBackButton", "btn_back", "", 120, 50, 6, {-170, 240, -10})->gameObject();
    Bind(back, manager, "SetNormalMap");
    header->eventMapBackButton = back;
    // MakeButton returns the button alone, so its caption is looked up by the child name "Label".
    // If there is none, the header's field stays unset.
    if (engine::Transform* caption = back->transform().Find("Label"))
        header->eventMapBackButtonLabel = caption->gameObject()->GetComponent<Label>();

    // To the other screen: the header names the scene and the picture once a stage has stars.
    GameObject* move = MakeButton(root, "SceneMoveButton", "go_home", "", 160, 56, 6, {10, 290, -10})->gameObject();
    header->sceneMoveButton = move;
    header->sceneMoveButtonSprite = move->GetComponent<Sprite>();
    header->SceneMoveButtonMessage = move->AddComponent<TouchMessage>();
    header->sceneMoveAnalyticsButton = move->AddComponent<Brivo::Android::Analytics::AnalyticsButton>();
    // The TouchMessage has been given no scene yet, so the button must not be pressed before the
    // header has set it.
    move->SetActive(false);

    GameObject* saleBody = nullptr;
    // The body comes back through the last argument and goes out in HeaderParts, so that the
    // caller can fill the sale window.
    header->saleWindow = MakeWindow(root, "SaleWindow", 44, 400, 400, &saleBody);
    header->saleButton = MakeButton(go, "SaleButton", "btn_sale", "SALE", 80, 40, 5, {0, -50, 0})->gameObject();
    header->saleButton->SetActive(false);

    // The settings window, behind the header's gear button.
    if (GameObject* original = engine::Assets::LoadPrefab("Prefabs/SettingWindow")) {
        // The gear is made inside this branch: without the prefab there is no settings window and
        // no button for it either.
        GameObject* settings = engine::Instantiate(original, root);
        settings->name = "SettingWindow";
        settings->transform().localPosition = Vector3(0, 0, -90);
        // 60 lies above the sale window's 44, so the settings are drawn over it.
        settings->AddComponent<engine::ui::Panel>()->SetDepth(60);
        // The screen and the header take no touch while it is open.
        if (engine::Transform* window = settings->transform().Find("Window")) {
            GameObject* cover = MakeCover(window->gameObject(), "Fillter", 0, 0.5f);
            // As a child of "Window" the cover appears and goes with it, and index 0 puts it ahead
            // of the window's own parts in sibling order.
            cover->transform().SetSiblingIndex(0);
        }
        GameObject* gear = MakeButton(go, "SettingButton", "btn_setting", "", 40, 40, 5, {205, 12, 0})->gameObject();
        Bind(gear, settings, "Open");
    }

    parts.header = header;
    parts.heart = heart;
    parts.lifePointBuyButton = lifeBuy;
    parts.saleBody = saleBody;
    return parts;
}

}  // namespace scenes
