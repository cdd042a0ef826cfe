// The breeding parts of "Cage": the puppy and back controls, the pair display and the breeding
// control in the dog list, the puppy-capacity offer, the breeding entry of the room's menu, the
// breeding window (question, countdown with its gauge and shortening, birth), the indicator on the
// room screen and the newborn's name window. Positions and sprites are sample values.
#include "scenes/coupling_check_window.h"

#include "economy/BuyDiamondButton.h"
#include "engine/media/particle_system.h"
#include "foundation/ui/BreathMove.h"
#include "foundation/ui/MessageWindow.h"
#include "online/NameInputWindow.h"
#include "pets/CageManager.h"
#include "pets/CatManager.h"
#include "pets/CatSelectWindow.h"
#include "pets/CouplingCheckWindow.h"
#include "scenes/name_input_window.h"
#include "scenes/ui_parts.h"
#include "scenes/window_parts.h"

namespace scenes {
namespace {
using engine::GameObject;
using engine::Vector3;
using engine::ui::Label;
using engine::ui::Sprite;
using namespace parts;

constexpr int kListDepth = 40;
constexpr int kDepth = 46;

// A dog figure of a window: picture inside its scale object, the icon flag set.
CatManager* Figure(GameObject* parent, const char* name, Vector3 at, int depth, int size = 110) {
    GameObject* go = Child(parent, name, at);
    auto* figure = go->AddComponent<CatManager>();
    figure->iconFlag = true;
    figure->catNo = 1;
    figure->identityNo = 0;
    GameObject* scale = Child(go, "Scale");
    figure->catScale = scale;
    figure->catSprite = MakeSprite(scale, "Picture", "dog_1_1", size, size, depth);
    return figure;
}

// In the dog list: the mode controls, the pair display and the breeding control.
void AddListParts(CageRoot& root, CatSelectWindow& list, GameObject& listRoot) {
    MessageWindow* window = list.catSelectWindow.get();
    GameObject* body = window ? window->window.get() : nullptr;
    if (!body) return;
    GameObject* owner = list.gameObject();
    GameObject* baby =
        MakeButton(body, "BabyButton", "btn_menu", "PUPPY", 130, 48, kListDepth + 6, {-140, -300, -5})->gameObject();
    Bind(baby, owner, "CloseNormalAndOpenCoupling");
    list.babyButton = baby;
    GameObject* back =
        MakeButton(body, "BabyBackButton", "btn_back", "BACK", 130, 48, kListDepth + 6, {-140, -300, -5})->gameObject();
    Bind(back, owner, "CloseCouplingAndOpenNormal");
    back->SetActive(false);
    list.babyBackButton = back;

    // In front of the icons, whose rows scrolled out of view still take touches.
    GameObject* info = Child(body, "CoupleInfo", {0, 0, -5});
    list.coupleInfo = info;
    const auto side = [&](const char* name, float x, engine::Ref<GameObject>& object, engine::Ref<CatManager>& figure,
                          engine::Ref<Label>& label) {
        GameObject* go = Child(info, name, {x, 190, 0});
        figure = Figure(go, "Cat", {}, kListDepth + 3, 90);
        figure->cageManager = root.cage;
        label = MakeLabel(go, "Name", "", 16, kListDepth + 4, {0, -56, 0}, 124);
        go->SetActive(false);
        object = go;
    };
    side("Left", -100, list.catLeftObject, list.catLeftIcon, list.catLeftName);
    side("Right", 100, list.catRightObject, list.catRightIcon, list.catRightName);
    MakeSprite(info, "Heart", "life_1", 40, 40, kListDepth + 3, {0, 190, 0});
    engine::ui::Button* mix = MakeButton(info, "CouplingButton", "btn_ok", "", 130, 48, kListDepth + 6, {140, -300, 0});
    Bind(mix->gameObject(), owner, "OpenCouplingDes");
    list.couplingButton = mix->gameObject();
    list.couplingLabel = mix->gameObject()->GetComponentInChildren<Label>(true);
    mix->gameObject()->SetActive(false);
    info->SetActive(false);

    // The puppy-capacity offer opens the buy window directly; its object stays shown so the
    // purchase's credit reaches it.
    auto* offer = Child(&listRoot, "BabyCapacityButton")->AddComponent<BuyDiamondButton>();
    offer->itemType = BuyDiamondButton::ItemType::BabyCapacity;
    offer->buyDiamondWindow = root.buyWindow;
    list.button = offer;

    // The breeding entry of the room's menu.
    if (MessageWindow* menu = root.cage->menuWindow.get())
        if (GameObject* menuBody = menu->window.get()) {
            list.menuCouplingDes = MakeLabel(menuBody, "CouplingDes", "", 20, 3, {0, -90, 0}, 380);
            list.menuCouplingUpperLimit = MakeLabel(menuBody, "CouplingUpperLimit", "", 22, 3, {0, -140, 0}, 200);
        }
}

// The question before breeding: yes starts, no closes.
void AddQuestion(CouplingCheckWindow& check, GameObject* body, GameObject* list, MessageWindow* window) {
    GameObject* question = Child(body, "Text", {0, -220, -1});
    Bind(MakeButton(question, "YesButton", "btn_yes", "Yes", 150, 56, 6, {-90, 0, 0})->gameObject(), list,
         "StartCoupling");
    engine::ui::Button* no = MakeButton(question, "NoButton", "btn_no", "No", 150, 56, 6, {90, 0, 0});
    no->onClick.Add(engine::ui::EventCall(window->gameObject(), "Close"));
    check.textObject = question;
}

// The countdown: gauge, time left, the shortening purchase and the control that collects the puppy.
void AddCountdown(CageRoot& root, CouplingCheckWindow& check, GameObject* body, GameObject* list) {
    GameObject* parameter = Child(body, "Parameter", {0, -120, -1});
    MakeSprite(parameter, "GaugeBack", "life_bar_bg", 300, 28, 3);
    Sprite* gauge = MakeSprite(parameter, "Gauge", "time_gauge", 296, 24, 4);
    gauge->type = Sprite::Type::Filled;
    gauge->fillDirection = Sprite::FillDirection::Horizontal;
    gauge->SetFillAmount(0);
    check.gaugeSprite = gauge;
    check.restTimeLabel = MakeLabel(parameter, "RestTime", "", 24, 5, {0, -36, 0}, 300);

    GameObject* shortening = Child(parameter, "BuyShort", {0, -110, 0});
    check.buyShortTitleLabel = MakeLabel(shortening, "Title", "", 18, 5, {-110, 0, 0}, 120);
    engine::ui::Button* buy = MakeButton(shortening, "BuyShortButton", "btn_buy", "", 180, 56, 6, {60, 0, 0});
    MakeSprite(buy->gameObject(), "Diamond", "diamond", 32, 32, 8, {-60, 0, 0});
    auto* purchase = buy->gameObject()->AddComponent<BuyDiamondButton>();
    purchase->itemType = BuyDiamondButton::ItemType::CouplingShortening;
    purchase->buyDiamondWindow = root.buyWindow;
    purchase->buySccessMethodList.emplace_back(engine::Ref<GameObject>(list), "BuySuccessCoupling", "");
    check.buyShortButton = purchase;
    check.buyShortButtonLabel = buy->gameObject()->GetComponentInChildren<Label>(true);
    check.buyShortObject = shortening;
    shortening->SetActive(false);

    GameObject* next = MakeButton(parameter, "NextButton", "btn_next", "NEXT", 160, 56, 6, {0, -110, 0})->gameObject();
    Bind(next, list, "FinishCoupling");
    next->SetActive(false);
    check.nextObject = next;
    parameter->SetActive(false);
    check.parameterObject = parameter;
}

// The birth: the puppy between its parents, its text, the cover and the finish control.
void AddBirth(CageRoot& root, CouplingCheckWindow& check, GameObject* body) {
    GameObject* baby = Child(body, "BabyCat", {0, 60, -2});
    check.babyIconSprite = Figure(baby, "Cat", {}, 8);
    check.babyIconSprite->cageManager = root.cage;
    baby->SetActive(false);
    check.babyCatObject = baby;
    // Petals over the newborn while it grows and until its name is asked.
    GameObject* particle = Child(body, "FlutteringParticle", {0, 120, -2});
    auto* petals = particle->AddComponent<engine::media::ParticleSystem>();
    petals->duration = 2.0f;
    petals->startLifetime = 1.5f;
    particle->SetActive(false);
    check.flutteringParticle = particle;
    const auto after = [&](const char* name, float x, engine::Ref<CatManager>& figure, engine::Ref<GameObject>& object,
                           engine::Ref<Label>& label) {
        figure = Figure(body, name, {x, -40, -2}, 7, 90);
        figure->moveIconFlag = true;
        figure->gameObject()->SetActive(false);
        object = figure->gameObject();
        label = MakeLabel(body, (std::string(name) + "Name").c_str(), "", 16, 8, {x, -100, -2}, 124);
    };
    after("AfterLeft", -100, check.afterLeftSprite, check.afterLeftCatObject, check.afterLeftNameLabel);
    after("AfterRight", 100, check.afterRightSprite, check.afterRightCatObject, check.afterRightNameLabel);
    check.bornLabel = MakeLabel(body, "BornLabel", "", 24, 8, {0, 230, -2}, 380);
    check.bornLabel->gameObject()->SetActive(false);

    GameObject* cover = MakeCover(body, "AnimeFillter", 9, 0);
    cover->transform().localPosition.z = -3;
    cover->SetActive(false);
    check.fillterObject = cover;
    GameObject* finish = MakeButton(body, "FinishButton", "btn_ok", "OK", 160, 56, 12, {0, -230, -4})->gameObject();
    Bind(finish, check.gameObject(), "BornBaby");
    finish->SetActive(false);
    check.finishButtonObject = finish;
}

// The window itself: title, the pair group with the heart, and the parts above.
CouplingCheckWindow* BuildWindow(CageRoot& root, CatSelectWindow& list) {
    GameObject* body = nullptr;
    MessageWindow* window = MakeWindow(root.ui, "CouplingCheckWindow", kDepth, 440, 600, &body);
    GameObject* holder = window->gameObject();
    holder->transform().localPosition.z = -34;
    auto* check = holder->AddComponent<CouplingCheckWindow>();
    check->window = window;
    check->catSelectWindow = &list;
    check->titleLabel = MakeLabel(body, "Title", "", 26, 2, {0, 260, -1}, 380);
    engine::ui::Button* close = MakeButton(body, "CloseButton", "btn_close", "×", 50, 50, 6, {195, 275, -1});
    close->onClick.Add(engine::ui::EventCall(holder, "Close"));

    GameObject* pair = Child(body, "CatObject", {0, 60, -1});
    check->catObject = pair;
    check->iconLeftSprite = Figure(pair, "Left", {-110, 0, 0}, 4);
    check->iconRightSprite = Figure(pair, "Right", {110, 0, 0}, 4);
    check->catLeftNameLabel = MakeLabel(pair, "LeftName", "", 18, 5, {-110, -72, 0}, 150);
    check->catRightNameLabel = MakeLabel(pair, "RightName", "", 18, 5, {110, -72, 0}, 150);
    GameObject* heart = Child(pair, "Heart");
    check->heartSprite = MakeSprite(heart, "Sprite", "life_1", 48, 48, 5);
    auto* breath = heart->AddComponent<BreathMove>();
    breath->sclMoveRadius = Vector3(0.1f, 0.1f, 0);
    breath->sclMoveSpeed = Vector3(4, 4, 0);
    check->heartObject = heart;
    check->heartBreathMove = breath;

    GameObject* listObject = list.gameObject();
    AddQuestion(*check, body, listObject, window);
    AddCountdown(root, *check, body, listObject);
    AddBirth(root, *check, body);
    return check;
}

// The indicator on the room screen: the time left and, once ended, the puppy icon. A tap opens the
// pair's breeding window (the countdown with its shortening, or the control that collects the puppy).
void AddIndicator(CageRoot& root, CouplingCheckWindow& check, CatSelectWindow& list) {
    Sprite* frame = MakeSprite(root.ui, "BabyFooter", "description_frame", 200, 50, 7, {0, -250, -10});
    GameObject* footer = frame->gameObject();
    footer->AddComponent<engine::input::BoxCollider>()->size = Vector3(200, 50, 0);
    Bind(footer, list.gameObject(), "OpenCouplingStatus");
    check.restTimeLabelFooter = MakeLabel(footer, "RestTime", "", 22, 8, {20, 0, 0}, 150);
    check.babyIconSpriteFooter = MakeSprite(footer, "BabyIcon", "cat_face", 36, 36, 8, {-70, 0, 0})->gameObject();
    check.babyIconSpriteFooter->SetActive(false);
    footer->SetActive(false);
    check.babyFooterObject = footer;
}
}  // namespace

CouplingCheckWindow* AddCouplingCheckWindow(CageRoot& root) {
    CatSelectWindow* list = root.cage ? root.cage->catSelectWindow.get() : nullptr;
    if (!list) return nullptr;
    AddListParts(root, *list, *list->gameObject());
    CouplingCheckWindow* check = BuildWindow(root, *list);
    AddIndicator(root, *check, *list);
    NameInputWindow* name =
        BuildNameInputWindow(root.ui, "BabyCatNameInputWindow", 56, {.catName = true, .babyCatName = true});
    name->gameObject()->transform().localPosition.z = -36;
    check->babyCatNameInputWindow = name;
    list->couplingCheckWindow = check;
    return check;
}

}  // namespace scenes
