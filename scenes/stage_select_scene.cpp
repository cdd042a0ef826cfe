// The stage-select screen "StageSelect000": its manager, the header with the life icons, the star
// total, the world page and mode buttons (each reloads the screen), the ready window with its five
// item slots, the no-life window, the buy window and the input cover of animations. The page's map
// is a scene of its own, loaded on top by the manager. Positions and sprites are sample values.
#include <string>

#include "app/DiamondShop.h"
#include "app/Header.h"
#include "app/Heart.h"
#include "app/NoLifeWindow.h"
#include "economy/BuyDiamondButton.h"
#include "economy/BuyDiamondWindow.h"
#include "engine/core/engine.h"
#include "engine/media/particle_system.h"
#include "engine/resources/assets.h"
#include "foundation/core/ResourcesManager.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/TouchMessage.h"
#include "scenes/ad_objects.h"
#include "scenes/buy_window.h"
#include "scenes/cat_skill_select.h"
#include "scenes/event_window.h"
#include "scenes/header_parts.h"
#include "scenes/item_shop_windows.h"
#include "scenes/login_bonus_window.h"
#include "scenes/present_box.h"
#include "scenes/reward_wall.h"
#include "scenes/sale_windows.h"
#include "scenes/share_windows.h"
#include "scenes/shop_windows.h"
#include "scenes/stage_select_play_lock.h"
#include "scenes/ui_parts.h"
#include "scenes/unlock_window.h"
#include "scenes/window_parts.h"
#include "services/analytics/AnalyticsButton.h"
#include "stage/StageItem.h"
#include "stage/StageSelectManager.h"
#include "stage/WeekdayWorlds.h"

namespace scenes {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector3;
using engine::ui::Label;
using engine::ui::Sprite;
using namespace parts;

BuyDiamondButton* MakeBuyButton(GameObject* parent, const char* name, BuyDiamondButton::ItemType type,
                                BuyDiamondWindow* window) {
    auto* button = Child(parent, name)->AddComponent<BuyDiamondButton>();
    button->itemType = type;
    button->buyDiamondWindow = window;
    return button;
}

struct SlotSpec {
    const char* name;
    const char* kind;  // the block kind UseItem is told
    BuyDiamondButton::ItemType itemType;
    const char* sprite;
    float x;
};

// One item slot: a tap chooses or drops the item; its buy button (no collider) only prices and
// credits it.
StageItem* MakeSlot(GameObject* parent, const SlotSpec& spec, GameObject* manager, BuyDiamondWindow* buyWindow) {
    // A step in front of the window's plane: the window's full-size cover lies in it, and a collider
    // without a widget of its own would tie with the cover and lose.
    GameObject* go = Child(parent, spec.name, {spec.x, -40, -1});
    go->AddComponent<engine::input::BoxCollider>()->size = Vector3(70, 70, 0);
    Bind(go, manager, "UseItem", spec.kind);
    auto* slot = go->AddComponent<StageItem>();
    slot->itemType = spec.itemType;
    slot->buyButton = MakeBuyButton(go, "BuyButton", spec.itemType, buyWindow);
    MakeSprite(go, "Frame", "item_frame", 72, 72, 3);
    slot->itemSprite = MakeSprite(go, "ItemSprite", spec.sprite, 60, 60, 4);
    slot->lockSprite = MakeSprite(go, "Lock", "item_lock", 36, 36, 6);
    slot->lockSprite->gameObject()->SetActive(false);
    slot->checkSprite = MakeSprite(go, "Check", "item_check", 32, 32, 7, {22, 22, 0});
    slot->checkSprite->gameObject()->SetActive(false);
    slot->numLabel = MakeLabel(go, "Num", "x0", 18, 8, {16, -28, 0}, 60);
    GameObject* price = Child(go, "Price", {0, -50, 0});
    MakeSprite(price, "Diamond", "diamond", 18, 18, 8, {-18, 0, 0});
    slot->priceLabel = MakeLabel(price, "PriceLabel", "", 18, 8, {10, 0, 0}, 50);
    slot->price = price;
    return slot;
}

// The ready window: stage, stars, reward or dog, the five slots, play and close.
void BuildReadyWindow(GameObject* root, StageSelectManager& m, GameObject* manager, BuyDiamondWindow* buyWindow) {
    GameObject* body = nullptr;
    MessageWindow* ready = MakeWindow(root, "ReadyWindow", 40, 440, 560, &body);
    m.readyWindow = ready;
    m.readyWindowList.emplace_back(body);

    m.stageNumLabel = MakeLabel(body, "StageNum", "STAGE", 34, 2, {0, 230, 0});
    for (int k = 0; k < 3; ++k)
        m.readyStars.emplace_back(MakeSprite(body, ("Star" + std::to_string(k + 1)).c_str(), "result_star_2", 100, 100,
                                             2, {-110.0f + 110.0f * static_cast<float>(k), 140, 0}));
    m.itemHelpLabel = MakeLabel(body, "ItemHelp", StageSelectManager::ItemHelpLabelEN, 20, 2, {0, 40, 0}, 400);
    m.itemHelpLabel->SetColor(parts::kInkOnPaper);  // read on the window's light paper

    GameObject* items = Child(body, "Items");
    const SlotSpec slots[] = {
        {"RainbowBlock", "SameColorRelease", BuyDiamondButton::ItemType::RainbowOne, "block_19_1", -160},
        {"BombBlock", "Bomb", BuyDiamondButton::ItemType::BombOne, "block_16_1", -80},
        {"CrossBlock", "CrossRelease", BuyDiamondButton::ItemType::CrossOne, "block_17_1", 0},
        {"SlowBlock", "Slow", BuyDiamondButton::ItemType::SlowOne, "block_18_1", 80},
        {"MovePlus", "AddTime", BuyDiamondButton::ItemType::MovePlus, "item_move_plus", 160},
    };
    m.rainbowBlock = MakeSlot(items, slots[0], manager, buyWindow);
    m.bombBlock = MakeSlot(items, slots[1], manager, buyWindow);
    m.crossBlock = MakeSlot(items, slots[2], manager, buyWindow);
    m.slowBlock = MakeSlot(items, slots[3], manager, buyWindow);
    m.movePlus = MakeSlot(items, slots[4], manager, buyWindow);

    GameObject* treasure = Child(body, "TreasureWindow", {140, 190, 0});
    MakeSprite(treasure, "Frame", "treasure_frame", 90, 90, 2);
    m.treasureItem = MakeSprite(treasure, "Item", "", 60, 60, 3);
    m.treasureNum = MakeLabel(treasure, "Num", "", 18, 4, {20, -30, 0}, 60);
    m.treasureCheck = MakeSprite(treasure, "Check", "item_check", 32, 32, 5, {28, 28, 0});
    treasure->SetActive(false);
    m.treasureWindow = treasure;

    GameObject* description = Child(body, "DescriptionWindow", {0, -150, 0});
    MakeSprite(description, "Frame", "description_frame", 400, 80, 2);
    m.descriptionLabel = MakeLabel(description, "Text", "", 18, 3, {40, 0, 0}, 300);
    m.catSprite = MakeSprite(description, "Cat", "", 70, 70, 3, {-160, 0, 0});
    m.pos = m.catSprite->transform().localPosition;
    description->SetActive(false);
    m.descriptionWindow = description;

    engine::ui::Button* play = MakeButton(body, "PlayButton", "btn_play", "PLAY", 200, 70, 3, {0, -230, 0});
    Bind(play->gameObject(), manager, "Play");
    m.playAnalyticsButton = play->gameObject()->AddComponent<Brivo::Android::Analytics::AnalyticsButton>();
    m.playButton = play->gameObject();
    engine::ui::Button* close = MakeButton(body, "CloseButton", "btn_close", "×", 50, 50, 6, {200, 260, 0});
    close->onClick.Add(engine::ui::EventCall(ready->gameObject(), "Close"));

    ready->endMyFillter = MakeCover(body, "EndMyFillter", 20, 0);
    ready->endMyFillter->SetActive(false);
}

void BuildStageSelect(engine::Scene&) {
    MakeCamera();
    engine::ui::Panel* rootPanel = MakeRoot("UI Root");
    GameObject* root = rootPanel->gameObject();
    root->AddComponent<ResourcesManager>();

    GameObject* managerGo = GameObject::Create("StageSelectManager");
    auto* m = managerGo->AddComponent<StageSelectManager>();

    // Shown during animations and scene changes: no touch reaches the screen.
    GameObject* animeFilter = MakeCover(root, "AnimeFilter", 90, 0);
    animeFilter->transform().localPosition.z = -90;
    animeFilter->SetActive(false);
    m->animeFilter = animeFilter;

    engine::ui::Panel* buyPanel = MakePanel(root, "BuyDiamondWindow", 60);
    buyPanel->transform().localPosition.z = -60;
    BuildBuyWindow(*buyPanel->gameObject());
    auto* buyWindow = buyPanel->gameObject()->GetComponent<BuyDiamondWindow>();
    if (auto* message = buyPanel->gameObject()->GetComponent<MessageWindow>())
        m->readyWindowList.emplace_back(message->window.get());

    const ShopWindows shops = BuildShopWindows(root);
    DiamondShop* shop = shops.diamondShop;
    m->diamondShopWindow = shop;
    GameObject* unlock = Child(root, "UnlockManager", {0, 0, -80});
    BuildUnlockWindow(unlock, 80, false);
    m->unlockManager = unlock;

    const HeaderParts headerParts = BuildHeader(root, managerGo, animeFilter, buyWindow);
    Header* header = headerParts.header;
    m->heart = headerParts.heart;
    m->header = header;
    m->lifePointBuyButton = headerParts.lifePointBuyButton;
    m->readyWindowList.emplace_back(headerParts.saleBody);
    ConnectShopWindows(*header, shops);
    AddItemShopWindow(root, *header, buyWindow);
    if (GameObject* plus = buyWindow ? buyWindow->plusButton.get() : nullptr)
        if (auto* message = plus->GetComponent<TouchMessage>())
            message->sendObjects.push_back({header->gameObject(), "OpenDiamondShopWindow", ""});

    // The mode's star total.
    GameObject* stars = Child(root, "StageStars", {-170, 290, -10});
    m->rankingStarSprite = MakeSprite(stars, "Star", "star_1", 30, 30, 5, {-30, 0, 0});
    m->stageStarNum = MakeLabel(stars, "StarNum", "0", 22, 5, {20, 0, 0}, 80);
    stars->AddComponent<engine::input::BoxCollider>()->size = Vector3(130, 40, 0);
    Bind(stars, header->gameObject(), "SetRankingToStage")->nextSceneName = "Ranking";

    // World pages: each reloads the screen on the new page.
    GameObject* next = MakeButton(root, "NextWorldButton", "btn_next", ">", 60, 90, 6, {205, -300, -10})->gameObject();
    Bind(next, managerGo, "SetNextWorld", "", true);
    m->nextWorldButton = next;
    GameObject* prev = MakeButton(root, "PrevWorldButton", "btn_prev", "<", 60, 90, 6, {-205, -300, -10})->gameObject();
    Bind(prev, managerGo, "SetPrevWorld", "", true);
    m->prevWorldButton = prev;

    GameObject* tapJoy =
        MakeButton(root, "TapJoyButton", "btn_free_diamond", "", 80, 60, 6, {-190, -360, -10})->gameObject();
    tapJoy->SetActive(false);
    m->tapJoyObject = tapJoy;
    AddRewardWall(root);
    AddPresentBox(root);
    // The day's first visit: the log-in bonus, which also hands the dog room its roulette wheel.
    AddLoginBonus(root, false);

    // The event entry; the event screens show it.
    GameObject* event =
        MakeButton(root, "EventPlayButton", "btn_event", "EVENT", 120, 50, 6, {0, -360, -10})->gameObject();
    Bind(event, managerGo, "PlayEndlessEvent");
    event->SetActive(false);

    // The weekday worlds: today's world button in the normal world, the way back inside one. Each
    // reloads the screen in its world, whose stages show on the old-style map.
    auto* weekdays = Child(root, "WeekdayWorlds")->AddComponent<WeekdayWorlds>();
    struct Day {
        const char* name;
        const char* caption;
        const char* method;
    };
    const Day days[] = {{"WeekendWorldButton", "WEEKEND", "SetSundayWorld"},
                        {"MondayWorldButton", "MONDAY", "SetMondayWorld"},
                        {"TuesdayWorldButton", "TUESDAY", "SetTuesdayWorld"},
                        {"WednesdayWorldButton", "WEDNESDAY", "SetWednesdayWorld"},
                        {"ThursdayWorldButton", "THURSDAY", "SetThursdayWorld"},
                        {"FridayWorldButton", "FRIDAY", "SetFridayWorld"}};
    for (const Day& d : days) {
        GameObject* button = MakeButton(root, d.name, "btn_event", d.caption, 150, 50, 6, {40, 230, -10})->gameObject();
        Bind(button, managerGo, d.method, "", true);
        button->SetActive(false);
        weekdays->dayButtons.emplace_back(button);
    }
    // The difficult switch leads every mode but the normal one back to it.
    GameObject* back =
        MakeButton(root, "NormalWorldButton", "btn_event", "MAP", 150, 50, 6, {40, 230, -10})->gameObject();
    Bind(back, managerGo, "SetDifficultWorld", "", true);
    back->SetActive(false);
    weekdays->backButton = back;

    AddEventWindows(root, *header, *m);
    BuildReadyWindow(root, *m, managerGo, buyWindow);

    GameObject* noLifeBody = nullptr;
    MessageWindow* noLifeMessage = MakeWindow(root, "NoLifeWindow", 50, 420, 360, &noLifeBody);
    auto* noLife = noLifeMessage->gameObject()->AddComponent<NoLifeWindow>();
    noLife->noLifeWindow = noLifeMessage;
    noLife->lifePointBuyButton = m->lifePointBuyButton;
    noLife->titleLabel = MakeLabel(noLifeBody, "Title", "", 26, 2, {0, 120, 0});
    engine::ui::Button* life = MakeButton(noLifeBody, "LifeButton", "btn_life", "", 200, 60, 3, {0, -40, 0});
    life->onClick.Add(engine::ui::EventCall(noLifeMessage->gameObject(), "Life"));
    engine::ui::Button* noLifeClose = MakeButton(noLifeBody, "CloseButton", "btn_close", "×", 50, 50, 6, {190, 160, 0});
    noLifeClose->onClick.Add(engine::ui::EventCall(noLifeMessage->gameObject(), "Close"));
    AddNoLifeShareButtons(root, noLifeBody);
    noLife->adIcon =
        AddAdPlacement(noLifeBody, "AdIcon", Brivo::AdSetting::NoLifeIconCenter, {0, 45, 0}, 3)->gameObject();
    m->noLifeWindow = noLife;
    header->noLifeWindow = noLife;
    m->readyWindowList.emplace_back(noLifeBody);
    AddSaleManager(root);
    BuildStageSelectPlayLock(root, *m, managerGo, buyWindow);
    AddCatSkillSelect(root, shops.coinShopWindow);
}
}  // namespace
ENGINE_SCENE("StageSelect000", BuildStageSelect);
}  // namespace scenes
