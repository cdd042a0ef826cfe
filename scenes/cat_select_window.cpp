// The dog list prefab: the window (title, hint, close button), the clipped scroll panel with the
// drag cover behind it and the template icon (figure, check mark, heart, lock, puppy and love
// badges, name), the cover shown while the list reopens, and the buy controls of a buyable breed
// with the second control of the room's dog message window. Positions and sprites are sample values.
#include "scenes/cat_select_window.h"

#include "app/Header.h"
#include "economy/BuyDiamondButton.h"
#include "engine/resources/assets.h"
#include "engine/ui/scroll_view.h"
#include "foundation/ui/TouchEventCamera.h"
#include "pets/CageManager.h"
#include "pets/CatIcon.h"
#include "pets/CatManager.h"
#include "pets/CatSelectWindow.h"
#include "scenes/ui_parts.h"
#include "scenes/window_parts.h"
#include "services/purchase/BillingControllerCustom.h"

namespace scenes {
namespace {
using engine::GameObject;
using engine::Vector3;
using engine::ui::Label;
using engine::ui::Sprite;
using namespace parts;

constexpr int kDepth = 40;
// The scroll panel's view: three columns of 130 and a little over three rows.
constexpr engine::Vector4 kClip{0, 0, 400, 440};
constexpr float kIconTop = 150;

Sprite* Badge(GameObject* parent, const char* name, const char* sprite, int w, int h, Vector3 at) {
    Sprite* s = MakeSprite(parent, name, sprite, w, h, kDepth + 4, at);
    s->gameObject()->SetActive(false);
    return s;
}

CatIcon* BuildTemplate(GameObject* panel, engine::ui::ScrollView* scroll) {
    GameObject* go = Child(panel, "CatIconBase", {-130, kIconTop, 0});
    auto* icon = go->AddComponent<CatIcon>();
    auto* collider = go->AddComponent<engine::input::BoxCollider>();
    collider->size = Vector3(110, 110, 0);
    auto* drag = go->AddComponent<engine::ui::DragScrollView>();
    drag->scrollView = scroll;
    icon->dragContents = drag;
    Bind(go, go, "SelectCat");

    auto* figure = go->AddComponent<CatManager>();
    figure->iconFlag = true;
    figure->catNo = 1;
    figure->identityNo = 0;
    figure->boxCollider = collider;
    GameObject* scale = Child(go, "Scale");
    figure->catScale = scale;
    figure->catSprite = MakeSprite(scale, "Picture", "dog_1_1", 90, 90, kDepth + 3);
    icon->catManager = figure;
    icon->iconSprite = figure->catSprite;

    icon->checkSprite = Badge(go, "Check", "check", 28, 28, {36, 36, 0});
    icon->heartSprite = Badge(go, "Heart", "life_1", 28, 28, {-36, 36, 0});
    icon->lockSprite = Badge(go, "Lock", "item_lock", 36, 36, {0, 0, 0});
    icon->babySprite = Badge(go, "Baby", "icon_new", 40, 24, {-32, -32, 0});
    icon->loveSprite = Badge(go, "Love", "life_1", 28, 28, {36, -32, 0});
    icon->nameLabel = MakeLabel(go, "Name", "", 16, kDepth + 5, {0, -56, 0}, 124);
    return icon;
}

// The buy controls of a buyable breed and the room's second control, above the dog message window
// (at z -90): in front of it, so its cover leaves their taps to them.
void BuildBuyControls(GameObject& root, CatSelectWindow& list) {
    engine::ui::Panel* panel = MakePanel(&root, "CatBuyButton", 56);
    GameObject* group = panel->gameObject();
    group->transform().localPosition = Vector3(0, -60, -65);
    GameObject* store = MakeButton(group, "StoreButton", "btn_buy", "", 200, 64, 3, {-105, 0, 0})->gameObject();
    auto* billing = store->AddComponent<Brivo::Android::BillingControllerCustom>();
    billing->onClick = true;
    list.catBuyButton = billing;
    list.valueLabel = store->GetComponentInChildren<Label>(true);
    GameObject* diamonds = MakeButton(group, "DiamondButton", "btn_buy", "", 200, 64, 3, {105, 0, 0})->gameObject();
    auto* buy = diamonds->AddComponent<BuyDiamondButton>();
    buy->itemType = BuyDiamondButton::ItemType::CatCapacity2;
    list.diamondButton = buy;
    list.diamondValueLavel = diamonds->GetComponentInChildren<Label>(true);
    list.catBuyButtonObject = group;
    group->SetActive(false);

    engine::ui::Panel* selectPanel = MakePanel(&root, "SelectButton", 56);
    GameObject* select = selectPanel->gameObject();
    select->transform().localPosition = Vector3(0, -60, -65);
    list.selectButtonLabel =
        MakeButton(select, "Button", "btn_ok", "", 160, 56, 3)->GetComponentInChildren<Label>(true);
    list.selectButtonObject = select;
    select->SetActive(false);
}

void BuildCatSelectWindow(GameObject& root) {
    auto* list = root.AddComponent<CatSelectWindow>();
    GameObject* body = nullptr;
    MessageWindow* window = MakeWindow(&root, "List", kDepth, 440, 640, &body);
    list->catSelectWindow = window;
    window->fillter = body->transform().Find("Fillter")->gameObject();
    list->titleLabel = MakeLabel(body, "Title", "", 26, kDepth + 2, {0, 285, 0}, 360);
    list->desLabel = MakeLabel(body, "Description", "", 18, kDepth + 2, {0, -265, 0}, 380);
    engine::ui::Button* close = MakeButton(body, "CloseButton", "btn_close", "×", 50, 50, kDepth + 6, {195, 295, 0});
    close->onClick.Add(engine::ui::EventCall(window->gameObject(), "Close"));

    // In front of the window's cover and behind the icons: a drag between them still moves the list.
    GameObject* cover = Child(body, "DragFillter", {0, 20, -1});
    cover->transform().localScale = Vector3(kClip.z, kClip.w, 1);
    cover->AddComponent<engine::input::BoxCollider>()->size = Vector3(1, 1, 0);
    auto* coverDrag = cover->AddComponent<engine::ui::DragScrollView>();
    list->dragFillter = cover;

    // The panel itself rests at (0, 0, 0), where the list puts it back; its holder places it.
    GameObject* holder = Child(body, "Icons", {0, 20, -2});
    engine::ui::Panel* panel = MakePanel(holder, "ScrollView", kDepth + 1);
    panel->clipping = engine::ui::Panel::Clipping::SoftClip;
    panel->SetBaseClipRegion(kClip);
    auto* scroll = panel->gameObject()->AddComponent<engine::ui::ScrollView>();
    scroll->movement = engine::ui::ScrollView::Movement::Vertical;
    coverDrag->scrollView = scroll;
    list->catDraggablePanel = scroll;
    list->catIconBase = BuildTemplate(panel->gameObject(), scroll);

    GameObject* reopen = MakeCover(&root, "NewFilterBuff", kDepth + 8, 0);
    reopen->transform().localPosition.z = -static_cast<float>(kDepth + 8);
    reopen->SetActive(false);
    list->newFilterBuff = reopen;
    BuildBuyControls(root, *list);
}
}  // namespace

CatSelectWindow* AddCatSelectWindow(CageRoot& root) {
    GameObject* original = engine::Assets::LoadPrefab("Prefabs/CatSelectWindow");
    if (!original) return nullptr;
    GameObject* go = engine::Instantiate(original, root.ui);
    go->name = "CatSelectWindow";
    go->transform().localPosition.z = -30;
    auto* list = go->GetComponent<CatSelectWindow>();
    list->cageManager = root.cage;
    list->header = root.header;
    if (CatIcon* icon = list->catIconBase.get()) {
        icon->cageManager = root.cage;
        if (CatManager* figure = icon->catManager.get()) figure->cageManager = root.cage;
    }
    if (BuyDiamondButton* buy = list->diamondButton.get()) buy->buyDiamondWindow = root.buyWindow;
    root.cage->catSelectWindow = list;
    root.cage->catDraggablePanel = list->catDraggablePanel;
    // The icons' figures hear a resting finger through the widget camera: a long press opens the profile.
    if (GameObject* camera = GameObject::Find("Camera"))
        if (!camera->GetComponent<Brightvale::Runtime::Touch::TouchEventCamera>())
            camera->AddComponent<Brightvale::Runtime::Touch::TouchEventCamera>()->targetCamera =
                camera->GetComponent<engine::input::Camera>();
    return list;
}

}  // namespace scenes

ENGINE_PREFAB("Prefabs/CatSelectWindow", scenes::BuildCatSelectWindow);
