// The dog room "Cage": the room camera with its touch messages, the floor, the furniture slots with
// the movable bowl, bed, pool, hurdle and toy, the template dog and the hurdle's jump, the header,
// the room's windows, the stroke counter, the love-max banner, the tutorial finger and the help book.
// Positions, sizes and sprites are sample values.
#include "scenes/cage_scene.h"

#include <string>

#include "app/Header.h"
#include "app/HelpManager.h"
#include "app/Setting.h"
#include "economy/BuyDiamondWindow.h"
#include "economy/UnlockManager.h"
#include "engine/media/animator.h"
#include "engine/media/animator_controller.h"
#include "engine/media/material.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/texture_widget.h"
#include "foundation/core/ResourcesBytesLoader.h"
#include "foundation/core/ResourcesManager.h"
#include "foundation/ui/TouchEventCamera.h"
#include "online/NameInputWindow.h"
#include "online/VisitManager.h"
#include "pets/BowlManager.h"
#include "pets/CageManager.h"
#include "pets/CatManager.h"
#include "pets/EmptyCollision.h"
#include "pets/FurnitureManager.h"
#include "pets/StationaryMove.h"
#include "scenes/achieve_window.h"
#include "scenes/ad_objects.h"
#include "scenes/buy_window.h"
#include "scenes/cat_select_window.h"
#include "scenes/cat_status_window.h"
#include "scenes/coupling_check_window.h"
#include "scenes/header_parts.h"
#include "scenes/item_shop_windows.h"
#include "scenes/login_bonus_window.h"
#include "scenes/name_input_window.h"
#include "scenes/record_window.h"
#include "scenes/roulette_panel.h"
#include "scenes/sale_windows.h"
#include "scenes/screenshot_window.h"
#include "scenes/shop_windows.h"
#include "scenes/ui_parts.h"
#include "scenes/unlock_window.h"
#include "scenes/visit_windows.h"
#include "scenes/window_parts.h"
#include "services/ads/BannerAdBalance.h"

namespace scenes {
namespace {
using engine::GameObject;
using engine::Vector3;
using engine::ui::Label;
using engine::ui::Sprite;
using Category = ORMAccess::CategoryType;
using namespace parts;

// The room lies beside the widgets, so neither camera's rays reach the other's colliders.
constexpr float kRoomX = 5000;
// The template dog's depth; the dogs lie between it and 100 units behind, a held dog in front.
constexpr float kDogZ = -100;

struct Slot {
    const char* name;
    Category type;
    const char* sprite;
    int width, height;
    Vector3 at;
    bool movable;
    bool always;
};

FurnitureManager* MakeSlot(CageRoot& root, const Slot& spec, bool bowl = false) {
    GameObject* go = Child(root.room, spec.name, spec.at);
    FurnitureManager* slot = bowl ? go->AddComponent<BowlManager>() : go->AddComponent<FurnitureManager>();
    slot->itemType = spec.type;
    slot->always = spec.always;
    slot->posUpdateFlag = spec.movable;
    slot->itemSprite = MakeSprite(go, "Picture", spec.sprite, spec.width, spec.height, 0);
    slot->boxCollider = go->AddComponent<engine::input::BoxCollider>();
    slot->boxCollider->size = Vector3(static_cast<float>(spec.width), static_cast<float>(spec.height), 0);
    if (spec.movable) {
        auto* move = go->AddComponent<StationaryMove>();
        move->cageManager = root.cage;
        move->furnitureManager = slot;
        move->camera = root.cage->catCamera;
        move->boxCollider = slot->boxCollider;
        move->stationarySpriteList.push_back(slot->itemSprite);
        slot->stationaryMove = move;
    }
    return slot;
}

// The room camera, its touch messages and the room's root.
void AddRoomCamera(CageRoot& root) {
    GameObject* cameraObject = GameObject::Create("CatCamera");
    cameraObject->transform().localPosition = Vector3(kRoomX, 0, 0);
    auto* camera = cameraObject->AddComponent<engine::input::Camera>();
    camera->orthographicSize = 400;
    camera->depth = -1;
    camera->touchEvents = false;
    auto* touches = cameraObject->AddComponent<Brightvale::Runtime::Touch::TouchEventCamera>();
    touches->targetCamera = camera;
    root.cage->catCamera = camera;

    engine::ui::Panel* room = MakePanel(nullptr, "Room", 0);
    room->transform().localPosition = Vector3(kRoomX, 0, 0);
    root.room = room->gameObject();
}

// The wall picture and the empty floor, whose double tap calls a dog. The wall covers the room from
// the fence's foot (80) to the top of the screen (400); the floor picture covers the rest.
void AddFloor(CageRoot& root) {
    MakeSprite(root.room, "BackGround", "back_ground_1", 480, 320, -20, {0, 240, 40});
    root.cage->background = root.room->transform().Find("BackGround")->gameObject();
    GameObject* floor = Child(root.room, "EmptyCollision", {0, 0, 50});
    floor->AddComponent<engine::input::BoxCollider>()->size = Vector3(480, 800, 0);
    auto* empty = floor->AddComponent<EmptyCollision>();
    empty->cageManager = root.cage;
    empty->camera = root.cage->catCamera;
    root.cage->emptyCollision = empty;
}

// The furniture: floor, fence and the movable bowl, bed, pool, hurdle and toy.
void AddFurniture(CageRoot& root) {
    CageManager& cage = *root.cage;
    cage.ground = MakeSlot(root, {"Ground", Category::Ground, "ground_1", 240, 240, {0, -160, 45}, false, true});
    // The floor picture spans the play area below the wall (-400 to 80); its collider stays the
    // slot's 240 x 240, so double taps around it still reach the empty floor.
    cage.ground->itemSprite->SetDimensions(480, 480);
    cage.fence = MakeSlot(root, {"Fence", Category::Fence, "fence_1", 480, 64, {0, 110, 40}, false, true});
    cage.bed = MakeSlot(root, {"Bed", Category::Bed, "bed_1", 128, 96, {-150, 20, -20}, true, false});
    cage.pool = MakeSlot(root, {"Pool", Category::Pool, "pool_1", 128, 80, {150, -60, -20}, true, false});
    cage.hurdle = MakeSlot(root, {"Hurdle", Category::Hurdle, "hurdle_1", 112, 80, {60, -220, -20}, true, false});
    cage.toy = MakeSlot(root, {"Toy", Category::Toy, "toy_1", 48, 48, {-100, -200, -20}, true, false});
    cage.toy->stationaryMove->throwFlag = true;

    auto* bowl = static_cast<BowlManager*>(
        MakeSlot(root, {"Bowl", Category::Bowl, "bowl_1", 64, 48, {-40, -80, -20}, true, false}, true));
    bowl->cageManager = root.cage;
    bowl->bowlObject = bowl->itemSprite->gameObject();
    bowl->foodSprite = MakeSprite(bowl->gameObject(), "Food", "food_1_1", 48, 32, 1, {0, 8, 0});
    bowl->foodSprite->SetAlpha(0);
    cage.bowl = bowl;
}

// The template dog: picture, heart and exclamation mark inside the scale and jump objects.
void AddDogTemplate(CageRoot& root) {
    GameObject* go = Child(root.room, "CatBase", {0, 0, kDogZ});
    auto* dog = go->AddComponent<CatManager>();
    dog->cageManager = root.cage;
    dog->camera = root.cage->catCamera;
    dog->boxCollider = go->AddComponent<engine::input::BoxCollider>();
    dog->boxCollider->size = Vector3(90, 90, 0);
    GameObject* scale = Child(go, "Scale");
    dog->catScale = scale;
    GameObject* jump = Child(scale, "Jump");
    dog->hurdleAnimator = jump->AddComponent<engine::media::Animator>();
    dog->hurdleAnimator->SetEnabled(false);
    dog->catSprite = MakeSprite(jump, "Sprite", "dog_1_1", 90, 90, 1);
    dog->heartSprite = MakeSprite(jump, "Heart", "life_1", 28, 28, 2, {0, 45, 0});
    dog->heartSprite->SetAlpha(0);
    dog->exclamationSprite = MakeSprite(jump, "Exclamation", "icon_new", 40, 24, 2, {0, 60, 0});
    dog->exclamationSprite->SetAlpha(0);
    root.cage->catBase = dog;

    // The jump over the hurdle, right to left: up, over and down in one second.
    auto* clip = engine::media::AnimationClip::Create("HurdleJump");
    clip->SetCurve("", engine::media::ClipProperty::PositionX, engine::media::AnimationCurve::Linear(0, 0, 1, -110));
    clip->SetCurve("", engine::media::ClipProperty::PositionY,
                   engine::media::AnimationCurve({{0, 0}, {0.4f, 60}, {0.7f, 40}, {1, 0}}));
    auto* controller = engine::media::AnimatorController::Create("Hurdle");
    controller->AddState("Jump", clip);
    controller->defaultState = "Jump";
    auto* animator = Child(root.room, "HurdleAnimator")->AddComponent<engine::media::Animator>();
    animator->SetController(controller);
    animator->SetEnabled(false);
    root.cage->hurdleAnimator = animator;
}

// The header of the stage select, with the buy window and the shops behind its buttons.
void AddHeader(CageRoot& root) {
    engine::ui::Panel* buyPanel = MakePanel(root.ui, "BuyDiamondWindow", 60);
    buyPanel->transform().localPosition.z = -60;
    BuildBuyWindow(*buyPanel->gameObject());
    root.buyWindow = buyPanel->gameObject()->GetComponent<BuyDiamondWindow>();
    const ShopWindows shops = BuildShopWindows(root.ui);
    const HeaderParts parts = BuildHeader(root.ui, root.manager, root.animeFilter, root.buyWindow);
    root.header = parts.header;
    ConnectShopWindows(*parts.header, shops);
    // The header's level checks (breeding, the visit button's lock) tell what level opens them.
    parts.header->levelShortageWindow = MakeTextWindow(root, "LevelShortageWindow", 58, 260);
}

// The dog list, the over window, the menu and the tired windows, the profile, the name input and
// the breeding window.
void AddRoomWindows(CageRoot& root) {
    CageManager& cage = *root.cage;
    AddCatSelectWindow(root);

    cage.catOverWindow = MakeTextWindow(root, "CatOverWindow", 50, 260);
    // It opens over the dog list, whose icons lie at z -70 and nearer: in front of them it takes the
    // touches (its cover and close button) instead of the icons behind.
    cage.catOverWindow->transform().localPosition.z = -40;
    cage.menuWindow = MakeTextWindow(root, "MenuWindow", 50, 400);
    cage.userTiredWindow = MakeTextWindow(root, "UserTiredWindow", 52, 260);
    cage.userTiredMaxWindow = MakeTextWindow(root, "UserTiredMaxWindow", 52, 320);
    cage.buyLifeLabel = MakeLabel(cage.userTiredMaxWindow->window.get(), "BuyLifeLabel", "", 22, 3, {0, -110, 0}, 240);
    AddCatStatusWindow(root);
    NameInputWindow* name = BuildNameInputWindow(root.ui, "NameInputWindow", 54);
    cage.nameInputMessageWindowPanel = name->window;
    cage.nameInputWindow = name;
    // One player-name window in the room: the settings window renames through it.
    if (engine::Transform* settings = root.ui->transform().Find("SettingWindow"))
        if (auto* setting = settings->gameObject()->GetComponent<Setting>()) {
            if (NameInputWindow* own = setting->nameInputWindow.get()) engine::DestroyImmediate(own->gameObject());
            setting->nameInputWindow = name;
        }

    AddCouplingCheckWindow(root);

    cage.unlockManager = BuildUnlockWindow(Child(root.ui, "UnlockManager", {0, 0, -80}), 80, true);
    cage.visitManager = Child(root.ui, "VisitManager")->AddComponent<VisitManager>();

    GameObject* buttons = Child(root.ui, "RoomButtons", {0, -360, -10});
    Bind(MakeButton(buttons, "CatSelectButton", "btn_menu", "DOGS", 140, 56, 6, {-150, 0, 0})->gameObject(),
         root.manager, "OpenCatSelectWindow");
    Bind(MakeButton(buttons, "MenuButton", "btn_menu", "MENU", 140, 56, 6, {150, 0, 0})->gameObject(), root.manager,
         "OpenMenuWindow");
    // The room's ad placement between the two buttons; the ad table decides it.
    AddAdPlacement(buttons, "CatAdIcon", Brivo::AdSetting::CageCatInterstitialIcon, {0, 0, 0}, 6);
    // Without a banner the bottom buttons move down, and the room's floor margin follows.
    cage.bannerAdBalance = AddBannerAdBalance(buttons);
}

// The stroke counter, the love-max banner and the tutorial finger.
void AddRoomDisplays(CageRoot& root) {
    CageManager& cage = *root.cage;
    cage.strokeNumSprite = MakeSprite(root.ui, "StrokeNum", "description_frame", 200, 60, 8, {0, 220, -12});
    cage.strokeNumSprite->SetAlpha(0);
    cage.strokeNumLabel = MakeLabel(cage.strokeNumSprite->gameObject(), "Num", "", 26, 9, {}, 180);

    cage.loveMaxSprite = MakeSprite(root.ui, "LoveMax", "treasure_frame", 300, 90, 8, {0, 140, -12});
    cage.loveMaxSprite->SetAlpha(0);
    GameObject* banner = cage.loveMaxSprite->gameObject();
    cage.loveMaxLabel = MakeLabel(banner, "Label", "", 24, 9, {40, 14, 0}, 200);
    cage.loveMaxDogSprite = MakeSprite(banner, "Dog", "dog_1_13", 90, 90, 9, {-100, 0, 0});
    cage.loveMaxDogNameLabel = MakeLabel(banner, "Name", "", 20, 9, {40, -20, 0}, 200);

    cage.finger = MakeSprite(root.ui, "Finger", "finger", 64, 64, 20, {0, 0, -14});
    cage.finger->gameObject()->SetActive(false);
}

// The room's help book: the shipped pages, opened on a new player's first visit.
void AddHelpBook(CageRoot& root) {
    GameObject* go = Child(root.ui, "CatHelp", {0, 0, -40});
    go->AddComponent<engine::ui::Panel>()->SetDepth(70);
    auto* help = go->AddComponent<HelpManager>();
    help->HelpFlagKey = "CatHelpFlagKey";
    help->helpStatusList.push_back({});
    GameObject* paper = Child(go, "Paper");
    MakeCover(paper, "Fillter", 0, 0.5f);
    // The page between the arrows and above the close button, drawn at the pages' own size.
    GameObject* picture = Child(paper, "Picture", {0, 20, 0});
    picture->AddComponent<engine::media::Renderer>();
    auto* page = picture->AddComponent<engine::ui::TextureWidget>();
    page->SetDimensions(320, 500);
    page->SetDepth(1);
    help->resourcesBytesLoader = picture->AddComponent<ResourcesBytesLoader>();
    help->helpPaper = paper;
    help->pageIndexLabel = MakeLabel(paper, "Page", "", 20, 3, {0, -320, 0}, 100);
    Sprite* prev = MakeButton(paper, "PrevButton", "btn_prev", "<", 60, 90, 4, {-200, 0, 0})->GetComponent<Sprite>();
    Bind(prev->gameObject(), go, "PrevPaper");
    help->prevPaperButton = prev;
    Sprite* next = MakeButton(paper, "NextButton", "btn_next", ">", 60, 90, 4, {200, 0, 0})->GetComponent<Sprite>();
    Bind(next->gameObject(), go, "NextPaper");
    help->nextPaperButton = next;
    GameObject* end = MakeButton(paper, "EndButton", "btn_ok", "Close", 160, 56, 4, {0, -270, 0})->gameObject();
    auto* endMessage = Bind(end, go, "EndPaper");
    endMessage->sendObjects.push_back({root.manager, "EndPaper", ""});
    help->endObject = end;
    help->endLabel = end->GetComponentInChildren<Label>();
    help->endPanel = go->GetComponent<engine::ui::Panel>();
    paper->SetActive(false);
    root.cage->catHelpManager = help;
    if (NameInputWindow* name = root.cage->nameInputWindow.get()) name->catHelpManager = help;
    if (root.header) {
        root.header->catHelpManager = help;
        GameObject* button =
            MakeButton(root.ui, "CatHelpButton", "btn_menu", "HELP", 140, 56, 6, {0, -300, -10})->gameObject();
        Bind(button, go, "OpenHelp");
        root.header->catHelpButton = button;
    }
}

void BuildCage(engine::Scene&) {
    MakeCamera();
    CageRoot root;
    root.ui = MakeRoot("UI Root")->gameObject();
    root.ui->AddComponent<ResourcesManager>();
    root.manager = GameObject::Create("CageManager");
    root.cage = root.manager->AddComponent<CageManager>();

    // Shown during animations and scene changes: no touch reaches the screen.
    root.animeFilter = MakeCover(root.ui, "AnimeFilter", 90, 0);
    root.animeFilter->transform().localPosition.z = -90;
    root.animeFilter->SetActive(false);

    AddRoomCamera(root);
    AddFloor(root);
    AddFurniture(root);
    AddDogTemplate(root);
    AddHeader(root);
    AddRoomWindows(root);
    AddFurnitureShopWindow(root);
    AddRoomDisplays(root);
    AddVisitWindows(root);
    AddHelpBook(root);
    AddAchieveWindow(root);
    AddRecordWindow(root);
    // The room's share of the meta-game: the timed sale (after the buy window and the shops it
    // reaches), the screenshot and the daily roulette.
    AddSaleManager(root.ui);
    AddScreenShot(root.ui);
    AddRoulettePanel(root.ui);
    AddLoginBonus(root.ui, true);
    // In a friend's room the player's own dog list and menu stay shut: they would act on the
    // player's own dogs behind the friend's (the header hides the rest of the room's own buttons).
    if (VisitManager::VisitMode)
        if (engine::Transform* own = root.ui->transform().Find("RoomButtons")) own->gameObject()->SetActive(false);
}
}  // namespace

MessageWindow* MakeTextWindow(CageRoot& root, const char* name, int depth, int height) {
    GameObject* body = nullptr;
    MessageWindow* window = MakeWindow(root.ui, name, depth, 420, height, &body);
    window->textMesh = MakeLabel(body, "Text", "", 22, 2, {0, 0, 0}, 380);
    engine::ui::Button* close =
        MakeButton(body, "CloseButton", "btn_close", "×", 50, 50, 6, {190, static_cast<float>(height) * 0.5f - 20, 0});
    close->onClick.Add(engine::ui::EventCall(window->gameObject(), "Close"));
    return window;
}

ENGINE_SCENE("Cage", BuildCage);
}  // namespace scenes
